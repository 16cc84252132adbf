// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save and print dialogs over the chart window in a real window system: they open in Italian
// over their window, can be cancelled, ask before replacing a file, remember the folder, and the
// page printed to a PDF file through the print dialog is the page "SALVA" writes.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "screens/common/salvaestampa.h"
#include "screens/simulation/conservacorsa.h"
#include "screens/simulation/form1.h"
#include "screens/simulation/grafico.h"
#include "screens/simulation/paginastampa.h"
#include "tests/save_print/cartelle.h"
#include "tests/save_print/corsa.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/widgets/dialogface.h"
#include "toolkit/widgets/filedialogs.h"

using host::ScreenId;
using namespace engine;
using namespace simulation;
using namespace common;

namespace {

template <class T>
T* dialogo(const QString& nome) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<T*>(w); d && d->objectName() == nome && d->isVisible()) {
            return d;
        }
    }
    return nullptr;
}

QMessageBox* domanda() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

using cartelle::pulsante;

using cartelle::letto;

}  // namespace

class TestFinestra : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stampaAnnullata();
    void stampaSuFile();
    void salvaInItaliano();
    void nomeCheEsiste();
    void dialoghiColZoom();
    void intestazioniIntere();
    void fuocoTornaAlGrafico_data();
    void fuocoTornaAlGrafico();

  private:
    toolkit::ScreenWindow* finestra() const { return host_->window(ScreenId::Grafico); }
    Grafico* grafico() const { return host_->instanceAs<Grafico>(ScreenId::Grafico); }
    void premi(const char* pulsante) {
        QTest::mouseClick(finestra()->findChild<QAbstractButton*>(QString::fromLatin1(pulsante)),
                          Qt::LeftButton);
    }
    // What the chart window keeps.
    DaConservare cosa() const;

    support::TestHost host_;
    QTemporaryDir dir_;
    QTemporaryDir config_;
    Resoconto resoconto_;
};

void TestFinestra::initTestCase() {
    QVERIFY(dir_.isValid());
    // What the dialogs keep of themselves goes with the test's files, not the user's.
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    resoconto_ = corsa::corsaScriptata(54321, 8).resoconto;
}

void TestFinestra::init() {
    host_.make({{ScreenId::Grafico,
                 [](host::ScreenHost& h) { return std::make_unique<simulation::Grafico>(h); }}});
    QVERIFY(support::open(*host_, ScreenId::Grafico, support::Wait::Active));
    // The scripted run as the simulation screen hands it to the chart.
    grafico()->aggiorna(resoconto_.risultati);
}

void TestFinestra::cleanup() {
    host_.drop();
}

DaConservare TestFinestra::cosa() const {
    return {[this] { return grafico()->resoconto(); }, {}};
}

void TestFinestra::stampaAnnullata() {
    premi("stampa");
    QPrintDialog* d = nullptr;
    QTRY_VERIFY((d = dialogo<QPrintDialog>(QStringLiteral("stampa"))) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QCOMPARE(d->windowTitle(), QStringLiteral("Stampa i risultati"));
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    QCOMPARE(d->parentWidget(), finestra());
    // Qt's own words, in Italian.
    QVERIFY(pulsante(d, QStringLiteral("Annulla")));
    QVERIFY(pulsante(d, QStringLiteral("Proprietà")));
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!dialogo<QPrintDialog>(QStringLiteral("stampa")));
    QVERIFY(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
    QTRY_VERIFY(finestra()->isActiveWindow());
}

// Printed to a file through the dialog, the page is the PDF of "SALVA", word for word and pixel
// for pixel.
void TestFinestra::stampaSuFile() {
    const QString stampata = dir_.filePath(QStringLiteral("stampata.pdf"));
    premi("stampa");
    QPrintDialog* d = nullptr;
    QTRY_VERIFY((d = dialogo<QPrintDialog>(QStringLiteral("stampa"))) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QAbstractButton* ok = cartelle::suFile(d, stampata);
    QVERIFY(ok);
    ok->click();
    QTRY_VERIFY(!dialogo<QPrintDialog>(QStringLiteral("stampa")));
    QTRY_VERIFY(letto(stampata).endsWith("%%EOF\n"));
    // Nothing comes out of a printer: the class is told where the page went.
    QMessageBox* detto = nullptr;
    QTRY_VERIFY((detto = dialogo<QMessageBox>(QStringLiteral("stampatoSuFile"))) != nullptr);
    QCOMPARE(detto->text(), QStringLiteral("La pagina è stata salvata nel file «%1».")
                                .arg(QDir::toNativeSeparators(stampata)));
    detto->accept();
    QTRY_VERIFY(!dialogo<QMessageBox>(QStringLiteral("stampatoSuFile")));

    const QString salvata = dir_.filePath(QStringLiteral("salvata.pdf"));
    bool scritto = false;
    scriviFile(finestra(), salvata, TipoFile::Pdf, cosa(), [&scritto](bool si) { scritto = si; });
    QVERIFY(scritto);
    const auto testo = [](const QString& pdf) {
        return corsa::esegui(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    };
    QVERIFY(!testo(salvata).isEmpty());
    QCOMPARE(testo(stampata), testo(salvata));
    const auto figura = [](const QString& pdf) {
        const QString radice = pdf + QStringLiteral("-figura");
        corsa::esegui(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, radice});
        return QImage(radice + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage a = figura(stampata);
    const QImage b = figura(salvata);
    QCOMPARE(a.size(), b.size());
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            diversi += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 32 ? 1 : 0;
        }
    }
    // The two files and their pictures stay where the test made them, to be looked at.
    dir_.setAutoRemove(diversi == 0);
    QVERIFY2(
        diversi == 0,
        qPrintable(
            QStringLiteral("%1 pixels differ; the files are in %2").arg(diversi).arg(dir_.path())));
}

// In Italian, in the Documents folder the first time and in the last folder used after; the
// chosen kind decides the suffix.
void TestFinestra::salvaInItaliano() {
    premi("salva");
    QFileDialog* d = nullptr;
    QTRY_VERIFY((d = dialogo<QFileDialog>(QStringLiteral("salva"))) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QCOMPARE(d->windowTitle(), QStringLiteral("Salva i risultati"));
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    QCOMPARE(d->directory().absolutePath(), QDir(toolkit::saveFolder()).absolutePath());
    QVERIFY(pulsante(d, QStringLiteral("Salva")));
    QVERIFY(pulsante(d, QStringLiteral("Annulla")));
    QCOMPARE(d->nameFilters().size(), 3);
    // Named after the run and the day it was made.
    QVERIFY(d->selectedFiles().value(0).endsWith(
        QStringLiteral("due dadi, 54321 lanci, %1.csv")
            .arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))));

    // The next kind, chosen as a user does, from the keyboard.
    auto* tipi = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(tipi);
    tipi->setFocus();
    QTest::keyClick(tipi, Qt::Key_Down);
    QTRY_VERIFY(d->selectedFiles().value(0).endsWith(QStringLiteral(".png")));
    QTest::keyClick(tipi, Qt::Key_Down);
    QTRY_VERIFY(d->selectedFiles().value(0).endsWith(QStringLiteral(".pdf")));
    auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nome);
    nome->setText(dir_.filePath(QStringLiteral("pagina")));
    QTest::keyClick(nome, Qt::Key_Return);
    QTRY_VERIFY(!dialogo<QFileDialog>(QStringLiteral("salva")));
    QTRY_VERIFY(letto(dir_.filePath(QStringLiteral("pagina.pdf"))).startsWith("%PDF"));

    QCOMPARE(QDir(toolkit::saveFolder()).absolutePath(), QDir(dir_.path()).absolutePath());
    premi("salva");
    QTRY_VERIFY((d = dialogo<QFileDialog>(QStringLiteral("salva"))) != nullptr);
    QCOMPARE(d->directory().absolutePath(), QDir(dir_.path()).absolutePath());
    d->reject();
    QTRY_VERIFY(!dialogo<QFileDialog>(QStringLiteral("salva")));
}

// The dialog's own question: "No" leaves the file as it was and the dialog open, "Sì" replaces it.
void TestFinestra::nomeCheEsiste() {
    const QString percorso = dir_.filePath(QStringLiteral("esiste.csv"));
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    for (const QString& risposta : {QStringLiteral("No"), QStringLiteral("Sì")}) {
        premi("salva");
        QFileDialog* d = nullptr;
        QTRY_VERIFY((d = dialogo<QFileDialog>(QStringLiteral("salva"))) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nome->setText(percorso);
        // The question runs its own event loop: it is answered from inside it.
        QString chiesto;
        int altezzaDomanda = 0;
        bool risposto = false;
        QTimer rispondi;
        QObject::connect(&rispondi, &QTimer::timeout, [&] {
            QMessageBox* box = domanda();
            QAbstractButton* b = box ? pulsante(box, risposta) : nullptr;
            if (b) {
                chiesto = box->text();
                altezzaDomanda =
                    QFontInfo(box->findChild<QLabel*>("qt_msgbox_label")->font()).pixelSize();
                risposto = true;
                rispondi.stop();
                b->click();
            }
        });
        rispondi.start(20);
        QTest::keyClick(nome, Qt::Key_Return);
        QTRY_VERIFY(risposto);
        QVERIFY2(chiesto.contains(QStringLiteral("esiste.csv")), qPrintable(chiesto));
        QVERIFY2(chiesto.contains(QStringLiteral("esiste già")), qPrintable(chiesto));
        // Asked in the words' size of the dialog that asks.
        QCOMPARE(altezzaDomanda, QFontInfo(d->font()).pixelSize());
        if (risposta == QStringLiteral("No")) {
            QTRY_VERIFY(!domanda());
            QVERIFY(dialogo<QFileDialog>(QStringLiteral("salva")));
            QCOMPARE(letto(percorso), QByteArray("vecchio"));
            d->reject();
            QTRY_VERIFY(!dialogo<QFileDialog>(QStringLiteral("salva")));
        } else {
            QTRY_VERIFY(!dialogo<QFileDialog>(QStringLiteral("salva")));
            QTRY_VERIFY(letto(percorso).startsWith("\xEF\xBB\xBFsomma;volte;"));
        }
    }
}

// Read from as far as the screen they open over: their text grows with the window's zoom.
void TestFinestra::dialoghiColZoom() {
    // The height of the text of each dialog, opened by its button and closed with Esc.
    const auto altezze = [this](int& stampa, int& salva) {
        for (const auto& [nome, pixel] : {std::pair<const char*, int*>{"stampa", &stampa},
                                          std::pair<const char*, int*>{"salva", &salva}}) {
            premi(nome);
            QWidget* d = nullptr;
            QTRY_VERIFY((d = dialogo<QDialog>(QString::fromLatin1(nome))) != nullptr);
            *pixel = QFontInfo(d->font()).pixelSize();
            QTest::keyClick(d, Qt::Key_Escape);
            QTRY_VERIFY(!dialogo<QDialog>(QString::fromLatin1(nome)));
        }
    };
    int stampa = 0;
    int salva = 0;
    altezze(stampa, salva);
    QVERIFY(stampa > 0 && salva > 0);
    toolkit::Zoom zoom;
    for (int passo = 0; passo < 4; ++passo) {
        zoom.zoomIn();
    }
    finestra()->setZoom(&zoom);
    QTRY_COMPARE(finestra()->scale(), 2.0);
    int stampaDoppia = 0;
    int salvaDoppia = 0;
    altezze(stampaDoppia, salvaDoppia);
    finestra()->setZoom(nullptr);
    QVERIFY2(std::abs(stampaDoppia - 2 * stampa) <= 1, qPrintable(QString::number(stampaDoppia)));
    QVERIFY2(std::abs(salvaDoppia - 2 * salva) <= 1, qPrintable(QString::number(salvaDoppia)));
    // In the face and at the size the screens write their captions in.
    QCOMPARE(salva, QFontInfo(toolkit::designFont(toolkit::kDialogFont)).pixelSize());
}

// At twice the design, the list of files shows each column's heading whole, and the dialog has
// grown with its text.
void TestFinestra::intestazioniIntere() {
    premi("salva");
    QFileDialog* d = nullptr;
    QTRY_VERIFY((d = dialogo<QFileDialog>(QStringLiteral("salva"))) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    const QSize semplice = d->size();
    // The dialog keeps its columns' widths for the next one: these are far too narrow.
    auto* primo = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(primo);
    for (int c = 0; c < primo->header()->count(); ++c) {
        primo->header()->resizeSection(c, 12);
    }
    QPointer<QFileDialog> chiuso(d);
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!chiuso);
    toolkit::Zoom zoom;
    for (int passo = 0; passo < 4; ++passo) {
        zoom.zoomIn();
    }
    finestra()->setZoom(&zoom);
    QTRY_COMPARE(finestra()->scale(), 2.0);
    premi("salva");
    QTRY_VERIFY((d = dialogo<QFileDialog>(QStringLiteral("salva"))) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QVERIFY2(d->width() > semplice.width() && d->height() > semplice.height(),
             qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    auto* elenco = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(elenco);
    QHeaderView* testata = elenco->header();
    const QFontMetrics misura(testata->font());
    QCOMPARE(QFontInfo(testata->font()).pixelSize(), QFontInfo(d->font()).pixelSize());
    for (int c = 0; c < testata->count(); ++c) {
        if (testata->isSectionHidden(c)) {
            continue;
        }
        const QString titolo = elenco->model()->headerData(c, Qt::Horizontal).toString();
        QTRY_VERIFY2(testata->sectionSize(c) >= misura.horizontalAdvance(titolo),
                     qPrintable(QString("%1: %2 px").arg(titolo).arg(testata->sectionSize(c))));
    }
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!dialogo<QFileDialog>(QStringLiteral("salva")));
    finestra()->setZoom(nullptr);
}

void TestFinestra::fuocoTornaAlGrafico_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("SALVA") << "salva";
    QTest::newRow("STAMPA") << "stampa";
}

// Closed, a dialog gives the focus back to the button that opened it on the chart window, not to
// the simulation screen the chart window stands over.
void TestFinestra::fuocoTornaAlGrafico() {
    QFETCH(QString, nome);
    host_.drop();
    host_.make({{ScreenId::Form1,
                 [](host::ScreenHost& h) { return std::make_unique<simulation::Form1>(h); }},
                {ScreenId::Grafico,
                 [](host::ScreenHost& h) { return std::make_unique<simulation::Grafico>(h); }}});
    QVERIFY(support::open(*host_, ScreenId::Form1, support::Wait::Active));
    QVERIFY(support::open(*host_, ScreenId::Grafico, support::Wait::Active));
    auto* bottone = finestra()->findChild<QAbstractButton*>(nome);
    QVERIFY(bottone);
    bottone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bottone, Qt::Key_Return);
    QDialog* d = nullptr;
    QTRY_VERIFY((d = dialogo<QDialog>(nome)) != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!dialogo<QDialog>(nome));
    QTRY_VERIFY(finestra()->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), bottone);
}

QTEST_MAIN(TestFinestra)
#include "finestra_tests.moc"
