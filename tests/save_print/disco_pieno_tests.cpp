// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and printing to a file on a disk that is full: every kind of file, onto a new name and
// onto a file already there, leaves the old file byte for byte (or no file at all) and says so in
// Italian, also when the window it was asked from has closed by then. The disk is a tiny tmpfs
// mounted in a mount namespace of the suite's own, which only the superuser can make: anyone
// else is told that the suite skipped.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "screens/common/salvaestampa.h"
#include "screens/common/salvataggio.h"
#include "screens/simulation/conservacorsa.h"
#include "screens/simulation/paginastampa.h"
#include "tests/save_print/cartelle.h"
#include "tests/save_print/corsa.h"
#include "toolkit/widgets/screenwindow.h"

using namespace common;
using namespace engine;
using namespace simulation;

namespace {

// Whether main() could give the suite a mount namespace of its own.
bool gSpazioProprio = false;

// What the old file holds: a short one, as the issue was found with.
const QByteArray kVecchio("0123456789");

// The disk filled to its last byte: whole pages first, then byte by byte into the last one.
bool riempi(const QString& cartella) {
    const QByteArray percorso = QFile::encodeName(cartella + QStringLiteral("/riempitivo"));
    const int fd = ::open(percorso.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const QByteArray pagina(4096, 'p');
    while (::write(fd, pagina.constData(), std::size_t(pagina.size())) == pagina.size()) {
    }
    while (::write(fd, "p", 1) == 1) {
    }
    ::close(fd);
    return true;
}

// Every file under `cartella` with its bytes.
QMap<QString, QByteArray> contenuto(const QString& cartella) {
    QMap<QString, QByteArray> tutto;
    for (const QFileInfo& f :
         QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        tutto.insert(f.fileName(), cartelle::letto(f.absoluteFilePath()));
    }
    return tutto;
}

QMessageBox* avviso(const QString& nome) {
    return qobject_cast<QMessageBox*>(cartelle::visibile(nome));
}

using cartelle::pulsante;

// A picture no compression makes small: noise.
QImage rumore() {
    QImage immagine(256, 256, QImage::Format_RGB32);
    QRandomGenerator caso(27);
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            immagine.setPixel(x, y, caso.generate() | 0xFF000000U);
        }
    }
    return immagine;
}

enum class Via { Csv, Png, Pdf, StampaSuFile };

}  // namespace

Q_DECLARE_METATYPE(Via)

class TestDiscoPieno : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void nienteDiPerso_data();
    void nienteDiPerso();
    void laFinestraSeNeVa();

  private:
    Contenuti cosa() const;
    // Through the print dialog, printed to the file `percorso`.
    void stampaSuFile(const QString& percorso);

    QTemporaryDir radice_;
    QString disco_;
    bool montato_ = false;
    Resoconto resoconto_;
    std::unique_ptr<toolkit::ScreenWindow> schermo_;
};

void TestDiscoPieno::initTestCase() {
    if (!gSpazioProprio) {
        QSKIP("only the superuser mounts a disk in a mount namespace of its own");
    }
    QVERIFY(radice_.isValid());
    disco_ = radice_.filePath(QStringLiteral("disco"));
    QVERIFY(QDir().mkpath(disco_));
    montato_ = ::mount("tmpfs", QFile::encodeName(disco_).constData(), "tmpfs", 0,
                       "size=64k,mode=0755") == 0;
    QVERIFY2(montato_, strerror(errno));
    // A short run: its file for a spreadsheet fits in what Qt buffers before writing.
    resoconto_ = corsa::corsaScriptata(100).resoconto;
    QVERIFY(csvDelResoconto(resoconto_).size() < 16384);
}

void TestDiscoPieno::init() {
    for (const QString& nome : QDir(disco_).entryList(QDir::Files | QDir::Hidden)) {
        QVERIFY(QFile::remove(QDir(disco_).filePath(nome)));
    }
    schermo_ = std::make_unique<toolkit::ScreenWindow>(toolkit::WindowDesign{
        .caption = "Simulazione", .maximised = false, .clientWidth = 6000, .clientHeight = 4000});
    schermo_->show();
    QVERIFY(QTest::qWaitForWindowExposed(schermo_.get()));
}

void TestDiscoPieno::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QPrintDialog*>(w)) {
            w->close();
        }
    }
    schermo_.reset();
}

void TestDiscoPieno::cleanupTestCase() {
    if (montato_) {
        QCOMPARE(::umount2(QFile::encodeName(disco_).constData(), MNT_DETACH), 0);
    }
}

Contenuti TestDiscoPieno::cosa() const {
    const Resoconto r = resoconto_;
    return {[r] { return csvDelResoconto(r); }, [] { return rumore(); },
            QStringLiteral("Immagine (*.png)"), [r] { return pdfDelResoconto(r); },
            [r](QPainter& painter, const QRectF& foglio) { disegnaPagina(painter, foglio, r); }};
}

void TestDiscoPieno::stampaSuFile(const QString& percorso) {
    stampaContenuti(schermo_.get(), QStringLiteral("prova"), cosa());
    QPrintDialog* d = nullptr;
    QTRY_VERIFY((d = qobject_cast<QPrintDialog*>(cartelle::visibile(QStringLiteral("stampa")))));
    QAbstractButton* ok = cartelle::suFile(d, percorso);
    QVERIFY(ok);
    // Qt asks in a loop of its own before it prints over a file: answered yes from a timer, so
    // that the program's own save is what keeps the old file.
    QTimer sovrascrivi;
    QObject::connect(&sovrascrivi, &QTimer::timeout, [&sovrascrivi] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* domanda = qobject_cast<QMessageBox*>(w);
            if (domanda && domanda->isVisible() && domanda->button(QMessageBox::Yes)) {
                domanda->button(QMessageBox::Yes)->click();
                sovrascrivi.stop();
            }
        }
    });
    sovrascrivi.start(20);
    ok->click();
    QTRY_VERIFY(!cartelle::visibile(QStringLiteral("stampa")));
}

void TestDiscoPieno::nienteDiPerso_data() {
    QTest::addColumn<Via>("via");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("esiste");
    for (const auto& [via, nome] :
         {std::pair{Via::Csv, "risultati.csv"}, std::pair{Via::Png, "grafici.png"},
          std::pair{Via::Pdf, "pagina.pdf"}, std::pair{Via::StampaSuFile, "stampata.pdf"}}) {
        for (const bool esiste : {false, true}) {
            QTest::addRow("%s, %s", nome, esiste ? "over an existing file" : "a new name")
                << via << QString::fromLatin1(nome) << esiste;
        }
    }
}

void TestDiscoPieno::nienteDiPerso() {
    QFETCH(Via, via);
    QFETCH(QString, nome);
    QFETCH(bool, esiste);
    const QString percorso = QDir(disco_).filePath(nome);
    if (esiste) {
        QFile vecchio(percorso);
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        QCOMPARE(vecchio.write(kVecchio), kVecchio.size());
        vecchio.close();
    }
    QVERIFY(riempi(disco_));
    const QMap<QString, QByteArray> prima = contenuto(disco_);

    std::optional<bool> scritto;
    switch (via) {
        case Via::Csv:
            scriviContenuti(schermo_.get(), percorso, TipoFile::Csv, cosa(),
                            [&scritto](bool si) { scritto = si; });
            break;
        case Via::Png:
            scriviContenuti(schermo_.get(), percorso, TipoFile::Png, cosa(),
                            [&scritto](bool si) { scritto = si; });
            break;
        case Via::Pdf:
            scriviContenuti(schermo_.get(), percorso, TipoFile::Pdf, cosa(),
                            [&scritto](bool si) { scritto = si; });
            break;
        case Via::StampaSuFile:
            stampaSuFile(percorso);
            if (QTest::currentTestFailed()) {
                return;
            }
            break;
    }
    QMessageBox* detto = nullptr;
    QTRY_VERIFY((detto = avviso(QStringLiteral("salvataggio"))));
    QCOMPARE(detto->text(),
             QStringLiteral("Il file «%1» non è stato salvato: sul disco non c'è più spazio. "
                            "Libera un po' di spazio o salva su un altro disco o una chiavetta.")
                 .arg(nome));
    if (via != Via::StampaSuFile) {
        QCOMPARE(scritto, std::optional(false));
    }
    // Nothing new, nothing emptied, no temporary file left behind.
    QCOMPARE(contenuto(disco_), prima);
    QCOMPARE(QFileInfo::exists(percorso), esiste);
}

// The picture is written on a worker: its window closed meanwhile, the screen it belongs to says
// how it went, and the log.
void TestDiscoPieno::laFinestraSeNeVa() {
    const QString percorso = QDir(disco_).filePath(QStringLiteral("grafici.png"));
    QFile vecchio(percorso);
    QVERIFY(vecchio.open(QIODevice::WriteOnly));
    QCOMPARE(vecchio.write(kVecchio), kVecchio.size());
    vecchio.close();
    QVERIFY(riempi(disco_));

    auto* grafico = new toolkit::ScreenWindow(toolkit::WindowDesign{
        .caption = "Grafico", .maximised = false, .clientWidth = 3000, .clientHeight = 2000});
    grafico->setOwner(schermo_.get());
    grafico->show();
    QVERIFY(QTest::qWaitForWindowExposed(grafico));
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            QStringLiteral("^Not saved: %1: ").arg(QRegularExpression::escape(percorso))));
    std::optional<bool> scritto;
    scriviContenuti(grafico, percorso, TipoFile::Png, cosa(),
                    [&scritto](bool si) { scritto = si; });
    delete grafico;

    QMessageBox* detto = nullptr;
    QTRY_VERIFY((detto = avviso(QStringLiteral("salvataggio"))));
    QCOMPARE(detto->parentWidget()->window(), schermo_.get());
    QVERIFY(detto->text().startsWith(QStringLiteral(
        "Il file «grafici.png» non è stato salvato: sul disco non c'è più spazio.")));
    QCOMPARE(scritto, std::optional(false));
    QCOMPARE(cartelle::letto(percorso), kVecchio);
}

// The namespace is made before Qt starts a thread: a process that has more than one cannot
// leave the mounts it shares. Its mounts go with it, however the suite ends.
int main(int argc, char** argv) {
    gSpazioProprio = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                     ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QApplication app(argc, argv);
    TestDiscoPieno test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "disco_pieno_tests.moc"
