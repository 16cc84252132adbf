// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <functional>

class QPageLayout;
class QPainter;

namespace toolkit {

// One sheet of `layout`'s paper and orientation at `resolution` dots per inch, drawn by `draw` as
// on a printer at full page (`sheet` the whole sheet in the painter's coordinates), as a PDF in
// memory, so that a file printed to can be saved whole or not at all. Empty if it could not be
// drawn.
QByteArray pdfSheet(const QPageLayout& layout, int resolution, const QString& title,
                    const std::function<void(QPainter& painter, const QRectF& sheet)>& draw);
// The same on A4, portrait, at full page, at the resolution of Qt's PDF printer at its highest:
// the page where no printer gives its own.
QByteArray a4PdfSheet(const QString& title,
                      const std::function<void(QPainter& painter, const QRectF& sheet)>& draw);

}  // namespace toolkit
