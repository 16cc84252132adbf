// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/pdfsheet.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace toolkit {

// Paints a single page through the caller's callback into a PDF held in memory, and hands the
// bytes back only if the painter both began and ended without failure; the A4 function feeds the
// general one a portrait layout with zero margins.
QByteArray pdfSheet(const QPageLayout& layout, int resolution, const QString& title,
                    const std::function<void(QPainter& painter, const QRectF& sheet)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // The painter starts at the paper's corner, as on a printer set to full page.
    QPageLayout full = layout;
    full.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(full);
    writer.setResolution(resolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("duedadi"));
    QPainter painter;
    // Layout and resolution are set before this, since the first page starts here and `sheet` is
    // measured from them.
    if (!painter.begin(&writer)) {
        return {};
    }
    draw(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())));
    // Ending the painter completes the PDF, so `bytes` is read after it.
    return painter.end() ? bytes : QByteArray();
}

QByteArray a4PdfSheet(const QString& title,
                      const std::function<void(QPainter& painter, const QRectF& sheet)>& draw) {
    return pdfSheet(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), 1200,
                    title, draw);
}

}  // namespace toolkit
