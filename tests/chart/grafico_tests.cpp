// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Grafico" as the simulation screen will feed it: what it draws equals what it was given, the
// sum followed below is chosen by click and by key, the lower plot shows the band of 95 % and
// the last runs, and a screen reader and the clipboard get the same data.
#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "host/screenhost.h"
#include "screens/simulation/grafico.h"
#include "tests/chart/datisintetici.h"
#include "tests/chart/seriegrafico.h"
#include "toolkit/accessibility/accessibleroles.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/sentencetable.h"
#include "toolkit/widgets/typednumber.h"

using sintetici::ConteggiSomme;
using sintetici::CorsaSomme;

Q_DECLARE_METATYPE(sintetici::CorsaSomme)

namespace {

// The counts of the worked example of four throws, sums 7, 5, 9 and 7.
constexpr ConteggiSomme kQuattroLanci{0, 0, 0, 1, 0, 2, 0, 1, 0, 0, 0};

// The marks of the lower plot for frequencies off its top or its bottom.
QScatterSeries* fuoriScala(QWidget* finestra, bool sopra) {
    return qobject_cast<QScatterSeries*>(
        chart(finestra, "legge")
            ->series()
            .at(2 + toolkit::FrequencyChart::kRuns + (sopra ? 0 : 1)));
}

QValueAxis* asseFrequenze(QWidget* finestra, const char* vista) {
    return qobject_cast<QValueAxis*>(chart(finestra, vista)->axes(Qt::Vertical).at(0));
}

// The visible legend entries of a plot, by label.
QMap<QString, QLegendMarker*> legenda(QWidget* finestra, const char* vista) {
    QMap<QString, QLegendMarker*> voci;
    for (QLegendMarker* m : chart(finestra, vista)->legend()->markers()) {
        if (m->isVisible()) {
            voci.insert(m->label(), m);
        }
    }
    return voci;
}

// A run as the simulation screen sends it: an empty start, then its counts.
void esegui(simulation::Grafico& schermo, quint64 n, quint64 seme) {
    schermo.aggiorna({{}, 0, n, {}});
    schermo.aggiorna(datiSintetici(n, n, seme));
}

// The texts that Qt Charts actually drew in a plot: titles, legends and tick labels.
QStringList testiDisegnati(QWidget* finestra, const char* vista) {
    QStringList testi;
    auto* view = finestra->findChild<QChartView*>(QString::fromLatin1(vista));
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible()) {
            testi << t->toPlainText();
        }
    }
    return testi;
}

// How many labels the lower plot's vertical axis drew, whichever of its two is shown.
int etichetteVerticali(QWidget* finestra) {
    auto* view = finestra->findChild<QChartView*>(QStringLiteral("legge"));
    QChart* c = view->chart();
    int quante = 0;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(item);
        if (t && t->isVisible() && !t->toPlainText().isEmpty() &&
            t->sceneBoundingRect().right() <= c->plotArea().left() + 1 &&
            t->sceneBoundingRect().width() < t->sceneBoundingRect().height() * 6 &&
            t->rotation() == 0.0) {
            ++quante;
        }
    }
    return quante;
}

QAbstractButton* bottone(QWidget* finestra, const char* nome) {
    return finestra->findChild<QAbstractButton*>(QString::fromLatin1(nome));
}

CorsaSomme conPunti(const ConteggiSomme& conteggi, quint64 fatti, quint64 totali,
                    std::vector<sintetici::PuntoSomme> punti) {
    return {conteggi, fatti, totali, std::move(punti)};
}

// Counts of the sums 7 and 8 alone, for checkpoints.
ConteggiSomme setteEOtto(quint64 sette, quint64 otto) {
    ConteggiSomme c{};
    c[5] = sette;
    c[6] = otto;
    return c;
}

// The table a screen reader reads beside the chart: the one of its tables that is shown.
toolkit::SentenceTable* tabella(QWidget* finestra) {
    const auto tutte =
        finestra->findChildren<toolkit::SentenceTable*>(QStringLiteral("tabellaGrafico"));
    const auto mostrata =
        std::find_if(tutte.begin(), tutte.end(), [](QWidget* t) { return t->isVisible(); });
    return mostrata == tutte.end() ? nullptr : *mostrata;
}

// Its rows as a reader gets them, through the table's accessible interface.
QStringList righeLette(QWidget* finestra) {
    QStringList righe;
    toolkit::SentenceTable* t = tabella(finestra);
    QAccessibleInterface* a = t ? QAccessible::queryAccessibleInterface(t) : nullptr;
    if (!a || !a->tableInterface()) {
        return righe;
    }
    for (int r = 0; r < a->tableInterface()->rowCount(); ++r) {
        righe << a->tableInterface()->cellAt(r, 0)->text(QAccessible::Name);
    }
    return righe;
}

}  // namespace

class GraficoTests : public QObject {
    Q_OBJECT
    // The chart opens nothing, so its host needs no screens.
    host::ScreenHost host_{host::ScreenMakers{}};
    std::unique_ptr<simulation::Grafico> schermo_;
    std::unique_ptr<toolkit::ScreenWindow> finestra_;

    QWidget* apri(const engine::RisultatiLanci& dati = {}) {
        finestra_.reset(schermo_->build());
        schermo_->aggiorna(dati);
        finestra_->showDesigned();
        if (!QTest::qWaitForWindowExposed(finestra_.get())) {
            return nullptr;
        }
        return finestra_.get();
    }

    // The window follows `zoom`, `passi` steps in.
    void ingrandisci(toolkit::Zoom& zoom, int passi) {
        for (int p = 0; p < passi; ++p) {
            zoom.zoomIn();
        }
        finestra_->setZoom(&zoom);
    }

  private slots:
    void initTestCase() {
        toolkit::installFontStandIns();
        toolkit::installAccessibleRoles();
    }
    void init() { schermo_ = std::make_unique<simulation::Grafico>(host_); }
    void cleanup() {
        finestra_.reset();
        schermo_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The session's zoom reaches the texts Qt Charts draws, as it does every designed font.
    void textsFollowTheZoom() {
        QWidget* finestra = apri();
        QVERIFY(finestra);
        const int titolo = chart(finestra, "frequenze")->titleFont().pixelSize();
        const int tacche = chart(finestra, "legge")->axes().at(0)->labelsFont().pixelSize();
        QVERIFY(titolo > 0 && tacche > 0);
        toolkit::Zoom zoom;
        for (int passo = 0; passo < 4; ++passo) {
            zoom.zoomIn();
        }
        finestra_->setZoom(&zoom);
        QTRY_COMPARE(finestra_->scale(), 2.0);
        QCOMPARE(chart(finestra, "frequenze")->titleFont().pixelSize(), 2 * titolo);
        QCOMPARE(chart(finestra, "legge")->axes().at(0)->labelsFont().pixelSize(), 2 * tacche);
        finestra_->setZoom(nullptr);
    }

    // A normal window of 11880 x 7800 twips in the simulation screen's pink, the chart first in
    // the focus order so that the keys choose a sum at once.
    void opensAsDesigned() {
        QWidget* finestra = apri();
        QVERIFY(finestra);
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Grafico"));
        QVERIFY(!finestra->isMaximized());
        QCOMPARE(finestra->size(), QSize(792, 520));
        QCOMPARE(finestra->palette().color(QPalette::Window), QColor(255, 192, 192));
        QCOMPARE(chart(finestra, "frequenze")->backgroundBrush().color(), QColor(255, 192, 192));
        QCOMPARE(QApplication::focusWidget(), vistaGrafico(finestra));
        QCOMPARE(bottone(finestra, "copia")->text(), QStringLiteral("COPIA"));
        QCOMPARE(bottone(finestra, "chiudi")->text(), QStringLiteral("CHIUDI"));
        QCOMPARE(bottone(finestra, "cancella")->text(), QStringLiteral("CANCELLA LE PROVE"));
        for (const char* nome : {"cancella", "copia", "chiudi"}) {
            const QRect b = bottone(finestra, nome)->geometry();
            QVERIFY(finestra->rect().contains(b));
            QVERIFY(!vistaGrafico(finestra)->geometry().intersects(b));
        }
    }

    void barsAndMarkersAreTheData_data() {
        QTest::addColumn<CorsaSomme>("dati");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("four throws")
            << conPunti(kQuattroLanci, 4, 4, {}) << QStringLiteral("4 lanci su 4");
        QTest::newRow("n = 50") << datiSintetici(50, 50) << QStringLiteral("50 lanci su 50");
        QTest::newRow("a million") << datiSintetici(1'000'000, 1'000'000)
                                   << QStringLiteral("1.000.000 lanci su 1.000.000");
        QTest::newRow("during a run of 10^10")
            << datiSintetici(2'500'000'000, 10'000'000'000)
            << QStringLiteral("2.500.000.000 lanci su 10.000.000.000");
    }

    // Each bar is its sum's count over the throws done; each marker its probability, at the bar.
    void barsAndMarkersAreTheData() {
        QFETCH(CorsaSomme, dati);
        QFETCH(QString, titolo);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        QCOMPARE(chart(finestra, "frequenze")->title(), titolo);
        QCOMPARE(barre(finestra).size(), 2);
        QLineSeries* marcatori = linea(finestra, "frequenze", 1);
        QCOMPARE(marcatori->name(), QStringLiteral("probabilità teorica"));
        QCOMPARE(marcatori->count(), 11);
        double somma = 0.0;
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(barra(finestra, i),
                     double(dati.conteggi[std::size_t(i)]) / double(dati.lanciFatti));
            somma += barra(finestra, i);
            const int s = i + 2;
            QCOMPARE(marcatori->at(i), QPointF(i, (6 - std::abs(s - 7)) / 36.0));
        }
        QCOMPARE(somma, 1.0);
        QVERIFY(marcatori->pointsVisible());
    }

    // What Qt Charts drew: the legend, the Italian axis titles, ticks with a decimal comma and
    // throws grouped by points.
    void drawnTextsAreItalian() {
        QWidget* finestra = apri(datiSintetici(10'000, 10'000));
        QVERIFY(finestra);
        QStringList barre;
        QTRY_VERIFY((barre = testiDisegnati(finestra, "frequenze")).contains("0,10"));
        for (const char* atteso :
             {"frequenza relativa", "probabilità teorica", "somma dei due dadi", "0,00", "0,05",
              "0,15", "2", "7", "12", "10.000 lanci su 10.000"}) {
            QVERIFY2(barre.contains(QString::fromUtf8(atteso)), atteso);
        }
        QVERIFY(!barre.contains("0.10"));
        QStringList legge;
        QTRY_VERIFY((legge = testiDisegnati(finestra, "legge")).contains("frequenza del 7"));
        for (const char* atteso :
             {"1", "10", "100", "1.000", "10.000", "numero di lanci", "frequenza del 7",
              "probabilità teorica", "95 % delle prove", "prova 1: 10.000 lanci"}) {
            QVERIFY2(legge.contains(QString::fromUtf8(atteso)), atteso);
        }
    }

    void lineFollowsTheCheckpoints_data() {
        QTest::addColumn<int>("somma");
        QTest::addColumn<quint64>("fatti");
        QTest::addColumn<quint64>("totali");
        QTest::addColumn<double>("base");
        QTest::newRow("sum 7, 73 of 100") << 7 << quint64(73) << quint64(100) << 10.0;
        QTest::newRow("sum 12, last checkpoint is the last throw")
            << 12 << quint64(50) << quint64(50) << 10.0;
        QTest::newRow("sum 2, 10^9")
            << 2 << quint64(1'000'000'000) << quint64(1'000'000'000) << 100.0;
        QTest::newRow("sum 9, 10^12 of 9 * 10^15")
            << 9 << quint64(1'000'000'000'000) << quint64(9'000'000'000'000'000) << 1e4;
        QTest::newRow("sum 4, 10^12")
            << 4 << quint64(1'000'000'000'000) << quint64(1'000'000'000'000) << 1e4;
    }

    // One point per checkpoint and one for the throws done, from 1 to n on a log axis, beside
    // the probability as a line across it; every point from the tenth on inside the plot, and
    // every one outside it marked at the edge it leaves by.
    void lineFollowsTheCheckpoints() {
        QFETCH(int, somma);
        QFETCH(quint64, fatti);
        QFETCH(quint64, totali);
        QFETCH(double, base);
        const CorsaSomme dati = datiSintetici(fatti, totali);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        grafico(finestra)->choose(somma);
        const std::size_t i = std::size_t(somma - 2);
        QList<QPointF> attesi;
        for (const sintetici::PuntoSomme& p : dati.punti) {
            attesi << QPointF(double(p.lanci), double(p.conteggi[i]) / double(p.lanci));
        }
        QCOMPARE(attesi.last().x(), double(fatti));
        QCOMPARE(corse(finestra).size(), 1);
        QCOMPARE(corse(finestra).at(0)->points(), attesi);
        const double p = (6 - std::abs(somma - 7)) / 36.0;
        QCOMPARE(teoria(finestra)->points(), (QList<QPointF>{{1.0, p}, {double(totali), p}}));
        auto* asse =
            qobject_cast<QLogValueAxis*>(chart(finestra, "legge")->axes(Qt::Horizontal)[0]);
        QVERIFY(asse);
        QCOMPARE(asse->min(), 1.0);
        QCOMPARE(asse->max(), double(totali));
        QCOMPARE(asse->base(), base);
        QCOMPARE(chart(finestra, "legge")->title(),
                 QStringLiteral("legge dei grandi numeri: la somma %1").arg(somma));
        QValueAxis* frequenze = asseFrequenze(finestra, "legge");
        QList<QPointF> sopra;
        QList<QPointF> sotto;
        for (qsizetype k = 0; k < attesi.size(); ++k) {
            const QPointF& punto = attesi[k];
            if (k >= 9) {
                QVERIFY(punto.y() >= frequenze->min() && punto.y() <= frequenze->max());
            }
            if (punto.y() > frequenze->max()) {
                sopra << QPointF(punto.x(), frequenze->max());
            } else if (punto.y() < frequenze->min()) {
                sotto << QPointF(punto.x(), frequenze->min());
            }
        }
        QCOMPARE(fuoriScala(finestra, true)->points(), sopra);
        QCOMPARE(fuoriScala(finestra, false)->points(), sotto);
    }

    // During a run the last point is the throws done, after the last checkpoint passed.
    void liveRunEndsAtTheThrowsDone() {
        ConteggiSomme dopo10{0, 1, 1, 2, 1, 3, 1, 1, 0, 0, 0};
        ConteggiSomme ora{1, 2, 2, 3, 2, 4, 2, 1, 0, 0, 0};
        QWidget* finestra = apri(conPunti(ora, 17, 1000, {{10, dopo10}}));
        QVERIFY(finestra);
        QCOMPARE(corse(finestra).at(0)->points(),
                 (QList<QPointF>{{10.0, 0.3}, {17.0, 4.0 / 17.0}}));
        QCOMPARE(chart(finestra, "frequenze")->title(), QStringLiteral("17 lanci su 1.000"));
    }

    void chooseByClickOnABar_data() {
        QTest::addColumn<int>("somma");
        QTest::addColumn<bool>("tocco");
        QTest::newRow("click 4") << 4 << false;
        QTest::newRow("click 12") << 12 << false;
        QTest::newRow("click 2") << 2 << false;
        QTest::newRow("tap 9") << 9 << true;
    }

    void chooseByClickOnABar() {
        QFETCH(int, somma);
        QFETCH(bool, tocco);
        QWidget* finestra = apri(datiSintetici(10'000, 10'000));
        QVERIFY(finestra);
        auto* vista = finestra->findChild<QChartView*>(QStringLiteral("frequenze"));
        const int i = somma - 2;
        QTRY_VERIFY(vista->chart()->plotArea().height() > 50);
        const QPointF centro = vista->chart()->mapToPosition(QPointF(i, barra(finestra, i) / 2),
                                                             vista->chart()->series().at(0));
        bottone(finestra, "chiudi")->setFocus();
        const QPoint punto = vista->mapFromScene(centro);
        if (tocco) {
            static QPointingDevice* schermoTattile = QTest::createTouchDevice();
            QTest::touchEvent(finestra, schermoTattile).press(0, punto, vista->viewport());
            QTest::touchEvent(finestra, schermoTattile).release(0, punto, vista->viewport());
        } else {
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
        }
        QCOMPARE(grafico(finestra)->chosen(), somma);
        // The click gives the chart the focus, so that the keys go on from there.
        QCOMPARE(QApplication::focusWidget(), vistaGrafico(finestra));
        QCOMPARE(asseFrequenze(finestra, "legge")->titleText(),
                 QStringLiteral("frequenza del %1").arg(somma));
        QCOMPARE(corse(finestra).at(0)->points().last().y(), barra(finestra, i));
        // The chosen bar in its own set, the others without it.
        for (int j = 0; j < 11; ++j) {
            QCOMPARE(barre(finestra).at(1)->at(j) > 0, j == i);
            QCOMPARE(barre(finestra).at(0)->at(j) > 0, j != i);
        }
    }

    void chooseByKey_data() {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<int>("somma");
        // From 7. "~" waits longer than the pause that ends a number.
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("0 for 10") << "0" << 10;
        QTest::newRow("1 alone waits") << "1" << 7;
        QTest::newRow("1 then 2 for 12") << "1 2" << 12;
        QTest::newRow("1 then 1 for 11") << "1 1" << 11;
        QTest::newRow("1 then 0 for 10") << "1 0" << 10;
        QTest::newRow("1 then 5 for 5") << "1 5" << 5;
        QTest::newRow("1, a pause, 2") << "1 ~ 2" << 2;
        QTest::newRow("an arrow ends the 1") << "1 Right 2" << 2;
        QTest::newRow("End for 12") << "End" << 12;
        QTest::newRow("Home for 2") << "Home" << 2;
        QTest::newRow("Right from 7") << "Right" << 8;
        QTest::newRow("Left from 7") << "Left" << 6;
        QTest::newRow("a letter changes nothing") << "A" << 7;
    }

    void chooseByKey() {
        QFETCH(QString, tasti);
        QFETCH(int, somma);
        QWidget* finestra = apri(datiSintetici(1000, 1000));
        QVERIFY(finestra);
        QCOMPARE(grafico(finestra)->chosen(), 7);
        int attesa = -1;
        for (const QString& tasto : tasti.split(u' ')) {
            if (tasto == u'~') {
                attesa = int(toolkit::TypedNumber::kPause.count()) + 200;
                continue;
            }
            QTest::keyClick(vistaGrafico(finestra), QKeySequence(tasto)[0].key(), Qt::NoModifier,
                            attesa);
            attesa = -1;
        }
        QCOMPARE(grafico(finestra)->chosen(), somma);
        QCOMPARE(chart(finestra, "legge")->title(),
                 QStringLiteral("legge dei grandi numeri: la somma %1").arg(somma));
    }

    // The ends stay where they are, and a digit with Ctrl is not a choice.
    void keysStopAtTheEnds() {
        QWidget* finestra = apri(datiSintetici(1000, 1000));
        QVERIFY(finestra);
        QWidget* v = vistaGrafico(finestra);
        toolkit::FrequencyChart* g = grafico(finestra);
        QTest::keyClick(v, Qt::Key_End);
        QTest::keyClick(v, Qt::Key_Right);
        QCOMPARE(g->chosen(), 12);
        QTest::keyClick(v, Qt::Key_2);
        QTest::keyClick(v, Qt::Key_Left);
        QCOMPARE(g->chosen(), 2);
        QTest::keyClick(v, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(g->chosen(), 2);
    }

    // Before the first throw and after svuota: no bars, the triangle still there; the line of the
    // run before stays as a trial until "CANCELLA LE PROVE".
    void emptyState() {
        QWidget* finestra = apri();
        QVERIFY(finestra);
        const auto vuoto = [finestra] {
            QCOMPARE(chart(finestra, "frequenze")->title(), QStringLiteral("nessun lancio"));
            for (int i = 0; i < 11; ++i) {
                QCOMPARE(barra(finestra, i), 0.0);
            }
            QCOMPARE(linea(finestra, "frequenze", 1)->count(), 11);
            QCOMPARE(teoria(finestra)->count(), 2);
        };
        vuoto();
        QVERIFY(corse(finestra).isEmpty());
        schermo_->aggiorna(datiSintetici(500, 500));
        QCOMPARE(barra(finestra, 5), double(conteggiSintetici(500)[5]) / 500.0);
        schermo_->svuota();
        vuoto();
        QCOMPARE(schermo_->risultati().lanciFatti, quint64(0));
        QCOMPARE(corse(finestra).size(), 1);
        QCOMPARE(corse(finestra).at(0)->points().last(),
                 QPointF(500, double(conteggiSintetici(500)[5]) / 500.0));
        QTest::mouseClick(bottone(finestra, "cancella"), Qt::LeftButton);
        QVERIFY(corse(finestra).isEmpty());
        QVERIFY(schermo_->prove().empty());
    }

    // Counts given while the window is closed are drawn when it opens again.
    void reopeningDrawsTheLatestCounts() {
        QVERIFY(apri(datiSintetici(50, 50)));
        finestra_.reset();
        schermo_->aggiorna(conPunti(kQuattroLanci, 4, 4, {}));
        QWidget* finestra = apri(schermo_->risultati());
        QVERIFY(finestra);
        QCOMPARE(chart(finestra, "frequenze")->title(), QStringLiteral("4 lanci su 4"));
        QCOMPARE(barra(finestra, 5), 0.5);
    }

    void accessibleDescription_data() {
        QTest::addColumn<CorsaSomme>("dati");
        QTest::addColumn<QStringList>("righe");  // index in the description, then the line
        ConteggiSomme conteggi{2771,  5559,  8330, 11103, 13883, 16671,
                               13886, 11111, 8339, 5565,  2782};
        QTest::newRow("100.000 throws")
            << conPunti(conteggi, 100'000, 100'000, {{10, {0, 1, 1, 2, 1, 3, 1, 1, 0, 0, 0}}})
            << QStringList{
                   "0",
                   "100.000 lanci su 100.000",
                   "1",
                   "somma 2: frequenza relativa 2,8 per cento, probabilità teorica 2,8 per cento",
                   "6",
                   "somma 7: frequenza relativa 16,7 per cento, probabilità teorica 16,7 per cento",
                   "11",
                   "somma 12: frequenza relativa 2,8 per cento, probabilità teorica 2,8 per cento",
                   "12",
                   "somma 7 dopo 100.000 lanci: frequenza relativa 16,7 per cento",
                   "13",
                   "somma 7 dopo 100.000 lanci: scarto dalla probabilità 0 per mille, fascia del "
                   "95 per cento più o meno 2,3 per mille"};
        // 23/80 of the throws is 28,75 % exactly, which a double holds a hair below.
        ConteggiSomme pari{5'557'275, 0, 0, 0, 0, 28'750'000, 65'692'725, 0, 0, 0, 0};
        QTest::newRow("a tie, 10^8 throws")
            << conPunti(pari, 100'000'000, 100'000'000, {})
            << QStringList{
                   "1",
                   "somma 2: frequenza relativa 5,6 per cento, probabilità teorica 2,8 per cento",
                   "6",
                   "somma 7: frequenza relativa 28,8 per cento, probabilità teorica 16,7 per cento",
                   "12",
                   "somma 7 dopo 100.000.000 lanci: frequenza relativa 28,8 per cento",
                   "13",
                   "somma 7 dopo 100.000.000 lanci: scarto dalla probabilità più 120.833 per "
                   "milione, fascia del 95 per cento più o meno 73 per milione"};
        QTest::newRow("empty") << CorsaSomme{}
                               << QStringList{"0",  "nessun lancio",
                                              "6",  "somma 7: probabilità teorica 16,7 per cento",
                                              "11", "somma 12: probabilità teorica 2,8 per cento"};
    }

    // A screen reader asks for the chart's whole description: every sum's frequency beside its
    // probability, then the last point of the line.
    void accessibleDescription() {
        QFETCH(CorsaSomme, dati);
        QFETCH(QStringList, righe);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(vistaGrafico(finestra));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Chart);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("grafico delle frequenze"));
        const QStringList descrizione = grafico(finestra)->description().split('\n');
        QCOMPARE(descrizione.size(), dati.lanciFatti ? 14 : 12);
        for (int k = 0; k < righe.size(); k += 2) {
            QCOMPARE(descrizione.at(righe[k].toInt()), righe[k + 1]);
        }
    }

    // The line's point follows the chosen sum in the description too.
    void descriptionFollowsTheChosenSum() {
        QWidget* finestra = apri(conPunti(kQuattroLanci, 4, 4, {}));
        QVERIFY(finestra);
        QTest::keyClick(vistaGrafico(finestra), Qt::Key_5);
        const QStringList righe = grafico(finestra)->description().split('\n');
        QCOMPARE(righe.at(righe.size() - 2),
                 QStringLiteral("somma 5 dopo 4 lanci: frequenza relativa 25 per cento"));
        QCOMPARE(righe.last(), QStringLiteral("somma 5 dopo 4 lanci: scarto dalla probabilità più "
                                              "13,9 per cento, fascia del 95 per cento più o meno "
                                              "30,8 per cento"));
    }

    void summaryFirst_data() {
        QTest::addColumn<CorsaSomme>("dati");
        QTest::addColumn<QString>("tasto");
        QTest::addColumn<QString>("detta");
        ConteggiSomme vicini{28, 56, 83, 111, 139, 167, 139, 111, 83, 56, 27};
        ConteggiSomme lontani{28, 56, 83, 111, 139, 217, 139, 111, 83, 56, 27};
        QTest::newRow("inside the band")
            << conPunti(vicini, 1000, 1000, {}) << ""
            << "1.000 lanci, somma 7: 16,7 per cento, in teoria 16,7 per cento, dentro la fascia "
               "del 95 per cento delle prove. Invio: tutti i dati del grafico.";
        QTest::newRow("outside the band")
            << conPunti(lontani, 1050, 1050, {}) << ""
            << "1.050 lanci, somma 7: 20,7 per cento, in teoria 16,7 per cento, fuori dalla "
               "fascia del 95 per cento delle prove. Invio: tutti i dati del grafico.";
        QTest::newRow("follows the chosen sum")
            << conPunti(lontani, 1050, 1050, {}) << "1 2"
            << "1.050 lanci, somma 12: 2,6 per cento, in teoria 2,8 per cento, dentro la fascia "
               "del 95 per cento delle prove. Invio: tutti i dati del grafico.";
        QTest::newRow("no throw yet")
            << CorsaSomme{} << ""
            << "nessun lancio, somma 7: in teoria 16,7 per cento. Invio: tutti i dati del "
               "grafico.";
    }

    // What a reader hears first of the chart is one sentence: the throws, the chosen sum beside
    // its probability and its band; the rest waits to be asked for.
    void summaryFirst() {
        QFETCH(CorsaSomme, dati);
        QFETCH(QString, tasto);
        QFETCH(QString, detta);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        for (const QString& t : tasto.split(u' ', Qt::SkipEmptyParts)) {
            QTest::keyClick(vistaGrafico(finestra), QKeySequence(t)[0].key());
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(vistaGrafico(finestra));
        QCOMPARE(a->text(QAccessible::Description), detta);
    }

    // Enter asks for the whole description, which comes as one announcement, its lines one
    // sentence after another; the chosen sum stays as it was.
    void enterSaysTheWholeDescription() {
        QWidget* finestra = apri(conPunti(kQuattroLanci, 4, 4, {}));
        QVERIFY(finestra);
        QTest::keyClick(vistaGrafico(finestra), Qt::Key_Return);
        QTRY_VERIFY(toolkit::announcementOf(finestra));
        const QString detta = toolkit::announcementOf(finestra)->accessibleName();
        QVERIFY2(detta.startsWith(QStringLiteral("4 lanci su 4. somma 2: frequenza relativa ")),
                 qPrintable(detta));
        QVERIFY2(detta.endsWith(QStringLiteral(
                     ". somma 7 dopo 4 lanci: frequenza relativa 50 per cento. somma 7 dopo 4 "
                     "lanci: scarto dalla probabilità più 33,3 per cento, fascia del 95 per cento "
                     "più o meno 36,5 per cento")),
                 qPrintable(detta));
        QCOMPARE(detta.count(QStringLiteral(". ")), 13);
        QCOMPARE(grafico(finestra)->chosen(), 7);
    }

    void copyToTheClipboard_data() {
        QTest::addColumn<bool>("conTasti");
        QTest::newRow("COPIA") << false;
        QTest::newRow("Ctrl + C") << true;
    }

    // Both plots on white, under a title of what they show: throws in the Italian grouping, the
    // chosen sum, today's date. Nothing of the window's pink, so that it prints without waste.
    void copyToTheClipboard() {
        QFETCH(bool, conTasti);
        QGuiApplication::clipboard()->clear();
        QWidget* finestra = apri(datiSintetici(1'000'000, 1'000'000));
        QVERIFY(finestra);
        QVERIFY(QTest::qWaitForWindowActive(finestra));
        if (conTasti) {
            bottone(finestra, "chiudi")->setFocus();
            QTest::keySequence(finestra, QKeySequence::Copy);
        } else {
            QTest::mouseClick(bottone(finestra, "copia"), Qt::LeftButton);
        }
        const QImage immagine = QGuiApplication::clipboard()->image();
        QVERIFY(!immagine.isNull());
        const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(immagine.text(QStringLiteral("Title")),
                 QStringLiteral("Lancio di due dadi: 1.000.000 lanci, somma 7, %1").arg(oggi));
        const QSize grafico =
            vistaGrafico(finestra)->size() * vistaGrafico(finestra)->devicePixelRatio();
        QCOMPARE(immagine.width(), grafico.width());
        QVERIFY(immagine.height() > grafico.height());
        const int titolo = immagine.height() - grafico.height();
        bool barra = false;
        bool scelta = false;
        bool scrittaNelTitolo = false;
        for (int y = 0; y < immagine.height(); ++y) {
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                QVERIFY2(c != QColor(255, 192, 192),
                         qPrintable(QStringLiteral("pink at %1, %2").arg(x).arg(y)));
                barra |= c == QColor(208, 96, 112);
                scelta |= c == QColor(112, 16, 40);
                scrittaNelTitolo |= y < titolo && c.lightness() < 64;
            }
        }
        QCOMPARE(immagine.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(immagine.pixelColor(immagine.width() - 1, immagine.height() - 1),
                 QColor(Qt::white));
        QVERIFY(barra);
        QVERIFY(scelta);
        QVERIFY(scrittaNelTitolo);
        // The window itself keeps its pink.
        QCOMPARE(chart(finestra, "frequenze")->backgroundBrush().color(), QColor(255, 192, 192));
    }

    // Beside the picture, the data as a spreadsheet pastes it, at seven places rounded half up
    // from the exact fractions: 5557275 / 10^8 is 0,05557275, a tie.
    void copiedTextIsExact() {
        QGuiApplication::clipboard()->clear();
        ConteggiSomme pari{5'557'275, 0, 0, 0, 0, 28'750'000, 65'692'725, 0, 0, 0, 0};
        QWidget* finestra = apri(conPunti(pari, 100'000'000, 100'000'000, {}));
        QVERIFY(finestra);
        QTest::mouseClick(bottone(finestra, "copia"), Qt::LeftButton);
        const QStringList righe = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(righe.value(0),
                 QStringLiteral("somma\tvolte\tfrequenza relativa\tprobabilità teorica"));
        QCOMPARE(righe.value(1), QStringLiteral("2\t5557275\t0,0555728\t0,0277778"));
        QCOMPARE(righe.value(3), QStringLiteral("4\t0\t0,0000000\t0,0833333"));
        QCOMPARE(righe.value(6), QStringLiteral("7\t28750000\t0,2875000\t0,1666667"));
        QCOMPARE(righe.value(7), QStringLiteral("8\t65692725\t0,6569273\t0,1388889"));
    }

    // A page or a file gets as many more pixels as it asks for, drawn again rather than stretched.
    void printableAtTwiceTheSize() {
        QWidget* finestra = apri(datiSintetici(1000, 1000));
        QVERIFY(finestra);
        const QImage una = grafico(finestra)->printable(1.0);
        const QImage due = grafico(finestra)->printable(2.0);
        QCOMPARE(due.size(), una.size() * 2);
        QVERIFY(due != una.scaled(due.size()));
        QCOMPARE(grafico(finestra)->printable(1.0), una);
    }

    void bandAtEveryCheckpoint_data() {
        QTest::addColumn<int>("somma");
        QTest::addColumn<quint64>("n");
        QTest::newRow("sum 7, 10^6") << 7 << quint64(1'000'000);
        QTest::newRow("sum 2, 1000") << 2 << quint64(1000);
        QTest::newRow("sum 12, 10^12") << 12 << quint64(1'000'000'000'000);
    }

    // Around p, the band where 95 % of runs lie after k throws: p ± 1,96 √(p (1 − p) / k), cut at
    // 0 and 1, exact at every checkpoint of the line and across the whole axis.
    void bandAtEveryCheckpoint() {
        QFETCH(int, somma);
        QFETCH(quint64, n);
        const CorsaSomme dati = datiSintetici(n, n);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        grafico(finestra)->choose(somma);
        const double p = (6 - std::abs(somma - 7)) / 36.0;
        const QList<QPointF> sopra = fascia(finestra)->upperSeries()->points();
        const QList<QPointF> sotto = fascia(finestra)->lowerSeries()->points();
        QCOMPARE(sopra.size(), sotto.size());
        QCOMPARE(sopra.first().x(), 1.0);
        QCOMPARE(sopra.last().x(), double(n));
        QMap<double, std::pair<double, double>> banda;
        for (qsizetype i = 0; i < sopra.size(); ++i) {
            QCOMPARE(sotto[i].x(), sopra[i].x());
            banda.insert(sopra[i].x(), {sotto[i].y(), sopra[i].y()});
        }
        for (const sintetici::PuntoSomme& punto : dati.punti) {
            const double k = double(punto.lanci);
            QVERIFY2(banda.contains(k), qPrintable(QString::number(k)));
            const double meta = 1.96 * std::sqrt(p * (1 - p) / k);
            QCOMPARE(banda[k].second, std::min(1.0, p + meta));
            QCOMPARE(banda[k].first, std::max(0.0, p - meta));
        }
        // Ten to a decade or more, so that the band is a curve on the log axis.
        QVERIFY(sopra.size() >= 10 * std::log10(double(n)));
        QVERIFY(legenda(finestra, "legge").contains(QStringLiteral("95 % delle prove")));
    }

    // Every checkpoint the run recorded is a point of its line: ten to each decade, or more.
    void tenPointsADecade() {
        const quint64 n = 10'000'000;
        QWidget* finestra = apri(datiSintetici(n, n));
        QVERIFY(finestra);
        const QList<QPointF> punti = corse(finestra).at(0)->points();
        for (double decade = 1; decade < double(n); decade *= 10) {
            const auto dentro = std::count_if(punti.begin(), punti.end(), [decade](QPointF q) {
                return q.x() >= decade && q.x() <= decade * 10;
            });
            QVERIFY2(dentro >= 10, qPrintable(QString::number(decade)));
        }
    }

    void linesOfTheLastRuns_data() {
        QTest::addColumn<int>("corseFatte");
        QTest::addColumn<int>("lineeAttese");
        QTest::newRow("one run") << 1 << 1;
        QTest::newRow("a second run") << 2 << 2;
        QTest::newRow("five runs") << 5 << 5;
        QTest::newRow("a sixth run") << 6 << 5;
        QTest::newRow("nine runs") << 9 << 5;
    }

    // Each run leaves its line, in its own colour and under its own number and n, the newest
    // last; five at most. "CANCELLA LE PROVE" leaves the current run alone.
    void linesOfTheLastRuns() {
        QFETCH(int, corseFatte);
        QFETCH(int, lineeAttese);
        QWidget* finestra = apri();
        QVERIFY(finestra);
        std::vector<quint64> enne;
        for (int r = 0; r < corseFatte; ++r) {
            enne.push_back(quint64(1000) << r);
            esegui(*schermo_, enne.back(), quint64(r));
        }
        const QList<QLineSeries*> linee = corse(finestra);
        QCOMPARE(linee.size(), lineeAttese);
        QSet<QRgb> colori;
        const QLocale locale;
        for (int l = 0; l < lineeAttese; ++l) {
            const quint64 n = enne[std::size_t(corseFatte - lineeAttese + l)];
            const int numero = corseFatte - lineeAttese + l + 1;
            QCOMPARE(linee[l]->name(),
                     QStringLiteral("prova %1: %2 lanci").arg(numero).arg(locale.toString(n)));
            QCOMPARE(linee[l]->points().last().x(), double(n));
            QVERIFY(legenda(finestra, "legge").contains(linee[l]->name()));
            colori.insert(linee[l]->pen().color().rgb());
        }
        QCOMPARE(colori.size(), lineeAttese);
        auto* asse =
            qobject_cast<QLogValueAxis*>(chart(finestra, "legge")->axes(Qt::Horizontal)[0]);
        QCOMPARE(asse->max(), double(*std::max_element(enne.begin(), enne.end())));

        QTest::mouseClick(bottone(finestra, "cancella"), Qt::LeftButton);
        QCOMPARE(corse(finestra).size(), 1);
        QCOMPARE(corse(finestra).at(0)->points().last().x(), double(enne.back()));
        QCOMPARE(legenda(finestra, "legge")
                     .count(QStringLiteral("prova %1: %2 lanci")
                                .arg(corseFatte)
                                .arg(locale.toString(enne.back()))),
                 1);
    }

    // "CANCELLA LE PROVE" says how many lines it took away, of those drawn, and whether the last
    // run's stays.
    void cancellaSaysWhatItCleared_data() {
        QTest::addColumn<int>("fatte");
        QTest::addColumn<bool>("svuotato");
        QTest::addColumn<QString>("detto");
        QTest::newRow("no run") << 0 << false << "Nessuna prova precedente da cancellare";
        QTest::newRow("the current run alone")
            << 1 << false
            << "Nessuna prova precedente da cancellare; resta quella dell'ultima simulazione";
        QTest::newRow("one before") << 1 << true << "Cancellata la linea della prova precedente";
        QTest::newRow("two before") << 3 << false
                                    << "Cancellate le linee di 2 prove precedenti; resta quella "
                                       "dell'ultima simulazione";
        QTest::newRow("more than drawn") << 8 << false
                                         << "Cancellate le linee di 4 prove precedenti; resta "
                                            "quella dell'ultima simulazione";
        QTest::newRow("all drawn, emptied")
            << 8 << true << "Cancellate le linee di 5 prove precedenti";
    }
    void cancellaSaysWhatItCleared() {
        QFETCH(int, fatte);
        QFETCH(bool, svuotato);
        QFETCH(QString, detto);
        QWidget* finestra = apri();
        QVERIFY(finestra);
        for (int r = 0; r < fatte; ++r) {
            esegui(*schermo_, 1000 + quint64(r), quint64(r));
        }
        if (svuotato) {
            schermo_->svuota();
        }
        QTest::mouseClick(bottone(finestra, "cancella"), Qt::LeftButton);
        QTRY_VERIFY(toolkit::announcementOf(finestra));
        QTRY_COMPARE(toolkit::announcementOf(finestra)->accessibleName(), detto);
        QCOMPARE(corse(finestra).size(), svuotato || fatte == 0 ? 0 : 1);
    }

    // Closed and opened again, the chart draws the same trials.
    void trialsOutliveTheWindow() {
        QVERIFY(apri());
        esegui(*schermo_, 1000, 1);
        esegui(*schermo_, 2000, 2);
        finestra_.reset();
        esegui(*schermo_, 3000, 3);
        QWidget* finestra = apri(schermo_->risultati());
        QVERIFY(finestra);
        QCOMPARE(corse(finestra).size(), 3);
    }

    void axisFollowsTheData_data() {
        QTest::addColumn<int>("somma");
        QTest::addColumn<quint64>("n");
        QTest::newRow("sum 7, 10^6") << 7 << quint64(1'000'000);
        QTest::newRow("sum 2, 10^4") << 2 << quint64(10'000);
        QTest::newRow("sum 11, 200") << 11 << quint64(200);
    }

    // From the tenth checkpoint on every point of every line lies inside the plot, and the axis
    // goes no further than a step beyond them and the probability; a wild early point above it is
    // marked at the top, one below at the bottom.
    void axisFollowsTheData() {
        QFETCH(int, somma);
        QFETCH(quint64, n);
        QWidget* finestra = apri();
        QVERIFY(finestra);
        esegui(*schermo_, n, 1);
        CorsaSomme dati = datiSintetici(n, n, 2);
        // The first throw gave the sum, the second did not: 1 and 0,5, far from any probability.
        dati.punti[0].conteggi = {};
        dati.punti[0].conteggi[std::size_t(somma - 2)] = 1;
        dati.punti[1].conteggi = {};
        dati.punti[1].conteggi[std::size_t(somma - 2)] = 1;
        dati.punti[1].conteggi[std::size_t(somma == 7 ? 0 : 5)] = 1;
        schermo_->aggiorna({{}, 0, n, {}});
        schermo_->aggiorna(dati);
        grafico(finestra)->choose(somma);
        const double p = (6 - std::abs(somma - 7)) / 36.0;
        QValueAxis* asse = asseFrequenze(finestra, "legge");
        double basso = p;
        double alto = p;
        for (QLineSeries* linea : corse(finestra)) {
            const QList<QPointF> punti = linea->points();
            for (qsizetype k = 9; k < punti.size(); ++k) {
                basso = std::min(basso, punti[k].y());
                alto = std::max(alto, punti[k].y());
            }
        }
        QVERIFY(asse->min() <= basso && asse->max() >= alto);
        const double margine = asse->tickInterval() + (alto - basso) * 0.1 + 1e-9;
        QVERIFY2(asse->max() - alto <= margine, qPrintable(QString::number(asse->max())));
        QVERIFY2(basso - asse->min() <= margine, qPrintable(QString::number(asse->min())));
        QVERIFY(asse->max() < 1.0);
        QVERIFY(fuoriScala(finestra, true)->points().contains(QPointF(1.0, asse->max())));
        QVERIFY(legenda(finestra, "legge").contains(QStringLiteral("fuori scala")));
        // The labels carry the decimals a step needs.
        const int decimali = asse->tickInterval() < 0.01 - 1e-12 ? 3 : 2;
        QCOMPARE(asse->labelFormat(), QStringLiteral("%.%1f").arg(decimali));
    }

    // The chosen sum's bar is darker and the legend says which it is.
    void chosenBarInTheLegend() {
        QWidget* finestra = apri(datiSintetici(10'000, 10'000));
        QVERIFY(finestra);
        for (int somma : {7, 4, 12}) {
            grafico(finestra)->choose(somma);
            const auto voci = legenda(finestra, "frequenze");
            QCOMPARE(voci.keys(), (QStringList{QStringLiteral("frequenza relativa"),
                                               QStringLiteral("probabilità teorica"),
                                               QStringLiteral("somma %1").arg(somma)}));
            QCOMPARE(voci.value(QStringLiteral("somma %1").arg(somma))->brush().color(),
                     QColor(112, 16, 40));
            QCOMPARE(voci.value(QStringLiteral("frequenza relativa"))->brush().color(),
                     QColor(208, 96, 112));
        }
    }

    // After another sum is chosen the plots are exactly those of a chart that chose it first:
    // not a pixel of the old line, bar or marks left.
    void aChangedChoiceLeavesNothing() {
        const CorsaSomme dati = datiSintetici(100'000, 100'000);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        grafico(finestra)->choose(7);
        QTest::qWait(0);
        grafico(finestra)->choose(3);
        grafico(finestra)->choose(10);

        simulation::Grafico altro(host_);
        std::unique_ptr<toolkit::ScreenWindow> pulita(altro.build());
        altro.aggiorna(dati);
        pulita->showDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(pulita.get()));
        grafico(pulita.get())->choose(10);
        QCOMPARE(pulita->size(), finestra->size());
        QTRY_COMPARE(grafico(finestra)->image(), grafico(pulita.get())->image());
    }

    void plotsShareTheirEdges_data() {
        QTest::addColumn<quint64>("n");
        QTest::addColumn<int>("prove");
        QTest::addColumn<int>("passi");  // zoom steps
        QTest::newRow("empty") << quint64(0) << 0 << 0;
        QTest::newRow("50") << quint64(50) << 0 << 0;
        QTest::newRow("10^12 after four runs") << quint64(1'000'000'000'000) << 4 << 0;
        QTest::newRow("10^6 at 200 %") << quint64(1'000'000) << 2 << 4;
    }

    // The two plot areas start at one left edge and end at one right edge, whatever the labels
    // and legends beside them.
    void plotsShareTheirEdges() {
        QFETCH(quint64, n);
        QFETCH(int, prove);
        QFETCH(int, passi);
        QWidget* finestra = apri();
        QVERIFY(finestra);
        toolkit::Zoom zoom;
        ingrandisci(zoom, passi);
        for (int p = 0; p < prove; ++p) {
            esegui(*schermo_, n / 10, quint64(p));
        }
        if (n > 0) {
            esegui(*schermo_, n, 9);
        }
        QWidget* vista = vistaGrafico(finestra);
        const auto area = [vista](const char* nome) {
            auto* v = vista->findChild<QChartView*>(QString::fromLatin1(nome));
            const QRectF a = v->chart()->plotArea();
            return QRectF(v->mapTo(vista, v->mapFromScene(a.topLeft())),
                          v->mapTo(vista, v->mapFromScene(a.bottomRight())));
        };
        QTRY_VERIFY(std::abs(area("frequenze").left() - area("legge").left()) <= 1.0 &&
                    std::abs(area("frequenze").right() - area("legge").right()) <= 1.0);
        QVERIFY(area("frequenze").width() > vista->width() / 2);
        finestra_->setZoom(nullptr);
    }

    // At 100 % every text of the chart is at least 12 points (16 pixels) and black.
    void textsLargeAndBlack() {
        QWidget* finestra = apri(datiSintetici(1000, 1000));
        QVERIFY(finestra);
        for (const char* vista : {"frequenze", "legge"}) {
            QChart* c = chart(finestra, vista);
            QVERIFY(c->titleFont().pixelSize() >= 16);
            QCOMPARE(c->titleBrush().color(), QColor(Qt::black));
            QVERIFY(c->legend()->font().pixelSize() >= 16);
            QCOMPARE(c->legend()->labelColor(), QColor(Qt::black));
            for (QAbstractAxis* asse : c->axes()) {
                QVERIFY(asse->labelsFont().pixelSize() >= 16);
                QVERIFY(asse->titleFont().pixelSize() >= 16);
                QCOMPARE(asse->labelsBrush().color(), QColor(Qt::black));
                QCOMPARE(asse->titleBrush().color(), QColor(Qt::black));
            }
        }
        for (const char* nome : {"cancella", "copia", "chiudi"}) {
            QVERIFY(bottone(finestra, nome)->font().pixelSize() >= 16);
        }
        // Large, yet whole: with five lines in the legend, or during the longest run, no text is
        // cut short.
        const auto interi = [finestra] {
            grafico(finestra)->image();
            for (const char* vista : {"frequenze", "legge"}) {
                for (const QString& testo : testiDisegnati(finestra, vista)) {
                    QVERIFY2(
                        !testo.endsWith(QStringLiteral("...")) && !testo.endsWith(QChar(0x2026)),
                        qPrintable(testo));
                }
            }
        };
        for (quint64 r = 0; r < 5; ++r) {
            esegui(*schermo_, 1'000'000'000'000 + r, r);
        }
        interi();
        for (const quint64 n : {quint64(1'000'000'000'000), quint64(9'000'000'000'000'000)}) {
            schermo_->aggiorna({{}, 0, n, {}});
            schermo_->cancellaProve();
            schermo_->aggiorna(datiSintetici(80'348'184'576, n));
            interi();
        }
    }

    void chartAsATable_data() {
        QTest::addColumn<CorsaSomme>("dati");
        QTest::addColumn<int>("tasto");  // pressed on the chart first, if any
        QTest::addColumn<int>("righe");
        QTest::addColumn<QStringList>("attese");  // a row's index, then what it says
        ConteggiSomme mille{28, 55, 83, 111, 139, 186, 139, 111, 83, 37, 28};
        const std::vector<sintetici::PuntoSomme> punti{{10, setteEOtto(3, 1)},
                                                       {20, setteEOtto(5, 2)},
                                                       {100, setteEOtto(19, 14)},
                                                       {1000, setteEOtto(186, 139)}};
        QTest::newRow("before the first throw")
            << CorsaSomme{} << 0 << 11
            << QStringList{"0", "somma 2: nessun lancio, in teoria 2,8 per cento", "5",
                           "somma 7: nessun lancio, in teoria 16,7 per cento"};
        QTest::newRow("four throws, no checkpoint yet")
            << conPunti(kQuattroLanci, 4, 4, {}) << 0 << 11
            << QStringList{"0",  "somma 2: 0 per cento, in teoria 2,8 per cento",
                           "3",  "somma 5: 25 per cento, in teoria 11,1 per cento",
                           "5",  "somma 7: 50 per cento, in teoria 16,7 per cento",
                           "10", "somma 12: 0 per cento, in teoria 2,8 per cento"};
        QTest::newRow("1000 throws, the bars and the sum 7 at each power of ten")
            << conPunti(mille, 1000, 1000, punti) << 0 << 14
            << QStringList{"5",
                           "somma 7: 18,6 per cento, in teoria 16,7 per cento",
                           "6",
                           "somma 8: 13,9 per cento, in teoria 13,9 per cento",
                           "11",
                           "somma 7 dopo 10 lanci: 30 per cento, scarto più 13,3 per cento, fascia "
                           "più o meno 23,1 per cento",
                           "12",
                           "somma 7 dopo 100 lanci: 19 per cento, scarto più 2,3 per cento, fascia "
                           "più o meno 7,3 per cento",
                           "13",
                           "somma 7 dopo 1000 lanci: 18,6 per cento, scarto più 1,9 per cento, "
                           "fascia più o meno 2,3 per cento"};
        QTest::newRow("Right chooses 8, whose checkpoints follow")
            << conPunti(mille, 1000, 1000, punti) << int(Qt::Key_Right) << 14
            << QStringList{"5",
                           "somma 7: 18,6 per cento, in teoria 16,7 per cento",
                           "11",
                           "somma 8 dopo 10 lanci: 10 per cento, scarto meno 3,9 per cento, fascia "
                           "più o meno 21,4 per cento",
                           "12",
                           "somma 8 dopo 100 lanci: 14 per cento, scarto più 0,1 per cento, fascia "
                           "più o meno 6,8 per cento",
                           "13",
                           "somma 8 dopo 1000 lanci: 13,9 per cento, scarto 0 per cento, fascia "
                           "più o meno 2,1 per cento"};
        QTest::newRow("a stopped run ends at its last throw")
            << conPunti(
                   setteEOtto(41, 30), 250, 1000,
                   {{10, setteEOtto(2, 1)}, {100, setteEOtto(17, 12)}, {200, setteEOtto(33, 25)}})
            << 0 << 14
            << QStringList{"11",
                           "somma 7 dopo 10 lanci: 20 per cento, scarto più 3,3 per cento, fascia "
                           "più o meno 23,1 per cento",
                           "12",
                           "somma 7 dopo 100 lanci: 17 per cento, scarto più 0,3 per cento, fascia "
                           "più o meno 7,3 per cento",
                           "13",
                           "somma 7 dopo 250 lanci: 16,4 per cento, scarto meno 0,3 per cento, "
                           "fascia più o meno 4,6 per cento"};
    }

    // Beside the chart, a table of one column a screen reader walks row by row: the eleven bars,
    // each with its probability, then the chosen sum at its checkpoints, every number as a voice
    // says it. It is in the window's accessible tree under its own name.
    void chartAsATable() {
        QFETCH(CorsaSomme, dati);
        QFETCH(int, tasto);
        QFETCH(int, righe);
        QFETCH(QStringList, attese);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        if (tasto) {
            QTest::keyClick(vistaGrafico(finestra), Qt::Key(tasto));
        }
        QVERIFY(tabella(finestra));
        for (int k = 0; k < attese.size(); k += 2) {
            QTRY_COMPARE(righeLette(finestra).value(attese[k].toInt()), attese[k + 1]);
        }
        QCOMPARE(righeLette(finestra).size(), righe);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tabella(finestra));
        QCOMPARE(a->role(), QAccessible::Table);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("il grafico in tabella"));
        QCOMPARE(a->tableInterface()->columnCount(), 1);
        QVERIFY(QAccessible::queryAccessibleInterface(finestra)->indexOfChild(a) >= 0);
    }

    // One Tab stop after the chart: the arrows walk its rows, Home and End go to its ends, and
    // the next Tab goes on to the buttons.
    void tableIsWalkedByKeys() {
        QWidget* finestra = apri(datiSintetici(1000, 1000));
        QVERIFY(finestra);
        vistaGrafico(finestra)->setFocus();
        toolkit::SentenceTable* t = tabella(finestra);
        QVERIFY(t);
        const auto tasto = [finestra](Qt::Key k) { QTest::keyClick(finestra->focusWidget(), k); };
        tasto(Qt::Key_Tab);
        QCOMPARE(finestra->focusWidget(), t->row(0));
        tasto(Qt::Key_Down);
        QCOMPARE(finestra->focusWidget(), t->row(1));
        tasto(Qt::Key_End);
        QCOMPARE(finestra->focusWidget(), t->row(t->rowCount() - 1));
        QVERIFY(t->row(t->rowCount() - 1)->sentence().startsWith("somma 7 dopo 1000 lanci: "));
        tasto(Qt::Key_Up);
        QVERIFY(t->row(t->rowCount() - 2)->sentence().startsWith("somma 7 dopo 100 lanci: "));
        tasto(Qt::Key_Tab);
        QCOMPARE(finestra->focusWidget(), bottone(finestra, "scarto"));
        tasto(Qt::Key_Tab);
        QCOMPARE(finestra->focusWidget(), bottone(finestra, "cancella"));
        tasto(Qt::Key_Backtab);
        tasto(Qt::Key_Backtab);
        QCOMPARE(finestra->focusWidget(), t->row(t->rowCount() - 2));
    }

    // Each row lies over the chart, below the one before it, so that flat review reads one a
    // line; and the table draws nothing: the window looks the same without it.
    void tableDrawsNothingOverTheChart() {
        QWidget* finestra = apri(datiSintetici(1000, 1000));
        QVERIFY(finestra);
        toolkit::SentenceTable* t = tabella(finestra);
        QVERIFY(t);
        const QRect sopra = vistaGrafico(finestra)->geometry();
        int fondo = sopra.top();
        for (int r = 0; r < t->rowCount(); ++r) {
            const QRect riga = t->row(r)->geometry();
            QVERIFY2(
                sopra.contains(riga) && riga.top() >= fondo && riga.height() > 0,
                qPrintable(
                    QStringLiteral("row %1 at %2,%3").arg(r).arg(riga.top()).arg(riga.bottom())));
            fondo = riga.bottom() + 1;
        }
        const QImage con = finestra->grab().toImage();
        t->hide();
        for (int r = 0; r < t->rowCount(); ++r) {
            t->row(r)->hide();
        }
        QCOMPARE(finestra->grab().toImage(), con);
    }

    // A run that reaches another power of ten gets a row more; the focus stays on the row it was
    // on, and one table is shown.
    void tableGrowsWithTheRun() {
        QWidget* finestra = apri(datiSintetici(50, 1000));
        QVERIFY(finestra);
        toolkit::SentenceTable* prima = tabella(finestra);
        QVERIFY(prima);
        QCOMPARE(prima->rowCount(), 13);  // the checkpoints at 10 and 50 throws
        prima->moveTo(12);
        QCOMPARE(finestra->focusWidget(), prima->row(12));
        schermo_->aggiorna(datiSintetici(200, 1000), true);
        toolkit::SentenceTable* dopo = tabella(finestra);
        QVERIFY(dopo && dopo != prima);
        QCOMPARE(dopo->rowCount(), 14);
        QVERIFY(!prima->isVisible() && !prima->row(12)->isVisible());
        const auto fatte = finestra->findChildren<toolkit::SentenceTable*>().size();
        QCOMPARE(finestra->focusWidget(), dopo->row(12));
        QVERIFY(dopo->row(12)->sentence().startsWith("somma 7 dopo 100 lanci: "));
        // Back to as many checkpoints as before: the first table again, made once.
        schermo_->aggiorna(datiSintetici(0, 1000));
        schermo_->aggiorna(datiSintetici(60, 1000));
        QCOMPARE(tabella(finestra), prima);
        QCOMPARE(finestra->findChildren<toolkit::SentenceTable*>().size(), fatte);
    }

    void switchToTheGap_data() {
        QTest::addColumn<quint64>("n");
        QTest::addColumn<bool>("perTasto");
        for (const quint64 n : {quint64(1000), quint64(1'000'000'000'000)}) {
            for (const bool tasto : {false, true}) {
                QTest::addRow("%llu throws, by %s", static_cast<unsigned long long>(n),
                              tasto ? "Space" : "click")
                    << n << tasto;
            }
        }
    }

    // "SCARTO" shows the lower plot's lines as gaps from the probability against the band, on a
    // scale where a point is inside the band exactly when its frequency was; "FREQUENZA" shows
    // the frequencies again. The choice outlives the window.
    void switchToTheGap() {
        QFETCH(quint64, n);
        QFETCH(bool, perTasto);
        QWidget* finestra = apri();
        QVERIFY(finestra);
        esegui(*schermo_, n / 1000, 4);
        esegui(*schermo_, n, 5);
        QAbstractButton* interruttore = bottone(finestra, "scarto");
        QVERIFY(interruttore);
        QCOMPARE(interruttore->text(), QStringLiteral("SCARTO"));
        QCOMPARE(interruttore->accessibleDescription(),
                 QStringLiteral("mostra in basso lo scarto tra frequenza e probabilità, con la "
                                "sua fascia"));
        QCOMPARE(chart(finestra, "legge")->title(),
                 QStringLiteral("legge dei grandi numeri: la somma 7"));
        QList<QList<QPointF>> frequenze;
        for (QLineSeries* l : corse(finestra)) {
            frequenze << l->points();
        }
        const auto premi = [&] { premiInterruttore(interruttore, perTasto); };
        premi();
        QVERIFY(grafico(finestra)->showsGap());
        QVERIFY(schermo_->resoconto().scarto);  // the page draws the gap too
        QCOMPARE(interruttore->text(), QStringLiteral("FREQUENZA"));
        QCOMPARE(chart(finestra, "legge")->title(),
                 QStringLiteral("legge dei grandi numeri: lo scarto della somma 7"));
        QTRY_VERIFY(toolkit::announcementOf(finestra) &&
                    toolkit::announcementOf(finestra)->accessibleName() ==
                        QStringLiteral("In basso lo scarto tra frequenza e probabilità, in scala "
                                       "logaritmica"));
        auto* asse = qobject_cast<QCategoryAxis*>(asseVerticale(finestra));
        QVERIFY(asse);
        QCOMPARE(asse->titleText(), QStringLiteral("scarto del 7"));
        QVERIFY(asse->categoriesLabels().contains(QStringLiteral("0")));
        QCOMPARE(teoria(finestra)->at(0).y(), 0.0);
        QCOMPARE(teoria(finestra)->at(1).y(), 0.0);
        QVERIFY(scartiComeFrequenze(finestra, 1.0 / 6, frequenze));
        // The band narrows in every decade, as much in the last as in the second.
        const QList<QPointF> sopra = fascia(finestra)->upperSeries()->points();
        const auto bordo = [&sopra](double k) {
            return std::find_if(sopra.begin(), sopra.end(),
                                [k](const QPointF& q) { return std::abs(q.x() - k) < k * 1e-9; })
                ->y();
        };
        const int decadi = int(std::lround(std::log10(double(n))));
        for (int d = 2; d <= decadi; ++d) {
            const double stretta = bordo(std::pow(10.0, d - 1)) - bordo(std::pow(10.0, d));
            QVERIFY2(stretta > 0.45 && stretta < 0.55, qPrintable(QString::number(d)));
        }

        premi();
        QVERIFY(!grafico(finestra)->showsGap());
        QVERIFY(!schermo_->resoconto().scarto);
        QCOMPARE(interruttore->text(), QStringLiteral("SCARTO"));
        QVERIFY(qobject_cast<QValueAxis*>(asseVerticale(finestra)));
        QCOMPARE(corse(finestra).last()->points(), frequenze.last());
        QCOMPARE(teoria(finestra)->at(0).y(), 1.0 / 6);

        premi();
        finestra = apri();
        QVERIFY(grafico(finestra)->showsGap());
        QCOMPARE(bottone(finestra, "scarto")->text(), QStringLiteral("FREQUENZA"));
    }

    // Every run has a name of its own: its number among the runs and its throws, or where it
    // stopped; the current one is drawn over the others and stronger. A number is never given
    // twice, not even after the trials are cleared.
    void runsNamedApart() {
        QWidget* finestra = apri();
        QVERIFY(finestra);
        for (quint64 r = 0; r < 4; ++r) {
            esegui(*schermo_, 1000, r);
        }
        const quint64 tanti = 1'000'000'000'000;
        const quint64 fermata = 196'165'500'928;
        schermo_->aggiorna({{}, 0, tanti, {}});
        schermo_->aggiorna(datiSintetici(fermata, tanti), true);
        const auto nomi = [finestra] {
            QStringList n;
            for (QLineSeries* l : corse(finestra)) {
                n << l->name();
            }
            return n;
        };
        QCOMPARE(nomi(), QStringList({"prova 1: 1.000 lanci", "prova 2: 1.000 lanci",
                                      "prova 3: 1.000 lanci", "prova 4: 1.000 lanci",
                                      "prova 5: 1.000.000.000.000 lanci"}));
        schermo_->aggiorna(datiSintetici(fermata, tanti), false);
        QCOMPARE(nomi().last(), QStringLiteral("prova 5: fermata a 196.165.500.928 lanci"));
        esegui(*schermo_, 1000, 7);
        QCOMPARE(
            nomi(),
            QStringList({"prova 2: 1.000 lanci", "prova 3: 1.000 lanci", "prova 4: 1.000 lanci",
                         "prova 5: fermata a 196.165.500.928 lanci", "prova 6: 1.000 lanci"}));
        for (const QString& nome : nomi()) {
            QVERIFY2(legenda(finestra, "legge").contains(nome), qPrintable(nome));
        }
        // The current run is the last series drawn, so over the others, and the strongest.
        const QList<QLineSeries*> linee = corse(finestra);
        for (qsizetype l = 0; l + 1 < linee.size(); ++l) {
            QVERIFY(linee[l]->pen().widthF() < linee.last()->pen().widthF());
            QVERIFY(linee[l]->pen().color().alpha() < linee.last()->pen().color().alpha());
        }
        QTest::mouseClick(bottone(finestra, "cancella"), Qt::LeftButton);
        esegui(*schermo_, 1000, 8);
        QCOMPARE(nomi(), QStringList({"prova 6: 1.000 lanci", "prova 7: 1.000 lanci"}));
    }

    void legendKeepsEveryEntry_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("passi");
        QTest::newRow("as designed") << QSize() << 0;
        QTest::newRow("zoomed twice") << QSize() << 2;
        QTest::newRow("beside the results on a laptop") << QSize(605, 421) << 0;
    }

    // With five runs and marks off the scale, each entry of the lower legend is drawn whole
    // inside its plot while its marks are: none is pushed out at the bottom.
    void legendKeepsEveryEntry() {
        QFETCH(QSize, size);
        QFETCH(int, passi);
        QWidget* finestra = apri();
        QVERIFY(finestra);
        toolkit::Zoom zoom;
        ingrandisci(zoom, passi);
        if (size.isValid()) {
            finestra->resize(size);
        }
        for (quint64 r = 0; r < 5; ++r) {
            esegui(*schermo_, 1000, r);
        }
        QVERIFY(fuoriScala(finestra, true)->isVisible() ||
                fuoriScala(finestra, false)->isVisible());
        grafico(finestra)->image();
        auto* view = finestra->findChild<QChartView*>(QStringLiteral("legge"));
        const QRectF dentro = view->mapToScene(view->viewport()->rect()).boundingRect();
        const QMap<QString, QLegendMarker*> voci = legenda(finestra, "legge");
        QCOMPARE(voci.size(), 8);  // band, probability, five runs, off the scale
        for (const QString& voce : voci.keys()) {
            bool disegnata = false;
            for (QGraphicsItem* item : view->scene()->items()) {
                auto* t = dynamic_cast<QGraphicsTextItem*>(item);
                if (t && t->isVisible() && t->toPlainText() == voce &&
                    dentro.contains(t->sceneBoundingRect())) {
                    disegnata = true;
                }
            }
            QVERIFY2(disegnata, qPrintable(voce));
        }
        finestra_->setZoom(nullptr);
    }

    void axisLabelsWholeAtEverySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("passi");  // zoom steps
        // The design, the sizes a chart takes beside the results on a laptop and on the LIM, a
        // short wide one and a tall narrow one, and a maximised one on 1280 x 1024.
        for (const QSize s : {QSize(792, 520), QSize(605, 421), QSize(645, 423), QSize(870, 595),
                              QSize(1280, 400), QSize(500, 800), QSize(1264, 990)}) {
            for (const int passi : {0, 3}) {
                QTest::addRow("%dx%d zoom %d", s.width(), s.height(), passi) << s << passi;
            }
        }
    }

    // A line whose settled part spans many steps asks its axis for many labels: each is drawn
    // whole, where its plot's height leaves it room, at every size and zoom.
    void axisLabelsWholeAtEverySize() {
        QFETCH(QSize, size);
        QFETCH(int, passi);
        std::vector<sintetici::PuntoSomme> punti;
        for (quint64 k = 1; k < 10; ++k) {
            punti.push_back({k, setteEOtto(k / 3, k - k / 3)});
        }
        punti.push_back({10, setteEOtto(1, 9)});
        punti.push_back({100, setteEOtto(23, 77)});
        QWidget* finestra = apri(conPunti(setteEOtto(237, 763), 1000, 1000, std::move(punti)));
        QVERIFY(finestra);
        toolkit::Zoom zoom;
        ingrandisci(zoom, passi);
        finestra->resize(size);
        for (const bool scarto : {false, true}) {
            grafico(finestra)->showGap(scarto);
            grafico(finestra)->image();
            for (const char* vista : {"frequenze", "legge"}) {
                const QStringList testi = testiDisegnati(finestra, vista);
                for (const QString& testo : testi) {
                    QVERIFY2(
                        !testo.endsWith(QStringLiteral("...")) && !testo.endsWith(QChar(0x2026)),
                        qPrintable(vista + QStringLiteral(": ") + testo));
                }
            }
            // The frequency axis has labels to show, at least its ends and one between.
            QVERIFY(etichetteVerticali(finestra) >= 3);
        }
        finestra_->setZoom(nullptr);
    }

    void chiudiCloses() {
        QWidget* finestra = apri(datiSintetici(50, 50));
        QVERIFY(finestra);
        QSignalSpy chiusa(finestra_.get(), &toolkit::ScreenWindow::closed);
        QTest::mouseClick(bottone(finestra, "chiudi"), Qt::LeftButton);
        QCOMPARE(chiusa.count(), 1);
        QVERIFY(!finestra->isVisible());
        // A press after the window is gone does nothing.
        finestra_.reset();
        schermo_->chiudi();
        schermo_->copia();
        // And what SALVA would keep is read from the run alone, the chart gone with its window.
        const simulation::Resoconto resoconto = schermo_->resoconto();
        QCOMPARE(resoconto.risultati.lanciFatti, quint64(50));
        QCOMPARE(resoconto.sommaScelta, 7);
    }
};

QTEST_MAIN(GraficoTests)
#include "grafico_tests.moc"
