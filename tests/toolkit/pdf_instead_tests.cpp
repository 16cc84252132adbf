// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// With no printer to offer (Windows' print dialog has no printing to a file): the word that says
// so, and the page handed over as a PDF for the path chosen under the document's name, or nothing
// at all when declined.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit/widgets/pdfinstead.h"

// Plays the user in front of offerPdfInstead: answers its message box and, when accepted, types a
// path into the file dialog that follows. Both are found among the top-level windows by object
// name, while callbacks record the painting, the path and the PDF bytes for the checks. One data
// row accepts and the other declines, and cleanup closes what a row leaves open.
class TestPdfInstead : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void keepsThePageAsPdf_data();
    void keepsThePageAsPdf();
};

namespace {

// Hidden windows are passed over, so a dialog that is closed but not yet deleted counts as gone.
// The null result lets callers poll until the window appears.
template <typename T>
T* open(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(w); found && w->isVisible() && w->objectName() == name) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void TestPdfInstead::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // QMessageBox and QFileDialog both derive from QDialog, so this one cast catches either,
        // even after a check failed halfway.
        if (qobject_cast<QDialog*>(w)) {
            w->close();
        }
    }
    QTRY_VERIFY(!open<QMessageBox>(QStringLiteral("stampasenzastampante")));
}

void TestPdfInstead::keepsThePageAsPdf_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Salva come PDF") << true;
    QTest::newRow("Annulla") << false;
}

void TestPdfInstead::keepsThePageAsPdf() {
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int drawn = 0;
    QSizeF sheet;
    QString keptAt;
    QByteArray kept;
    // The call returns while the message box is still open. The callbacks run later and write to
    // the locals above by reference, so those must outlive the dialogs.
    toolkit::offerPdfInstead(
        &window,
        {QStringLiteral("stampa"), QStringLiteral("Stampa i risultati"),
         QStringLiteral("due dadi, 1000 lanci")},
        [&](QPainter& painter, const QRectF& whole) {
            ++drawn;
            // Kept for the A4 check at the end: 297 / 210 is about 1.414, between 1.4 and 1.42.
            sheet = whole.size();
            painter.drawText(whole, Qt::AlignCenter, QStringLiteral("pagina"));
        },
        {[] { QFAIL("a printer was used"); }, [] { QFAIL("the page could not be drawn"); },
         [&](const QString& path, const QByteArray& pdf) {
             keptAt = path;
             kept = pdf;
         }});

    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = open<QMessageBox>(QStringLiteral("stampasenzastampante"))) != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Stampa i risultati"));
    QVERIFY(box->text().startsWith(QStringLiteral("Non c'è nessuna stampante installata")));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    auto* asPdf = box->findChild<QPushButton*>(QStringLiteral("salvapdf"));
    QVERIFY(asPdf);
    QCOMPARE(asPdf->text(), QStringLiteral("Salva come PDF"));
    QCOMPARE(box->defaultButton(), asPdf);
    if (!accepted) {
        auto* cancel = box->findChild<QPushButton*>(QStringLiteral("annulla"));
        QVERIFY(cancel);
        cancel->click();
        QTRY_VERIFY(!open<QMessageBox>(QStringLiteral("stampasenzastampante")));
        // A file dialog opened late would slip past an immediate check, so the event loop gets
        // time to show one.
        QTest::qWait(100);
        QVERIFY(!open<QFileDialog>(QStringLiteral("stampapdf")));
        QCOMPARE(drawn, 0);
        QVERIFY(keptAt.isEmpty());
        return;
    }
    asPdf->click();
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = open<QFileDialog>(QStringLiteral("stampapdf"))) != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Salva la pagina come PDF"));
    QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Pagina da stampare, PDF (*.pdf)")});
    QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("/due dadi, 1000 lanci.pdf")));
    // Qt gives this name to the line edit of its own file dialog; a native dialog would have no
    // such child.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(dir.filePath(QStringLiteral("pagina")));
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE(drawn, 1);
    // The path was typed without a suffix, so ".pdf" has to be added on the way.
    QCOMPARE(keptAt, dir.filePath(QStringLiteral("pagina.pdf")));
    QVERIFY(kept.startsWith("%PDF"));
    // The whole of an A4 sheet, portrait.
    QVERIFY(sheet.height() > sheet.width() * 1.4 && sheet.height() < sheet.width() * 1.42);
}

QTEST_MAIN(TestPdfInstead)
#include "pdf_instead_tests.moc"
