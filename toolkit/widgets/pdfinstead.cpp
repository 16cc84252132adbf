// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/pdfinstead.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <memory>

namespace toolkit {

bool anyPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void offerPdfInstead(QWidget* window, const PrintRequest& request,
                     std::function<void(QPainter& painter, const QRectF& sheet)> draw,
                     std::function<void()> failed) {
    auto* box = new QMessageBox(
        QMessageBox::Information, request.title,
        QStringLiteral("Non c'è nessuna stampante installata, quindi la pagina non può essere "
                       "stampata.\n\nPuoi salvarla come file PDF, da stampare più tardi o da un "
                       "altro computer."),
        QMessageBox::NoButton, window);
    box->setObjectName(request.objectName + QStringLiteral("senzastampante"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* asPdf = box->addButton(QStringLiteral("Salva come PDF"), QMessageBox::AcceptRole);
    asPdf->setObjectName(QStringLiteral("salvapdf"));
    box->addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole)
        ->setObjectName(QStringLiteral("annulla"));
    box->setDefaultButton(asPdf);
    QObject::connect(
        box, &QMessageBox::accepted, window,
        [window, request, draw = std::move(draw), failed = std::move(failed)] {
            askFileToSave(
                window,
                {request.objectName + QStringLiteral("pdf"),
                 QStringLiteral("Salva la pagina come PDF"),
                 request.documentName,
                 {{QStringLiteral("Pagina da stampare, PDF (*.pdf)"), QStringLiteral("pdf")}}},
                [request, draw, failed](const QString& path, int) {
                    QPrinter printer(QPrinter::HighResolution);
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(path);
                    printer.setPageSize(QPageSize(QPageSize::A4));
                    printer.setPageOrientation(QPageLayout::Portrait);
                    printer.setFullPage(true);
                    printer.setDocName(request.documentName);
                    QPainter painter;
                    if (!painter.begin(&printer)) {
                        qWarning("The page could not be written to «%s»", qUtf8Printable(path));
                        if (failed) {
                            failed();
                        }
                        return;
                    }
                    draw(painter,
                         QRectF(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size()));
                    painter.end();
                });
        });
    box->open();
}

}  // namespace toolkit
