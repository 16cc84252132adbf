// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file for the spreadsheet as bytes, and files written whole or not at all: a planted folder
// in the way, a missing one, one that takes no file, a full disk, a file already there.

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "engine/statistiche.h"
#include "screens/common/salvataggio.h"
#include "screens/simulation/conservacorsa.h"
#include "tests/save_print/corsa.h"

using namespace engine;
using namespace simulation;
using namespace common;

namespace {

// Builds the spreadsheet text from scripted runs and compares it byte for byte, then saves such
// text into folders prepared to accept or refuse it. The text tests take their expected counts and
// quotients from the same scripted throws, by separate arithmetic. In the saving tests a planter
// function sets up the folder and returns the path to save to, or an empty string when this
// machine cannot stage the case. Each data row gets a fresh temporary folder before it runs;
// whatever was mounted or locked is listed in a shared member and undone afterwards, before the
// folder is removed.
QList<QByteArray> righe(const QByteArray& csv) {
    QList<QByteArray> r = csv.split('\n');
    // The text ends in a line feed, so split gives one empty piece too many: "a\r\nb\r\n" becomes
    // "a\r", "b\r" and "". Only that last piece goes. The carriage returns stay, which is why the
    // expected lines below end in \r.
    if (!r.isEmpty() && r.last().isEmpty()) {
        r.removeLast();
    }
    return r;
}

// Every file under `cartella` with its bytes: what a failed save must leave as it was.
QMap<QString, QByteArray> contenuto(const QString& cartella) {
    // Keyed and sorted by name, so two snapshots compare equal whatever order the folder is listed
    // in.
    QMap<QString, QByteArray> tutto;
    const QDir dir(cartella);
    // Hidden entries count too, so a temporary file left behind under a dotted name shows up as a
    // difference. The listing does not go down into subfolders.
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(f.absoluteFilePath());
        // A subfolder is recorded by a fixed mark and a file that cannot be opened by "?", so a
        // file turning into a folder, or becoming unreadable, also changes the snapshot.
        tutto.insert(f.fileName(), f.isDir() ? QByteArray("<cartella>")
                                             : (file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                               : QByteArray("?")));
    }
    return tutto;
}

// The effective user decides how a case is staged: the superuser can mount but ignores permission
// bits, an ordinary user is stopped by the bits but cannot mount.
bool comeRoot() {
    return geteuid() == 0;
}

// Mounts a small in-memory file system over an existing folder. False covers a refused mount as
// well as a missing mount program, since execute then returns a nonzero value.
bool monta(const QString& cartella, const QString& opzioni) {
    return QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                              opzioni, QStringLiteral("tmpfs"), cartella}) == 0;
}

}  // namespace

class TestSalvataggio : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void campi_data();
    void campi();
    void formaDelFile();
    void righeDelleSomme_data();
    void righeDelleSomme();
    void statistiche();
    void puntiDellaSommaScelta_data();
    void puntiDellaSommaScelta();
    void fineDellaCorsa_data();
    void fineDellaCorsa();

    void salvataggi_data();
    void salvataggi();

  private:
    // Owns the row's folder: resetting it deletes the folder from the disk.
    std::unique_ptr<QTemporaryDir> dir_;
    // Mounted or made read-only by a case: undone before the folder goes.
    QStringList piantate_;
};

void TestSalvataggio::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestSalvataggio::cleanup() {
    // Qt Test calls this after a failed or skipped row too, so a mount does not outlive its case.
    // The unmount comes first: until then the path names the mounted file system, and the
    // permissions would be set there and not on the folder beneath.
    for (const QString& p : std::as_const(piantate_)) {
        if (comeRoot()) {
            QProcess::execute(QStringLiteral("umount"), {p});
        }
        // Without the owner's write and search bits back, the entries inside a locked folder could
        // not be deleted with it.
        QFile::setPermissions(
            p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    piantate_.clear();
    dir_.reset();
}

void TestSalvataggio::campi_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("campo");
    QTest::newRow("plain") << "somma"
                           << "somma";
    QTest::newRow("decimal comma") << "0,16667"
                                   << "0,16667";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("accented") << "probabilità"
                              << "probabilità";
    QTest::newRow("semicolon") << "a;b"
                               << "\"a;b\"";
    // Inner quotes are doubled and the whole is wrapped in a pair: il "sette" becomes "il
    // ""sette""", the last three being the doubled inner quote and the closing one.
    QTest::newRow("quote") << "il \"sette\""
                           << "\"il \"\"sette\"\"\"";
    QTest::newRow("line feed") << "due\nrighe"
                               << "\"due\nrighe\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
}

void TestSalvataggio::campi() {
    QFETCH(QString, testo);
    QFETCH(QString, campo);
    QCOMPARE(campoCsv(testo), campo);
}

// UTF-8 after its byte-order mark, every line ended by CR LF, none by a bare LF or CR.
void TestSalvataggio::formaDelFile() {
    const QByteArray csv = csvDelResoconto(corsa::corsaScriptata(1000).resoconto);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    // Each CR LF pair holds one line feed, so the two counts agree only when no line feed stands
    // alone; the next check does the same for carriage returns.
    QCOMPARE(csv.count("\n"), csv.count("\r\n"));
    QCOMPARE(csv.count("\r"), csv.count("\r\n"));
    QVERIFY(csv.contains(QStringLiteral("probabilità teorica (frazione)").toUtf8()));
    // Every number as a spreadsheet set to Italian reads it: digits and one decimal comma, no dot
    // between thousands.
    static const QRegularExpression kNumero(QStringLiteral("^\\d+(,\\d+)?$"));
    static const QRegularExpression kCifre(QStringLiteral("\\d"));
    // The first three bytes are the byte-order mark, which would otherwise stick to the first
    // field.
    for (const QByteArray& riga : righe(csv.sliced(3))) {
        for (const QString& campo : QString::fromUtf8(riga.chopped(1)).split(u';')) {
            // Headings with a sum in them, fractions such as 6/36, the date and the time hold
            // digits without being plain numbers. Spaces, slashes and colons tell them apart.
            if (campo.contains(kCifre) && !campo.contains(u' ') && !campo.contains(u'/') &&
                !campo.contains(u':')) {
                QVERIFY2(kNumero.match(campo).hasMatch(), qPrintable(campo));
            }
        }
    }
}

void TestSalvataggio::righeDelleSomme_data() {
    QTest::addColumn<quint64>("n");
    QTest::newRow("six-digit counts") << quint64(123'456);
    // Grouped on the screen and the page; every digit plain for the spreadsheet.
    QTest::newRow("seven-digit counts") << quint64(12'345'678);
}

void TestSalvataggio::righeDelleSomme() {
    QFETCH(quint64, n);
    const corsa::Corsa c = corsa::corsaScriptata(n);
    const QList<QByteArray> r = righe(csvDelResoconto(c.resoconto).sliced(3));
    QCOMPARE(r[0], QByteArray("somma;volte;frequenza relativa;probabilità teorica (frazione);"
                              "probabilità teorica (decimale)\r"));
    // k/36 to seven decimals for k from 1 up to 6 and down again, written out so that the rounding
    // is checked against fixed text: 6/36 is 0,1666667.
    const QStringList decimali{"0,0277778", "0,0555556", "0,0833333", "0,1111111",
                               "0,1388889", "0,1666667", "0,1388889", "0,1111111",
                               "0,0833333", "0,0555556", "0,0277778"};
    for (int s = 2; s <= 12; ++s) {
        const std::size_t i = std::size_t(s - 2);
        const quint64 volte = corsa::volteDellaSomma(corsa::lanciDiProva(), n, s);
        const QString attesa = QStringLiteral("%1;%2;%3;%4/36;%5\r")
                                   .arg(s)
                                   .arg(QString::number(volte), c.frequenze[i])
                                   .arg(casiFavorevoli(s))
                                   .arg(decimali[qsizetype(i)]);
        QCOMPARE(QString::fromUtf8(r[qsizetype(s - 1)]), attesa);
        // The same count in its readable form, so the run's displayed text and the spreadsheet's
        // plain digits are tied to one number.
        QCOMPARE(c.volte[i],
                 testoConteggioLeggibile(volte, QLocale(QLocale::Italian, QLocale::Italy)));
    }
}

void TestSalvataggio::statistiche() {
    const corsa::Corsa c = corsa::corsaScriptata(123456);
    const QByteArray csv = csvDelResoconto(c.resoconto);
    // With an empty mean the expected text would hold an empty field, and a file missing the value
    // could still match.
    QVERIFY(!c.media.isEmpty());
    // The theoretical values are those of two fair dice: mean 7 and standard deviation √(35/6),
    // which is 2,4152295.
    QVERIFY(csv.contains(QStringLiteral("\r\n;valore;valore teorico\r\nmedia;%1;7\r\ns.q.m.;%2;"
                                        "2,4152295\r\n")
                             .arg(c.media, c.sqm)
                             .toUtf8()));
}

void TestSalvataggio::puntiDellaSommaScelta_data() {
    QTest::addColumn<quint64>("n");
    QTest::addColumn<int>("somma");
    QTest::newRow("7 in 1000") << quint64(1000) << 7;
    QTest::newRow("2 in 123456") << quint64(123456) << 2;
    QTest::newRow("12 in 5") << quint64(5) << 12;
}

// Every checkpoint of the run, in order, with the chosen sum's count and relative frequency.
void TestSalvataggio::puntiDellaSommaScelta() {
    QFETCH(quint64, n);
    QFETCH(int, somma);
    const corsa::Corsa c = corsa::corsaScriptata(n, somma);
    const QList<QByteArray> r = righe(csvDelResoconto(c.resoconto).sliced(3));
    // The search matches a whole line, carriage return included, and gives -1 when the heading is
    // absent. Zero is refused as well, because the table of sums comes first. The single argument
    // fills both places marked %1.
    const qsizetype inizio =
        r.indexOf(QStringLiteral("lanci;volte della somma %1;frequenza relativa della somma %1\r")
                      .arg(somma)
                      .toUtf8());
    QVERIFY(inizio > 0);
    const std::vector<quint64> punti = lanciDeiPuntiDiControllo(n);
    QCOMPARE(punti.back(), n);
    // The blank line must come right after the last checkpoint, so a missing or an extra row fails
    // here.
    QCOMPARE(r[inizio + qsizetype(punti.size()) + 1], QByteArray("\r"));
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const quint64 k = punti[i];
        const quint64 volte = corsa::volteDellaSomma(corsa::lanciDiProva(), k, somma);
        // Half up, in integers: volte / k to 5 decimals.
        const quint64 centomillesimi = (volte * 200000 + k) / (2 * k);
        // The remainder is padded to five digits, or 2778 would read 0,2778 and not 0,02778.
        const QString attesa = QStringLiteral("%1;%2;%3,%4\r")
                                   .arg(k)
                                   .arg(volte)
                                   .arg(centomillesimi / 100000)
                                   .arg(centomillesimi % 100000, 5, 10, QLatin1Char('0'));
        QCOMPARE(QString::fromUtf8(r[inizio + 1 + qsizetype(i)]), attesa);
    }
}

void TestSalvataggio::fineDellaCorsa_data() {
    QTest::addColumn<FineCorsa>("fine");
    QTest::addColumn<quint64>("fatti");
    QTest::addColumn<QString>("esito");
    QTest::newRow("complete") << FineCorsa::Completa << quint64(1'000'000)
                              << "simulazione completa";
    QTest::newRow("stopped") << FineCorsa::Fermata << quint64(630'123)
                             << "simulazione fermata dopo 630123 lanci su 1000000";
    // A single throw takes the singular, "lancio".
    QTest::newRow("stopped after one")
        << FineCorsa::Fermata << quint64(1) << "simulazione fermata dopo 1 lancio su 1000000";
    QTest::newRow("running") << FineCorsa::InCorso << quint64(4'194'304)
                             << "simulazione in corso: 4194304 lanci su 1000000";
}

// The last lines: n, the throws made, the date, the time and how the run ended.
void TestSalvataggio::fineDellaCorsa() {
    QFETCH(FineCorsa, fine);
    QFETCH(quint64, fatti);
    QFETCH(QString, esito);
    // The run is scripted for the throws made, then its total and its ending are overwritten, so
    // one helper serves every row.
    corsa::Corsa c = corsa::corsaScriptata(fatti);
    c.resoconto.risultati.lanciTotali = 1'000'000;
    c.resoconto.fine = fine;
    const QByteArray csv = csvDelResoconto(c.resoconto);
    const QString coda =
        QStringLiteral(
            "\r\n\r\nnumero di lanci;1000000\r\nlanci fatti;%1\r\ndata;25/12/2026\r\n"
            "ora;17:58:03\r\nesito;%2\r\n")
            .arg(fatti)
            .arg(esito);
    // Matching the end of the file also proves that nothing follows the outcome; on failure the
    // last 200 bytes are shown.
    QVERIFY2(csv.endsWith(coda.toUtf8()), csv.right(200).constData());
}

// Each case plants its folder and says where to save; the save must do what `guasto` says and,
// when it fails, leave the folder exactly as it was.
using Pianta = std::function<QString(const QString& cartella, QStringList& piantate)>;
// Test data is stored and fetched by metatype, so the function type must be known to Qt to serve
// as a column.
Q_DECLARE_METATYPE(Pianta)

void TestSalvataggio::salvataggi_data() {
    QTest::addColumn<Pianta>("pianta");
    QTest::addColumn<GuastoSalvataggio>("guasto");
    QTest::addColumn<QString>("parole");  // what the message must say
    const auto scrivi = [](const QString& percorso, const QByteArray& byte) {
        QFile f(percorso);
        return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
    };
    QTest::newRow("new file") << Pianta([](const QString& d, QStringList&) {
        return d + "/risultati.csv";
    }) << GuastoSalvataggio::Nessuno
                              << QString();
    QTest::newRow("existing file") << Pianta([scrivi](const QString& d, QStringList&) {
        // A long old file: if it were overwritten in place by a shorter text, its tail would
        // remain and the comparison of bytes would fail.
        scrivi(d + "/risultati.csv", QByteArray(100'000, 'x'));
        return d + "/risultati.csv";
    }) << GuastoSalvataggio::Nessuno
                                   << QString();
    QTest::newRow("folder in the way") << Pianta([scrivi](const QString& d, QStringList&) {
        QDir(d).mkpath("risultati.csv/dentro");
        scrivi(d + "/risultati.csv/dentro/x", "x");
        return d + "/risultati.csv";
    }) << GuastoSalvataggio::CartellaAlPosto
                                       << "c'è già una cartella con questo nome";
    QTest::newRow("missing folder")
        << Pianta([](const QString& d, QStringList&) { return d + "/non_c_e/risultati.csv"; })
        << GuastoSalvataggio::CartellaMancante << "non c'è";
    QTest::newRow("folder that takes no file")
        << Pianta([scrivi](const QString& d, QStringList& piantate) {
               const QString protetta = d + "/protetta";
               QDir(d).mkdir("protetta");
               // The superuser writes through any permission: a read-only file system stops it.
               if (comeRoot()) {
                   // An empty path tells the test that the case could not be staged.
                   if (!monta(protetta, "size=1m")) {
                       return QString();
                   }
                   // Listed as soon as it is mounted, so that cleanup unmounts it whatever happens
                   // next.
                   piantate << protetta;
                   // The old file has to be written before the remount, after which nothing can
                   // be.
                   scrivi(protetta + "/risultati.csv", "vecchio");
                   QProcess::execute("mount", {"-o", "remount,ro", protetta});
               } else {
                   scrivi(protetta + "/risultati.csv", "vecchio");
                   piantate << protetta;
                   // Without the write bit no entry can be created or replaced in the folder; the
                   // search bit stays so that the old file can still be read for the snapshots.
                   QFile::setPermissions(protetta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
               }
               return protetta + "/risultati.csv";
           })
        << GuastoSalvataggio::CartellaProtetta << "non si possono salvare file";
    QTest::newRow("protected file") << Pianta([scrivi](const QString& d, QStringList& piantate) {
        if (comeRoot()) {
            return QString();  // no permission keeps the superuser out
        }
        scrivi(d + "/risultati.csv", "vecchio");
        piantate << d + "/risultati.csv";
        // The folder itself stays writable, so a new file could be renamed over this one despite
        // its permissions. The save is expected to refuse all the same.
        QFile::setPermissions(d + "/risultati.csv", QFileDevice::ReadOwner);
        return d + "/risultati.csv";
    }) << GuastoSalvataggio::FileProtetto
                                    << "è protetto";
    QTest::newRow("full disk") << Pianta([scrivi](const QString& d, QStringList& piantate) {
        const QString piccolo = d + "/piccolo";
        QDir(d).mkdir("piccolo");
        if (!comeRoot() || !monta(piccolo, "size=64k")) {
            return QString();
        }
        piantate << piccolo;
        scrivi(piccolo + "/risultati.csv", "vecchio");
        // Fills the disk to its last few blocks.
        QFile pieno(piccolo + "/altro");
        pieno.open(QIODevice::WriteOnly);
        const QByteArray blocco(4096, 'p');
        // Each block is flushed at once, because a write that only reaches QFile's buffer succeeds
        // even on a full disk.
        while (pieno.write(blocco) == blocco.size() && pieno.flush()) {
        }
        pieno.close();
        // Gives back 8192 bytes, so a save can begin but not finish: the text it is handed has at
        // least 40000.
        pieno.resize(pieno.size() - 8192);
        return piccolo + "/risultati.csv";
    }) << GuastoSalvataggio::DiscoPieno
                               << "non c'è più spazio";
}

void TestSalvataggio::salvataggi() {
    QFETCH(Pianta, pianta);
    QFETCH(GuastoSalvataggio, guasto);
    QFETCH(QString, parole);
    const QTemporaryDir& dir = *dir_;
    // The planter receives the member list itself, so what it adds is there for cleanup even if a
    // check below ends the row early.
    const QString percorso = pianta(dir.path(), piantate_);
    if (percorso.isEmpty()) {
        // An ordinary user may skip any row that could not be staged. For the superuser only the
        // protected file is a valid skip; elsewhere an empty path means the mount failed, and that
        // is an error.
        QVERIFY2(!comeRoot() || QByteArray(QTest::currentDataTag()) == "protected file",
                 "the superuser could not mount a small file system");
        QSKIP(comeRoot() ? "the superuser writes into any file"
                         : "only the superuser mounts a disk");
    }
    const QString cartella = QFileInfo(percorso).absolutePath();
    // When the target folder does not exist, the temporary folder above it is compared instead.
    const QMap<QString, QByteArray> prima =
        contenuto(QFileInfo(cartella).exists() ? cartella : dir.path());
    // Larger than the few blocks the full disk has left, as a long run's checkpoints make it.
    QByteArray nuovo = csvDelResoconto(corsa::corsaScriptata(100'000).resoconto);
    // Doubles the text until it is long enough: 15000 bytes would become 30000, then 60000. Saving
    // treats it as plain bytes, so the repetition does no harm.
    while (nuovo.size() < 40'000) {
        nuovo += nuovo;
    }

    const EsitoSalvataggio esito = salvaFile(percorso, nuovo);
    QCOMPARE(esito.guasto, guasto);
    if (guasto == GuastoSalvataggio::Nessuno) {
        QFile scritto(percorso);
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), nuovo);
        // The saved file must be alone in its folder: a temporary file left beside it would appear
        // here.
        QCOMPARE(contenuto(cartella).keys(), QStringList{QStringLiteral("risultati.csv")});
        QVERIFY(messaggioSalvataggio(esito.guasto, percorso).isEmpty());
        return;
    }
    // Names and bytes must both match, so an old file keeps its "vecchio" and no partial file
    // remains.
    QCOMPARE(contenuto(QFileInfo(cartella).exists() ? cartella : dir.path()), prima);
    const QString messaggio = messaggioSalvataggio(esito.guasto, percorso);
    // The message names the file alone, without its folder.
    QVERIFY2(messaggio.startsWith(QStringLiteral("Il file «risultati.csv» non è stato salvato: ")),
             qPrintable(messaggio));
    QVERIFY2(messaggio.contains(parole), qPrintable(messaggio));
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestSalvataggio)
#include "salvataggio_tests.moc"
