// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "SALVA" and "STAMPA" of "Eventi", driven on the screen with scripted throws: the file for the
// spreadsheet read back by LibreOffice Calc holds, cell by cell, what the screen shows; the page
// read back by Poppler carries the screen's texts and the run's figures; the chosen pairs are
// marked on the page and in the picture where the screen has them; a save that fails goes
// through the simulation's warning and leaves nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>

#include "app/screens.h"
#include "screens/common/foglio.h"
#include "screens/common/run/avanzamento.h"
#include "screens/common/salvataggio.h"
#include "screens/events/eventi.h"
#include "screens/events/paginaeventi.h"
#include "screens/events/salvaeventi.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/save_print/calc.h"
#include "tests/save_print/cartelle.h"
#include "tests/save_print/corsa.h"
#include "tests/save_print/parole.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"

using events::Eventi;
using events::ResocontoEventi;
using host::ScreenId;

namespace {

using Regola = std::function<bool(int, int)>;

// The ready-made events the cases choose, by their buttons, with the rule as a teacher states it.
const std::map<QString, Regola>& regole() {
    static const std::map<QString, Regola> kRegole{
        {"sommaPari", [](int a, int b) { return (a + b) % 2 == 0; }},
        {"almenoUn6", [](int a, int b) { return a == 6 || b == 6; }},
        {"dadiUguali", [](int a, int b) { return a == b; }},
    };
    return kRegole;
}

// Whole rounds of the scripted throws: every stretch of them is the same mix, wherever the
// throws made one at a time left the source.
constexpr qsizetype kGiri = 25;

// How often `regola` holds in the first k scripted throws.
quint64 volteNeiPrimi(qsizetype k, const Regola& regola) {
    const corsa::Lanci lanci = corsa::lanciDiProva();
    quint64 volte = 0;
    for (qsizetype i = 0; i < k; ++i) {
        volte += regola(lanci[i % lanci.size()].first, lanci[i % lanci.size()].second) ? 1 : 0;
    }
    return volte;
}

int casiDi(const Regola& regola) {
    int casi = 0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            casi += regola(a, b) ? 1 : 0;
        }
    }
    return casi;
}

using cartelle::letto;
using cartelle::visibile;

// What a case chooses and throws: A (made its contrary or not), B or none, ten throws one at a
// time, and a run of whole rounds.
struct Scelta {
    QString a;
    bool contrario = false;
    QString b;
    bool dieci = false;
    bool corsa = false;
};

// The rules of A and B as the case leaves them, none for an event not chosen.
std::pair<Regola, Regola> regoleDi(const Scelta& s) {
    Regola a = regole().at(s.a);
    if (s.contrario) {
        a = [a](int i, int j) { return !a(i, j); };
    }
    Regola b = s.b.isEmpty() ? Regola([](int, int) { return false; }) : regole().at(s.b);
    return {a, b};
}

}  // namespace

Q_DECLARE_METATYPE(Scelta)

class TestSalvaEventi : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pulsantiComeGliAltri();
    void csvLettoDaCalc_data();
    void csvLettoDaCalc();
    void paginaComeLoSchermo_data();
    void paginaComeLoSchermo();
    void corsaLungaSullaPagina_data();
    void corsaLungaSullaPagina();
    void coppieSegnate();
    void salvaDalDialogo_data();
    void salvaDalDialogo();
    void stampaAnnullata();

  private:
    void casi_data();
    // Opens the screen and does what the case says; false when something did not happen.
    bool scegli(const Scelta& s);
    void premi(const char* nome) const;
    QString testo(const char* nome) const {
        auto* l = finestra()->findChild<QLabel*>(QString::fromLatin1(nome));
        return l ? l->text() : QString();
    }
    Eventi* schermo() const { return host_->instanceAs<Eventi>(ScreenId::Eventi); }
    toolkit::ScreenWindow* finestra() const { return host_->window(ScreenId::Eventi); }
    QAbstractButton* bottone(const char* nome) const {
        return finestra()->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    }
    // The screen as saved, made on 25 December 2026 at 17:58:03.
    ResocontoEventi resoconto() const {
        ResocontoEventi r = schermo()->resoconto();
        r.quando = QDateTime(QDate(2026, 12, 25), QTime(17, 58, 3));
        return r;
    }

    support::TestHost host_;
    std::unique_ptr<QTemporaryDir> dir_;
    QStringList piantate_;
};

void TestSalvaEventi::initTestCase() {
    toolkit::installFontStandIns();
}

void TestSalvaEventi::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    host::ScreenMakers makers = app::everyScreen();
    makers.emplace_back(ScreenId::Eventi, [](host::ScreenHost& host) {
        return std::make_unique<Eventi>(
            host,
            std::make_unique<engine::SorgenteScriptata>(
                engine::SorgenteScriptata::valoriPerLanci(corsa::lanciDiProva())),
            1);
    });
    host_.make(makers);
}

void TestSalvaEventi::cleanup() {
    host_.drop();
    cartelle::libera(piantate_);
    piantate_.clear();
    dir_.reset();
}

void TestSalvaEventi::premi(const char* nome) const {
    QAbstractButton* b = bottone(nome);
    QVERIFY2(b, nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

bool TestSalvaEventi::scegli(const Scelta& s) {
    toolkit::ScreenWindow* w = support::open(*host_, ScreenId::Eventi);
    if (!w) {
        return false;
    }
    // Restored to its designed size: the offscreen display is smaller than the screen's design.
    w->showNormal();
    if (!QTest::qWaitFor([w] { return !w->isMaximized() && w->scale() == 1.0; }, 20'000)) {
        return false;
    }
    premi(s.a.toLatin1().constData());
    if (s.contrario) {
        premi("contrario");
    }
    if (!s.b.isEmpty()) {
        premi("eventoB");
        premi(s.b.toLatin1().constData());
    }
    if (s.dieci) {
        premi("lancia10");
        if (!QTest::qWaitFor([this] { return !schermo()->inCorso(); }, 20'000)) {
            return false;
        }
    }
    if (s.corsa) {
        auto* n = w->findChild<QLineEdit*>(QStringLiteral("n"));
        n->setText(QString::number(kGiri * corsa::lanciDiProva().size()));
        premi("simula");
        if (!QTest::qWaitFor([this] { return !schermo()->inSimulazione(); }, 60'000)) {
            return false;
        }
    }
    return true;
}

void TestSalvaEventi::casi_data() {
    QTest::addColumn<Scelta>("scelta");
    QTest::newRow("A alone, no throw") << Scelta{"sommaPari", false, "", false, false};
    QTest::newRow("A and B, ten throws and a run")
        << Scelta{"sommaPari", false, "almenoUn6", true, true};
    QTest::newRow("a contrary, incompatible with B, a run")
        << Scelta{"dadiUguali", true, "dadiUguali", false, true};
}

// In the face and colours of the ready-made events' buttons, on no other control and inside the
// window; Tab goes from SALVA to STAMPA, then to TORNA.
void TestSalvaEventi::pulsantiComeGliAltri() {
    QVERIFY(scegli({"sommaPari", false, "", false, false}));
    QAbstractButton* modello = bottone("sommaPari");
    for (const auto& [nome, testo] : {std::pair{"salva", "SALVA"}, std::pair{"stampa", "STAMPA"}}) {
        QAbstractButton* b = bottone(nome);
        QVERIFY(b);
        QCOMPARE(b->text(), QString::fromLatin1(testo));
        QCOMPARE(b->font(), modello->font());
        QCOMPARE(b->height(), modello->height());
        QCOMPARE(b->palette().color(QPalette::Button), modello->palette().color(QPalette::Button));
        QVERIFY(finestra()->rect().contains(b->geometry()));
        for (QWidget* altro : finestra()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (altro != b && altro->isVisible() && !altro->objectName().isEmpty()) {
                QVERIFY2(!altro->geometry().intersects(b->geometry()),
                         qPrintable(altro->objectName()));
            }
        }
        // Its words fit inside it.
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < b->width());
    }
    bottone("salva")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), bottone("salva"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bottone("stampa"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bottone("Ctorna"));
}

void TestSalvaEventi::csvLettoDaCalc_data() {
    casi_data();
}

// Every cell as a number where the screen shows a number, equal to it and to what the scripted
// throws give.
void TestSalvaEventi::csvLettoDaCalc() {
    QFETCH(Scelta, scelta);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        QFAIL("LibreOffice (libreoffice-calc-nogui) is not installed");
    }
    QVERIFY(scegli(scelta));
    const auto [a, b] = regoleDi(scelta);
    const QString percorso = dir_->filePath(QStringLiteral("eventi.csv"));
    QVERIFY(common::salvaFile(percorso, events::csvDegliEventi(resoconto())).riuscito());
    const calc::Foglio foglio = calc::leggiConCalc(percorso);
    QVERIFY(!foglio.isEmpty());

    const auto cella = [&](int riga, int colonna) -> calc::Cella {
        return colonna < foglio.value(riga).size() ? foglio[riga][colonna] : calc::Cella{};
    };
    const auto numeroIn = [&](int riga, int colonna, double atteso) {
        const calc::Cella c = cella(riga, colonna);
        QVERIFY2(c.tipo == u"float" || c.tipo == u"percentage",
                 qPrintable(QStringLiteral("row %1, column %2: %3 «%4»")
                                .arg(riga + 1)
                                .arg(colonna + 1)
                                .arg(c.tipo, c.testo)));
        QCOMPARE(c.valore.toDouble(), atteso);
    };
    const auto testoIn = [&](int riga, int colonna, const QString& atteso) {
        QCOMPARE(cella(riga, colonna).tipo, QStringLiteral("string"));
        QCOMPARE(cella(riga, colonna).testo, atteso);
    };

    const bool entrambi = !scelta.b.isEmpty();
    std::vector<std::pair<QString, Regola>> eventi{{"A", a}, {"B", b}};
    if (entrambi) {
        eventi.emplace_back("A e B", [a = a, b = b](int i, int j) { return a(i, j) && b(i, j); });
        eventi.emplace_back("A o B", [a = a, b = b](int i, int j) { return a(i, j) || b(i, j); });
    }
    testoIn(0, 4, QStringLiteral("probabilità (frazione)"));
    for (std::size_t k = 0; k < eventi.size(); ++k) {
        const int riga = 1 + int(k);
        const int casi = casiDi(eventi[k].second);
        testoIn(riga, 0, eventi[k].first);
        numeroIn(riga, 2, casi);
        numeroIn(riga, 3, 36);
        numeroIn(riga, 5, std::round(casi / 36.0 * 1e7) / 1e7);
        numeroIn(riga, 6, std::round(casi / 36.0 * 1e3) / 1e3);
    }
    // The fraction and the contrary as the screen writes them.
    QVERIFY2(testo("probabilitaA").endsWith(cella(1, 4).testo), qPrintable(cella(1, 4).testo));
    QVERIFY2(testo("titoloA").endsWith(cella(1, 1).testo), qPrintable(cella(1, 1).testo));
    QCOMPARE(cella(1, 7).testo, testo("contrarioA"));

    int riga = 1 + int(eventi.size()) + 1;
    testoIn(riga, 0, QStringLiteral("dado giallo"));
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            ++riga;
            numeroIn(riga, 0, i);
            numeroIn(riga, 1, j);
            numeroIn(riga, 2, i + j);
            testoIn(riga, 3, a(i, j) ? QStringLiteral("sì") : QStringLiteral("no"));
            testoIn(riga, 4, b(i, j) ? QStringLiteral("sì") : QStringLiteral("no"));
        }
    }
    riga += 2;
    if (scelta.dieci) {
        testoIn(riga, 0, QStringLiteral("lanci uno alla volta"));
        numeroIn(riga, 1, Eventi::kLanciDieci);
        numeroIn(riga + 2, 1, double(volteNeiPrimi(Eventi::kLanciDieci, a)));
        numeroIn(riga + 3, 1, double(volteNeiPrimi(Eventi::kLanciDieci, b)));
        QVERIFY(testo("volteA").contains(
            QStringLiteral(" %1 volte su ").arg(volteNeiPrimi(Eventi::kLanciDieci, a))));
        // Then each of the ten, with its dice, its sum and the events it made happen.
        riga += 5;
        testoIn(riga, 0, QStringLiteral("lancio"));
        testoIn(riga, 1, QStringLiteral("dado giallo"));
        testoIn(riga, 5, QStringLiteral("evento B"));
        const corsa::Lanci lanci = corsa::lanciDiProva();
        for (int k = 0; k < Eventi::kLanciDieci; ++k) {
            const auto [primo, secondo] = lanci[k];
            const int r = riga + 1 + k;
            numeroIn(r, 0, k + 1);
            numeroIn(r, 1, primo);
            numeroIn(r, 2, secondo);
            numeroIn(r, 3, primo + secondo);
            testoIn(r, 4, a(primo, secondo) ? QStringLiteral("sì") : QStringLiteral("no"));
            testoIn(r, 5, b(primo, secondo) ? QStringLiteral("sì") : QStringLiteral("no"));
        }
        // The last of them is the one the screen shows.
        const auto [primo, secondo] = lanci[Eventi::kLanciDieci - 1];
        QCOMPARE(
            testo("lancio"),
            QStringLiteral("Lancio %1: somma %2").arg(Eventi::kLanciDieci).arg(primo + secondo));
        riga += 1 + Eventi::kLanciDieci + 1;
    }
    if (scelta.corsa) {
        const qsizetype n = kGiri * corsa::lanciDiProva().size();
        testoIn(riga, 0, QStringLiteral("lanci simulati"));
        numeroIn(riga, 1, double(n));
        testoIn(riga + 1, 1, testo("avanzamento"));
        for (std::size_t k = 0; k < eventi.size(); ++k) {
            const int r = riga + 3 + int(k);
            const quint64 volte = volteNeiPrimi(n, eventi[k].second);
            testoIn(r, 0, eventi[k].first);
            numeroIn(r, 1, double(volte));
            numeroIn(r, 2, double(volte) / double(n));
            numeroIn(r, 3, std::round(casiDi(eventi[k].second) / 36.0 * 1e7) / 1e7);
        }
        // And as the screen writes it.
        const QString frequenzaA = testo("frequenzaA");
        numeroIn(riga + 3, 2, calc::numeroItaliano(frequenzaA.section(u' ', -1)));
        riga += 3 + int(eventi.size()) + 1;
    }
    QCOMPARE(cella(riga, 1).tipo, QStringLiteral("date"));
    QCOMPARE(cella(riga, 1).valore, QStringLiteral("2026-12-25"));
    QCOMPARE(cella(riga + 1, 1).tipo, QStringLiteral("time"));
    QCOMPARE(cella(riga + 1, 1).valore, QStringLiteral("PT17H58M03S"));
    QCOMPARE(foglio.size(), riga + 2);
}

void TestSalvaEventi::paginaComeLoSchermo_data() {
    casi_data();
}

// The screen's own sentences, and a row of figures per event of the run.
void TestSalvaEventi::paginaComeLoSchermo() {
    QFETCH(Scelta, scelta);
    QVERIFY(scegli(scelta));
    const QString percorso = dir_->filePath(QStringLiteral("eventi.pdf"));
    QVERIFY(common::salvaFile(percorso, events::pdfDegliEventi(resoconto())).riuscito());
    const QString t = QString::fromUtf8(corsa::esegui(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")}));
    QVERIFY(!t.isEmpty());
    for (const char* nome : {"titoloA", "casiA", "probabilitaA", "decimaliA", "contrarioA",
                             "titoloB", "casiB", "probabilitaB", "decimaliB", "eAB", "oAB",
                             "regola", "verifica", "incompatibili", "volteA", "volteB"}) {
        if (!finestra()->findChild<QLabel*>(QString::fromLatin1(nome))->isVisible() ||
            testo(nome).isEmpty() || testo(nome).startsWith(QStringLiteral("Scegli"))) {
            continue;
        }
        QVERIFY2(t.contains(testo(nome)), qPrintable(testo(nome) + QStringLiteral("\n") + t));
    }
    const auto [a, b] = regoleDi(scelta);
    if (scelta.corsa) {
        const qsizetype n = kGiri * corsa::lanciDiProva().size();
        QVERIFY(t.contains(QStringLiteral("Simulazione: 1.000 lanci")));
        QVERIFY(t.contains(testo("avanzamento")));
        std::vector<std::pair<QString, Regola>> eventi{{"A", a}};
        if (!scelta.b.isEmpty()) {
            eventi.emplace_back("B", b);
            eventi.emplace_back("A e B",
                                [a = a, b = b](int i, int j) { return a(i, j) && b(i, j); });
            eventi.emplace_back("A o B",
                                [a = a, b = b](int i, int j) { return a(i, j) || b(i, j); });
        }
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        for (const auto& [nome, regola] : eventi) {
            const quint64 volte = volteNeiPrimi(n, regola);
            const int casi = casiDi(regola);
            // volte / 1000 to seven decimals is volte followed by four zeros. Poppler may read
            // the narrow spaces of "A e B" in a column as none.
            const QRegularExpression riga(
                QStringLiteral("^ *%1 +%2/36 +%3 +%4 +%5,%6$")
                    .arg(QString(nome).replace(u' ', QStringLiteral(" ?")))
                    .arg(casi)
                    .arg(italiano.toString(std::round(casi / 36.0 * 1e7) / 1e7, 'f', 7))
                    .arg(italiano.toString(volte))
                    .arg(volte / 1000)
                    .arg(volte % 1000 * 10'000, 7, 10, QLatin1Char('0')),
                QRegularExpression::MultilineOption);
            QVERIFY2(riga.match(t).hasMatch(), qPrintable(riga.pattern() + u'\n' + t.right(700)));
        }
    } else {
        QVERIFY(t.contains(QStringLiteral("nessuna simulazione fatta")));
    }
    for (const char* parola : {"Due dadi", "Nome", "Classe", "25 dicembre 2026, ore 17:58"}) {
        QVERIFY2(t.contains(QString::fromUtf8(parola)), parola);
    }
    const std::vector<parole::Parola> tutte = parole::paroleDelPdf(percorso);
    parole::verificaParole(tutte);
    parole::verificaInchiostro(percorso, tutte);
}

void TestSalvaEventi::corsaLungaSullaPagina_data() {
    QTest::addColumn<quint64>("fatti");
    QTest::addColumn<quint64>("chiesti");
    QTest::addColumn<QString>("righe");
    QTest::newRow("stopped at 168 billion")
        << quint64(168'947'613'696) << quint64(1'000'000'000'000)
        << "Simulazione: 168.947.613.696 lanci +Simulazione fermata dopo 168.947.613.696 lanci su "
           "1.000.000.000.000";
    // Too long to stand beside the throws, the outcome goes under them.
    QTest::newRow("stopped at 16 digits")
        << quint64(4'503'599'627'370'496) << quint64(9'007'199'254'740'992)
        << "Simulazione: 4.503.599.627.370.496 lanci *\\n *Simulazione fermata dopo "
           "4.503.599.627.370.496 lanci su 9.007.199.254.740.992";
}

// A stopped run of many throws on the page: its outcome whole, every word inside the margins and
// clear of the others.
void TestSalvaEventi::corsaLungaSullaPagina() {
    QFETCH(quint64, fatti);
    QFETCH(quint64, chiesti);
    QFETCH(QString, righe);
    ResocontoEventi r;
    r.eventi = {events::Evento::dove([](int i, int j) { return i + j == 7; }),
                events::Evento::dove([](int i, int) { return i == 6; })};
    r.conteggi = corsa::conteggiUniformi(fatti, fatti / 1000);
    r.simulati = fatti;
    r.esitoSimulazione = run::testoFermata(fatti, chiesti);
    r.quando = QDateTime(QDate(2026, 12, 25), QTime(17, 58, 3));
    const QString percorso = dir_->filePath(QStringLiteral("lunga.pdf"));
    QVERIFY(common::salvaFile(percorso, events::pdfDegliEventi(r)).riuscito());
    const QString t = QString::fromUtf8(corsa::esegui(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")}));
    const QRegularExpression riga(QStringLiteral("^ *") + righe + QStringLiteral(" *$"),
                                  QRegularExpression::MultilineOption);
    QVERIFY2(riga.match(t).hasMatch(), qPrintable(riga.pattern() + u'\n' + t.right(1500)));
    const std::vector<parole::Parola> tutte = parole::paroleDelPdf(percorso);
    parole::verificaParole(tutte);
    parole::verificaInchiostro(percorso, tutte);
}

// Every pair of A framed and every pair of B filled, on the page in black and grey and in the
// picture in the screen's orange and lilac; no other pair marked.
void TestSalvaEventi::coppieSegnate() {
    QVERIFY(scegli({"sommaPari", false, "almenoUn6", false, false}));
    const auto [a, b] = regoleDi({"sommaPari", false, "almenoUn6", false, false});
    const ResocontoEventi r = resoconto();

    // The page at one pixel for each of its units.
    QImage pagina(common::kLarghezzaPagina, common::kAltezzaPagina, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        events::disegnaPaginaEventi(p, QRectF(pagina.rect()), r);
    }
    const QImage figura = events::immagineTavola(r.eventi, 2.0);
    // Twice the table's pixels on the screen, 15 twips each, on white.
    QCOMPARE(figura.size(),
             QSize(events::kTavola.width() * 2 / 15, events::kTavola.height() * 2 / 15));
    QCOMPARE(figura.pixelColor(0, 0), QColor(Qt::white));

    struct Dove {
        QImage immagine;
        QRectF tavola;
        QColor cornice;
        QColor fondo;
    };
    const std::array<Dove, 2> dove{{
        {pagina, events::kTavolaSullaPagina, QColor(0, 0, 0), QColor(165, 165, 165)},
        {figura, QRectF(figura.rect()), QColor(235, 120, 0), QColor(180, 150, 255)},
    }};
    for (const Dove& d : dove) {
        const double scala = d.tavola.width() / events::kTavola.width();
        const auto punto = [&](double x, double y) {
            return d.immagine.pixelColor(
                QPointF(d.tavola.left() + (x - events::kTavola.left()) * scala,
                        d.tavola.top() + (y - events::kTavola.top()) * scala)
                    .toPoint());
        };
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                const QRect q = events::postoDellaCoppia(i, j);
                // In the middle of the frame's left side, outside the yellow die.
                const QColor lato = punto(q.left() + 30, q.center().y());
                // Behind the top of the pair, right of the yellow die and above the cyan one.
                const QColor dietro = punto(q.left() + 1260, q.top() + 105);
                const QString cosa = QStringLiteral("(%1,%2)").arg(i).arg(j);
                QCOMPARE(lato == d.cornice, a(i, j));
                QVERIFY2(a(i, j) || lato == (b(i, j) ? d.fondo : QColor(Qt::white)),
                         qPrintable(cosa + lato.name()));
                QVERIFY2(dietro == (b(i, j) ? d.fondo : QColor(Qt::white)),
                         qPrintable(cosa + dietro.name()));
            }
        }
    }
}

void TestSalvaEventi::salvaDalDialogo_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("protetta");
    QTest::addColumn<QByteArray>("inizio");
    QTest::newRow("the page") << "eventi.pdf" << false << QByteArray("%PDF");
    QTest::newRow("the table's picture") << "eventi.png" << false << QByteArray("\x89PNG");
    QTest::newRow("the spreadsheet's file") << "eventi.csv" << false << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("a folder that takes no file") << "eventi.csv" << true << QByteArray();
}

// Through SALVA's dialog, with its three kinds of file: the file written, or the simulation's
// warning over the screen and no file, not even a temporary one.
void TestSalvaEventi::salvaDalDialogo() {
    QFETCH(QString, nome);
    QFETCH(bool, protetta);
    QFETCH(QByteArray, inizio);
    QVERIFY(scegli({"sommaPari", false, "almenoUn6", false, true}));
    QString cartella = dir_->path();
    if (protetta) {
        cartella = dir_->filePath(QStringLiteral("protetta"));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("protetta")));
        piantate_ << cartella;
        QVERIFY(cartelle::proteggi(cartella));
    }
    const QString percorso = cartella + u'/' + nome;

    premi("salva");
    QFileDialog* d = nullptr;
    QTRY_VERIFY((d = qobject_cast<QFileDialog*>(visibile(QStringLiteral("salva")))));
    QCOMPARE(d->nameFilters().size(), 3);
    QVERIFY(d->nameFilters().at(1).startsWith(QStringLiteral("Immagine della tabella")));
    auto* campo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(campo);
    campo->setText(percorso);
    QTest::keyClick(campo, Qt::Key_Return);
    QTRY_VERIFY(!visibile(QStringLiteral("salva")));

    if (!protetta) {
        QTRY_VERIFY(letto(percorso).startsWith(inizio));
        QCOMPARE(QDir(cartella).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(percorso).fileName()});
        return;
    }
    QMessageBox* avviso = nullptr;
    QTRY_VERIFY((avviso = qobject_cast<QMessageBox*>(visibile(QStringLiteral("salvataggio")))));
    QCOMPARE(avviso->parentWidget(), finestra());
    QCOMPARE(avviso->text(),
             common::messaggioSalvataggio(common::GuastoSalvataggio::CartellaProtetta, percorso));
    QVERIFY(
        QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    avviso->accept();
    QTRY_VERIFY(!visibile(QStringLiteral("salvataggio")));
}

// STAMPA opens the print dialog over the screen; cancelled, it prints nothing and says nothing.
void TestSalvaEventi::stampaAnnullata() {
    QVERIFY(scegli({"sommaPari", false, "", false, false}));
    premi("stampa");
    QPrintDialog* d = nullptr;
    QTRY_VERIFY((d = qobject_cast<QPrintDialog*>(visibile(QStringLiteral("stampa")))));
    QCOMPARE(d->parentWidget(), finestra());
    d->reject();
    QTRY_VERIFY(!visibile(QStringLiteral("stampa")));
    QVERIFY(!visibile(QStringLiteral("stampa")));
}

QTEST_MAIN(TestSalvaEventi)
#include "eventi_salvataggio_tests.moc"
