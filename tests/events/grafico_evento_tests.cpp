// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart of "Eventi": each event's running frequency read from a scripted run at every
// checkpoint, against its probability and the band where 95 % of runs lie; a run followed as it
// goes, a new choice drawn at once, its window opened and closed through the host.
#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QtTest>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>

#include "app/screens.h"
#include "engine/risultatilanci.h"
#include "engine/testiparlati.h"
#include "host/screenhost.h"
#include "screens/events/eventi.h"
#include "screens/events/graficoevento.h"
#include "tests/chart/seriegrafico.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/support/designedsize.h"
#include "tests/support/screens.h"
#include "tests/support/timefactor.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/sentencetable.h"

using events::Eventi;
using host::ScreenId;

namespace {

using Regola = std::function<bool(int, int)>;

// The throws of the script: every pair in reading order, over and over.
std::pair<int, int> lancio(quint64 t) {
    const int k = int(t % 36);
    return {k / 6 + 1, k % 6 + 1};
}

// How often `regola` held in the first k throws of the script, counted throw by throw over one
// cycle and whole cycles beyond it.
quint64 volteDalPrimo(quint64 k, const Regola& regola) {
    quint64 ciclo = 0;
    quint64 resto = 0;
    for (quint64 t = 0; t < 36; ++t) {
        const auto [primo, secondo] = lancio(t);
        const bool vale = regola(primo, secondo);
        ciclo += vale;
        resto += vale && t < k % 36;
    }
    return k / 36 * ciclo + resto;
}

// The same for the k throws of a run that began after `prima` throws of the script.
quint64 volteNeiPrimi(quint64 k, const Regola& regola, quint64 prima = 0) {
    return volteDalPrimo(prima + k, regola) - volteDalPrimo(prima, regola);
}

int casiDi(const Regola& regola) {
    return int(volteNeiPrimi(36, regola));
}

// The ready-made events by their buttons, as a teacher states them.
struct Pronto {
    const char* pulsante;
    Regola regola;
};
const Pronto kSommaPari{"sommaPari", [](int a, int b) { return (a + b) % 2 == 0; }};
const Pronto kAlmenoUn6{"almenoUn6", [](int a, int b) { return a == 6 || b == 6; }};
const Pronto kDadiUguali{"dadiUguali", [](int a, int b) { return a == b; }};
const Pronto kProdottoPari{"prodottoPari", [](int a, int b) { return a * b % 2 == 0; }};
const Pronto kNessunoSupera3{"nessunoSupera3", [](int a, int b) { return a <= 3 && b <= 3; }};
const Pronto kNessuno{nullptr, [](int, int) { return false; }};

// The chart's outcomes 1 to 4 from the two rules.
std::array<Regola, 4> quattro(const Regola& a, const Regola& b) {
    return {a, b, [a, b](int i, int j) { return a(i, j) && b(i, j); },
            [a, b](int i, int j) { return a(i, j) || b(i, j); }};
}

// The current run's line, when there is one alone.
QList<QPointF> corsa(QWidget* finestra) {
    auto* linea = qobject_cast<QLineSeries*>(chart(finestra, "legge")->series().at(2));
    return linea->isVisible() ? linea->points() : QList<QPointF>{};
}

// Every point of the line is the rule's count over the throws at its checkpoint, of a run that
// began after `prima` throws of the script.
bool puntiEsatti(const QList<QPointF>& punti, const Regola& regola, quint64 prima = 0) {
    for (const QPointF& p : punti) {
        const auto k = quint64(p.x());
        if (double(k) != p.x() || p.y() != double(volteNeiPrimi(k, regola, prima)) / double(k)) {
            return false;
        }
    }
    return !punti.isEmpty();
}

// What a voice reads rightly: no slash, no decimal of more than one digit.
bool parlabile(const QString& testo) {
    static const QRegularExpression kDecimali(QStringLiteral("\\d,\\d\\d"));
    return !testo.contains(u'/') && !testo.contains(kDecimali);
}

}  // namespace

class GraficoEventoTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() {
        host::ScreenMakers makers = app::everyScreen();
        QList<std::pair<int, int>> ciclo;
        for (quint64 t = 0; t < 36; ++t) {
            ciclo << lancio(t);
        }
        makers.emplace_back(ScreenId::Eventi, [ciclo](host::ScreenHost& host) {
            return std::make_unique<Eventi>(host,
                                            std::make_unique<engine::SorgenteScriptata>(
                                                engine::SorgenteScriptata::valoriPerLanci(ciclo)));
        });
        host_.make(makers);
    }
    void cleanup() { host_.drop(); }

    void eachEventReadFromTheCounts_data() {
        QTest::addColumn<const Pronto*>("a");
        QTest::addColumn<const Pronto*>("b");
        QTest::addColumn<quint64>("n");
        QTest::newRow("somma pari, almeno un 6") << &kSommaPari << &kAlmenoUn6 << quint64(1000);
        QTest::newRow("dadi uguali alone") << &kDadiUguali << &kNessuno << quint64(3617);
        QTest::newRow("prodotto pari, nessun dado supera 3")
            << &kProdottoPari << &kNessunoSupera3 << quint64(250);
    }

    // For each of A, B, "A e B" and "A o B": a point at every checkpoint of the run, its count
    // over its throws as the script made them; the probability line and the band at its
    // probability; the bar at its frequency; and a description a voice reads rightly.
    void eachEventReadFromTheCounts() {
        QFETCH(const Pronto*, a);
        QFETCH(const Pronto*, b);
        QFETCH(quint64, n);
        QVERIFY(apriEventi());
        scegli(*a, *b);
        simula(n);
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        const std::vector<quint64> attesi = engine::lanciDeiPuntiDiControllo(n);
        const std::array<Regola, 4> regole = quattro(a->regola, b->regola);
        for (int evento = 1; evento <= 4; ++evento) {
            const Regola& regola = regole[std::size_t(evento - 1)];
            grafico(g)->choose(evento);
            const QList<QPointF> punti = corsa(g);
            QCOMPARE(punti.size(), qsizetype(attesi.size()));
            for (qsizetype i = 0; i < punti.size(); ++i) {
                QCOMPARE(punti[i].x(), double(attesi[std::size_t(i)]));
            }
            QVERIFY2(puntiEsatti(punti, regola), qPrintable(QString::number(evento)));
            QCOMPARE(barra(g, evento - 1), double(volteNeiPrimi(n, regola)) / double(n));

            const double p = casiDi(regola) / 36.0;
            for (const QPointF& q : teoria(g)->points()) {
                QCOMPARE(q.y(), p);
            }
            QMap<double, std::pair<double, double>> banda;
            const QList<QPointF> sopra = fascia(g)->upperSeries()->points();
            const QList<QPointF> sotto = fascia(g)->lowerSeries()->points();
            QCOMPARE(sopra.size(), sotto.size());
            for (qsizetype i = 0; i < sopra.size(); ++i) {
                banda.insert(sopra[i].x(), {sotto[i].y(), sopra[i].y()});
            }
            for (const quint64 k : attesi) {
                QVERIFY(banda.contains(double(k)));
                const double meta = 1.96 * std::sqrt(p * (1 - p) / double(k));
                QCOMPARE(banda[double(k)].second, std::min(1.0, p + meta));
                QCOMPARE(banda[double(k)].first, std::max(0.0, p - meta));
            }
        }
        // Over the bars, each event's probability as a mark of its own: no line joins events
        // that follow no order.
        QList<QPointF> segni;
        for (QAbstractSeries* serie : chart(g, "frequenze")->series()) {
            QVERIFY(!qobject_cast<QLineSeries*>(serie) || !serie->isVisible() ||
                    qobject_cast<QScatterSeries*>(serie));
            if (auto* punti = qobject_cast<QScatterSeries*>(serie); punti && punti->isVisible()) {
                segni << punti->points();
            }
        }
        QCOMPARE(segni.size(), qsizetype(regole.size()));
        for (std::size_t i = 0; i < regole.size(); ++i) {
            QCOMPARE(segni[qsizetype(i)], QPointF(double(i), casiDi(regole[i]) / 36.0));
        }
        const QString descrizione = toolkit::asFrequencyChart(vistaGrafico(g))->description();
        QVERIFY(descrizione.contains(QStringLiteral("evento A e B: frequenza relativa ")));
        QVERIFY2(parlabile(descrizione), qPrintable(descrizione));
    }

    void theChartFollowsARunLive_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("FERMA") << false;
        QTest::newRow("Esc in the chart") << true;
    }

    // Opened while a run goes on, the chart follows it; stopped by "FERMA" or by Esc in the
    // chart, it keeps the run's last throw, and only the next Esc closes it.
    void theChartFollowsARunLive() {
        QFETCH(bool, esc);
        QVERIFY(apriEventi());
        scegli(kSommaPari, kNessuno);
        scriviN(QStringLiteral("9007199254740992"));
        premi(finestra(), "simula");
        QVERIFY(schermo()->inSimulazione());
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        QTRY_VERIFY(corsa(g).size() > 20);
        const double prima = corsa(g).last().x();
        QTRY_VERIFY_WITH_TIMEOUT(!corsa(g).isEmpty() && corsa(g).last().x() > prima,
                                 support::scaledMs(20'000));
        QVERIFY(puntiEsatti(corsa(g), kSommaPari.regola));
        if (esc) {
            g->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(g));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!schermo()->inSimulazione());
            QVERIFY(host_->isOpen(ScreenId::GraficoEvento));
        } else {
            premi(finestra(), "ferma");
        }
        QVERIFY(!schermo()->inSimulazione());
        const quint64 fatti = schermo()->lanciSimulati();
        QCOMPARE(corsa(g).last().x(), double(fatti));
        QVERIFY(puntiEsatti(corsa(g), kSommaPari.regola));
        QCOMPARE(barra(g, 0), double(volteNeiPrimi(fatti, kSommaPari.regola)) / double(fatti));
        if (esc) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!host_->isOpen(ScreenId::GraficoEvento));
            QCOMPARE(schermo()->lanciSimulati(), fatti);
        }
    }

    // A new event on "Eventi" is read again from the same run, its probability moved with it.
    void aNewChoiceRedrawsTheOpenChart() {
        QVERIFY(apriEventi());
        scegli(kSommaPari, kNessuno);
        simula(500);
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        QVERIFY(puntiEsatti(corsa(g), kSommaPari.regola));
        premi(finestra(), "eventoA");
        premi(finestra(), kDadiUguali.pulsante);
        QVERIFY(puntiEsatti(corsa(g), kDadiUguali.regola));
        QCOMPARE(teoria(g)->points().first().y(), 6 / 36.0);
        premi(finestra(), "cancella");
        QCOMPARE(teoria(g)->points().first().y(), 0.0);
        QVERIFY(puntiEsatti(corsa(g), kNessuno.regola));
    }

    // Each run after the first leaves the one before as a trial beside it, read for the events as
    // they are chosen now; CANCELLA LE PROVE leaves the current run alone.
    void theRunsBeforeStayBesideIt_data() {
        QTest::addColumn<quint64>("prima");
        QTest::addColumn<quint64>("dopo");
        QTest::newRow("the same n") << quint64(500) << quint64(500);
        QTest::newRow("a longer run") << quint64(90) << quint64(2000);
        QTest::newRow("a shorter run") << quint64(2000) << quint64(7);
    }
    void theRunsBeforeStayBesideIt() {
        QFETCH(quint64, prima);
        QFETCH(quint64, dopo);
        QVERIFY(apriEventi());
        scegli(kSommaPari, kAlmenoUn6);
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        simula(prima);
        simula(dopo);
        for (int evento = 1; evento <= 4; ++evento) {
            grafico(g)->choose(evento);
            const QList<QLineSeries*> linee = corse(g);
            QCOMPARE(linee.size(), qsizetype(2));
            QCOMPARE(linee[0]->points().last().x(), double(prima));
            QCOMPARE(linee[1]->points().last().x(), double(dopo));
            const Regola regola =
                quattro(kSommaPari.regola, kAlmenoUn6.regola)[std::size_t(evento - 1)];
            QVERIFY(puntiEsatti(linee[0]->points(), regola));
            // The script goes on where the first run left it.
            QVERIFY(puntiEsatti(linee[1]->points(), regola, prima));
            QVERIFY(linee[0]->pen().color() != linee[1]->pen().color());
        }
        premi(finestra(), "eventoB");
        premi(finestra(), kDadiUguali.pulsante);
        grafico(g)->choose(2);
        QCOMPARE(corse(g).size(), qsizetype(2));
        QVERIFY(puntiEsatti(corse(g)[0]->points(), kDadiUguali.regola));
        premi(g, "cancella");
        QCOMPARE(corse(g).size(), qsizetype(1));
        QCOMPARE(corse(g)[0]->points().last().x(), double(dopo));
        QTRY_VERIFY(toolkit::announcementOf(g) &&
                    toolkit::announcementOf(g)->accessibleName() ==
                        QStringLiteral("Cancellata la linea della prova precedente; resta quella "
                                       "dell'ultima simulazione"));
    }

    void theGapOnItsButton_data() {
        QTest::addColumn<bool>("perTasto");
        QTest::newRow("by click") << false;
        QTest::newRow("by Space") << true;
    }

    // The same switch as the simulation's chart: the chosen event's lines as gaps from its
    // probability against the band, each point inside it exactly when its frequency was, and back;
    // each run named by its number and its throws.
    void theGapOnItsButton() {
        QFETCH(bool, perTasto);
        QVERIFY(apriEventi());
        scegli(kSommaPari, kAlmenoUn6);
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        simula(90);
        simula(1000);
        grafico(g)->choose(3);
        QCOMPARE(corse(g).at(0)->name(), QStringLiteral("prova 1: 90 lanci"));
        QCOMPARE(corse(g).at(1)->name(), QStringLiteral("prova 2: 1.000 lanci"));
        QList<QList<QPointF>> frequenze;
        for (QLineSeries* l : corse(g)) {
            frequenze << l->points();
        }
        auto* interruttore = g->findChild<QAbstractButton*>(QStringLiteral("scarto"));
        QVERIFY(interruttore);
        QCOMPARE(interruttore->text(), QStringLiteral("SCARTO"));
        premiInterruttore(interruttore, perTasto);
        QVERIFY(grafico(g)->showsGap());
        QCOMPARE(interruttore->text(), QStringLiteral("FREQUENZA"));
        QCOMPARE(chart(g, "legge")->title(),
                 QStringLiteral("legge dei grandi numeri: lo scarto dell'evento A e B"));
        QCOMPARE(asseVerticale(g)->titleText(), QStringLiteral("scarto di A e B"));
        // A e B of an even sum and a 6: the pairs (6, 2), (6, 4), (6, 6), (2, 6), (4, 6).
        QVERIFY(scartiComeFrequenze(g, 5.0 / 36, frequenze));
        // Another event keeps the gap view, read for it.
        grafico(g)->choose(1);
        QVERIFY(grafico(g)->showsGap());
        QCOMPARE(asseVerticale(g)->titleText(), QStringLiteral("scarto di A"));
        premiInterruttore(interruttore, perTasto);
        QVERIFY(!grafico(g)->showsGap());
        QCOMPARE(interruttore->text(), QStringLiteral("SCARTO"));
        QCOMPARE(chart(g, "legge")->title(), QStringLiteral("legge dei grandi numeri: l'evento A"));
    }

    // Five runs before the current one stay beside it, the oldest going first, each in a colour
    // of its own; the same whether the chart watched the runs or was closed while they were made.
    void fiveRunsBeforeStay_data() {
        QTest::addColumn<int>("quante");
        QTest::addColumn<bool>("chiuso");
        for (const bool chiuso : {false, true}) {
            for (const int quante : {1, 5, 6, 9}) {
                QTest::addRow("%d runs, the chart %s", quante, chiuso ? "closed" : "open")
                    << quante << chiuso;
            }
        }
    }
    void fiveRunsBeforeStay() {
        QFETCH(int, quante);
        QFETCH(bool, chiuso);
        QVERIFY(apriEventi());
        scegli(kSommaPari, kNessuno);
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        if (chiuso) {
            premi(g, "chiudi");
            QTRY_VERIFY(!host_->isOpen(ScreenId::GraficoEvento));
        }
        // Runs of 11, 12, ... throws: each run's length tells it.
        for (int i = 1; i <= quante; ++i) {
            simula(quint64(10 + i));
        }
        g = apriGrafico();
        QVERIFY(g);
        const auto* schermo = host_->instanceAs<events::GraficoEvento>(ScreenId::GraficoEvento);
        const std::deque<run::Prove::Prova>& prove = schermo->prove();
        const int tenute = std::min(quante - 1, run::Prove::kProve);
        QCOMPARE(int(prove.size()), tenute);
        for (int j = 0; j < tenute; ++j) {
            QCOMPARE(prove[std::size_t(j)].risultati.lanciFatti, quint64(10 + quante - tenute + j));
        }
        QCOMPARE(schermo->risultati().lanciFatti, quint64(10 + quante));
        // The chart draws the current run and as many before it as it has colours, the latest.
        const int disegnate = std::min(quante, toolkit::FrequencyChart::kRuns);
        const QList<QLineSeries*> linee = corse(g);
        QCOMPARE(int(linee.size()), disegnate);
        QSet<QRgb> colori;
        for (int j = 0; j < disegnate; ++j) {
            QCOMPARE(linee[j]->points().last().x(), double(10 + quante - disegnate + 1 + j));
            colori << linee[j]->pen().color().rgb();
        }
        QCOMPARE(int(colori.size()), disegnate);
    }

    // Counts of another n begin a new run even with more throws than the last ones, as when the
    // chart is handed only how a run ended; counts further on in the same n go on the same run.
    void whatBeginsANewRun_data() {
        QTest::addColumn<quint64>("fattiPrima");
        QTest::addColumn<quint64>("totaliPrima");
        QTest::addColumn<quint64>("fattiDopo");
        QTest::addColumn<quint64>("totaliDopo");
        QTest::addColumn<bool>("nuova");
        QTest::newRow("another n, more throws")
            << quint64(100) << quint64(100) << quint64(200) << quint64(200) << true;
        QTest::newRow("another n, fewer throws")
            << quint64(100) << quint64(100) << quint64(50) << quint64(50) << true;
        QTest::newRow("the same n again")
            << quint64(100) << quint64(100) << quint64(40) << quint64(100) << true;
        QTest::newRow("the same run further on")
            << quint64(40) << quint64(100) << quint64(100) << quint64(100) << false;
        QTest::newRow("nothing thrown before")
            << quint64(0) << quint64(100) << quint64(200) << quint64(200) << false;
    }
    void whatBeginsANewRun() {
        QFETCH(quint64, fattiPrima);
        QFETCH(quint64, totaliPrima);
        QFETCH(quint64, fattiDopo);
        QFETCH(quint64, totaliDopo);
        QFETCH(bool, nuova);
        const auto corsa = [](quint64 fatti, quint64 totali) {
            engine::RisultatiLanci r{{}, fatti, totali, {}};
            r.conteggi.aggiungi(1, 1, fatti);
            return r;
        };
        events::GraficoEvento schermo(*host_);
        const events::Evento a = events::kEventiPronti[0].evento;
        schermo.aggiorna(corsa(fattiPrima, totaliPrima), a, {});
        schermo.aggiorna(corsa(fattiDopo, totaliDopo), a, {});
        QCOMPARE(schermo.prove().size(), std::size_t(nuova ? 1 : 0));
        if (nuova) {
            QCOMPARE(schermo.prove().front().risultati.lanciFatti, fattiPrima);
            QVERIFY(schermo.prove().front().colore != schermo.coloreCorrente());
        }
        QCOMPARE(schermo.risultati().lanciFatti, fattiDopo);
    }

    // GRAFICO opens it above "Eventi", COPIA copies it, CHIUDI and Esc close it, the run stays for
    // the next opening, and TORNA takes it away with its screen.
    void opensAndClosesThroughTheHost() {
        QVERIFY(apriEventi());
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        QCOMPARE(g->windowTitle(), QStringLiteral("Grafico degli eventi"));
        QCOMPARE(g->parentWidget(), finestra());
        QCOMPARE(chart(g, "frequenze")->title(), QStringLiteral("nessun lancio"));
        QVERIFY(corsa(g).isEmpty());
        premi(g, "chiudi");
        QTRY_VERIFY(!host_->isOpen(ScreenId::GraficoEvento));

        scegli(kAlmenoUn6, kNessuno);
        simula(720);
        g = apriGrafico();
        QVERIFY(g);
        QCOMPARE(chart(g, "frequenze")->title(), QStringLiteral("720 lanci su 720"));
        QGuiApplication::clipboard()->clear();
        premi(g, "copia");
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QTRY_VERIFY(toolkit::announcementOf(g) &&
                    toolkit::announcementOf(g)->accessibleName() ==
                        QStringLiteral("Copiato negli appunti il grafico"));
        g->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!host_->isOpen(ScreenId::GraficoEvento));
        g = apriGrafico();
        QVERIFY(g);
        QVERIFY(puntiEsatti(corsa(g), kAlmenoUn6.regola));
        premi(finestra(), "Ctorna");
        QTRY_VERIFY(!host_->isOpen(ScreenId::Eventi));
        QTRY_VERIFY(!host_->isOpen(ScreenId::GraficoEvento));
    }

    // A key that picks an event says it, its count and its probability, as a voice reads them.
    void aChosenEventIsSaid_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("evento");
        QTest::newRow("3") << int(Qt::Key_3) << "A e B" << 3;
        QTest::newRow("4") << int(Qt::Key_4) << "A o B" << 4;
        QTest::newRow("End") << int(Qt::Key_End) << "A o B" << 4;
        QTest::newRow("Right") << int(Qt::Key_Right) << "B" << 2;
    }
    void aChosenEventIsSaid() {
        QFETCH(int, tasto);
        QFETCH(QString, nome);
        QFETCH(int, evento);
        QVERIFY(apriEventi());
        scegli(kSommaPari, kAlmenoUn6);
        simula(1000);
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        QTest::keyClick(vistaGrafico(g), Qt::Key(tasto));
        QCOMPARE(grafico(g)->chosen(), evento);
        const Regola regola =
            quattro(kSommaPari.regola, kAlmenoUn6.regola)[std::size_t(evento - 1)];
        const QString volte = QString::number(volteNeiPrimi(1000, regola));
        QTRY_VERIFY(toolkit::announcementOf(g));
        QTRY_VERIFY(toolkit::announcementOf(g)->accessibleName().startsWith(
            QStringLiteral("Evento %1: %2 volte su 1000 lanci, ").arg(nome, volte)));
        const QString detto = toolkit::announcementOf(g)->accessibleName();
        QVERIFY2(detto.contains(QStringLiteral("; in teoria ")), qPrintable(detto));
        QVERIFY2(parlabile(detto), qPrintable(detto));
    }

    // For a screen reader, the chart as a table after it: a row a bar, beside its probability,
    // and a row a told checkpoint of the chosen event; the rows follow a new choice.
    void theChartAsATable() {
        QVERIFY(apriEventi());
        scegli(kSommaPari, kAlmenoUn6);
        toolkit::ScreenWindow* g = apriGrafico();
        QVERIFY(g);
        const std::array<Regola, 4> regole = quattro(kSommaPari.regola, kAlmenoUn6.regola);
        const std::array<QString, 4> nomi{"evento A", "evento B", "evento A e B", "evento A o B"};
        const auto teoria = [&](std::size_t i) {
            return engine::percentoParlato(quint64(casiDi(regole[i])), 36);
        };
        QStringList righe = tabella(g);
        QCOMPARE(righe.size(), qsizetype(4));
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(righe[qsizetype(i)], nomi[i] + ": nessun lancio, in teoria " + teoria(i));
        }

        const quint64 n = 1000;
        simula(n);
        const auto frequenza = [&](std::size_t i, quint64 k) {
            return engine::percentoParlato(volteNeiPrimi(k, regole[i]), k);
        };
        righe = tabella(g);
        QVERIFY(righe.size() > 4);
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(righe[qsizetype(i)],
                     nomi[i] + ": " + frequenza(i, n) + ", in teoria " + teoria(i));
        }
        // Each checkpoint with its gap beside the band there.
        QVERIFY2(
            righe.last().startsWith("evento A dopo 1000 lanci: " + frequenza(0, n) + ", scarto "),
            qPrintable(righe.last()));
        QVERIFY2(righe[4].startsWith("evento A dopo 10 lanci: " + frequenza(0, 10) + ", scarto "),
                 qPrintable(righe[4]));
        QVERIFY(righe[4].contains(QStringLiteral(", fascia più o meno ")));
        for (const QString& riga : righe) {
            QVERIFY2(parlabile(riga), qPrintable(riga));
        }
        QTest::keyClick(vistaGrafico(g), Qt::Key_3);
        QTRY_VERIFY(tabella(g).last().startsWith(
            "evento A e B dopo 1000 lanci: " + frequenza(2, n) + ", scarto "));
    }

  private:
    // The rows of the chart's table a screen reader finds now.
    static QStringList tabella(QWidget* g) {
        QStringList righe;
        for (const auto* t : g->findChildren<toolkit::SentenceTable*>("tabellaGrafico")) {
            if (t->isVisible()) {
                for (int r = 0; r < t->rowCount(); ++r) {
                    righe << t->row(r)->sentence();
                }
            }
        }
        return righe;
    }
    toolkit::ScreenWindow* apriEventi() {
        return support::openAtDesignedSize(*host_, ScreenId::Eventi);
    }
    toolkit::ScreenWindow* apriGrafico() {
        premi(finestra(), "grafico");
        toolkit::ScreenWindow* g = host_->window(ScreenId::GraficoEvento);
        return g && QTest::qWaitForWindowExposed(g) && grafico(g) ? g : nullptr;
    }
    void scegli(const Pronto& a, const Pronto& b) const {
        premi(finestra(), "eventoA");
        premi(finestra(), a.pulsante);
        if (b.pulsante) {
            premi(finestra(), "eventoB");
            premi(finestra(), b.pulsante);
        }
    }
    void simula(quint64 n) {
        scriviN(QString::number(n));
        premi(finestra(), "simula");
        QTRY_VERIFY(!schermo()->inSimulazione());
        QCOMPARE(schermo()->lanciSimulati(), n);
    }
    void scriviN(const QString& testo) const {
        auto* n = finestra()->findChild<QLineEdit*>("n");
        n->clear();
        QTest::keyClicks(n, testo);
    }
    static void premi(QWidget* w, const char* nome) {
        auto* b = w->findChild<QAbstractButton*>(nome);
        QVERIFY2(b, nome);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    Eventi* schermo() const { return host_->instanceAs<Eventi>(ScreenId::Eventi); }
    toolkit::ScreenWindow* finestra() const { return host_->window(ScreenId::Eventi); }

    support::TestHost host_;
};

QTEST_MAIN(GraficoEventoTests)
#include "grafico_evento_tests.moc"
