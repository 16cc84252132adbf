// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/pdfinstead.h"

#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>

#include "toolkit/widgets/dialogface.h"
#include "toolkit/widgets/pdfsheet.h"

namespace toolkit {

bool anyPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void offerPdfInstead(QWidget* window, const PrintRequest& request,
                     std::function<void(QPainter& painter, const QRectF& sheet)> draw,
                     PrintOutcome outcome) {
    auto* box = new QMessageBox(
        QMessageBox::Information, request.title,
        QStringLiteral("Non c'è nessuna stampante installata, quindi la pagina non può essere "
                       "stampata.\n\nPuoi salvarla come file PDF, da stampare più tardi o da un "
                       "altro computer."),
        QMessageBox::NoButton, window);
    box->setObjectName(request.objectName + QStringLiteral("senzastampante"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // The role matters: AcceptRole makes the box emit accepted, which the connection below waits
    // for, while RejectRole closes it with nothing run.
    QPushButton* asPdf = box->addButton(QStringLiteral("Salva come PDF"), QMessageBox::AcceptRole);
    asPdf->setObjectName(QStringLiteral("salvapdf"));
    box->addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole)
        ->setObjectName(QStringLiteral("annulla"));
    box->setDefaultButton(asPdf);
    dressLikeScreen(box, window);
    QObject::connect(
        box, &QMessageBox::accepted, window,
        [window, request, draw = std::move(draw), outcome = std::move(outcome)] {
            askFileToSave(
                window,
                {request.objectName + QStringLiteral("pdf"),
                 QStringLiteral("Salva la pagina come PDF"),
                 request.documentName,
                 {{QStringLiteral("Pagina da stampare, PDF (*.pdf)"), QStringLiteral("pdf")}}},
                [request, draw, outcome](const QString& path, int) {
                    // The page is drawn only here, once a path is chosen. The kind is ignored, as
                    // only one is offered.
                    outcome.toFile(path, a4PdfSheet(request.documentName, draw));
                });
        });
    box->open();
}

}  // namespace toolkit
