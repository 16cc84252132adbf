// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Grafico" as the simulation screen will feed it: what it draws equals what it was given, the
// sum followed below is chosen by click and by key, and a screen reader and the clipboard get
// the same data.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <QtTest>
#include <memory>

#include "host/screenhost.h"
#include "screens/simulation/grafico.h"
#include "tests/chart/datisintetici.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/widgets/screenwindow.h"

using simulation::ConteggiSomme;
using simulation::DatiGrafico;

Q_DECLARE_METATYPE(simulation::DatiGrafico)

namespace {

// The counts of the worked example of four throws, sums 7, 5, 9 and 7.
constexpr ConteggiSomme kQuattroLanci{0, 0, 0, 1, 0, 2, 0, 1, 0, 0, 0};

QChart* chart(QWidget* finestra, const char* vista) {
    auto* view = finestra->findChild<QChartView*>(QString::fromLatin1(vista));
    return view ? view->chart() : nullptr;
}

QBarSet* barre(QWidget* finestra) {
    const auto serie = chart(finestra, "frequenze")->series();
    return qobject_cast<QBarSeries*>(serie.at(0))->barSets().at(0);
}

QLineSeries* linea(QWidget* finestra, const char* vista, int quale) {
    return qobject_cast<QLineSeries*>(chart(finestra, vista)->series().at(quale));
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

QWidget* vistaGrafico(QWidget* finestra) {
    return finestra->findChild<QWidget*>(QStringLiteral("grafico"));
}

toolkit::FrequencyChart* grafico(QWidget* finestra) {
    return toolkit::asFrequencyChart(vistaGrafico(finestra));
}

QAbstractButton* bottone(QWidget* finestra, const char* nome) {
    return finestra->findChild<QAbstractButton*>(QString::fromLatin1(nome));
}

DatiGrafico conPunti(const ConteggiSomme& conteggi, quint64 fatti, quint64 totali,
                     std::vector<simulation::PuntoGrafico> punti) {
    return {conteggi, fatti, totali, std::move(punti)};
}

}  // namespace

class GraficoTests : public QObject {
    Q_OBJECT
    // The chart opens nothing, so its host needs no screens.
    host::ScreenHost host_{host::ScreenMakers{}};
    std::unique_ptr<simulation::Grafico> schermo_;
    std::unique_ptr<toolkit::ScreenWindow> finestra_;

    QWidget* apri(const DatiGrafico& dati = {}) {
        finestra_.reset(schermo_->build());
        schermo_->aggiorna(dati);
        finestra_->showDesigned();
        if (!QTest::qWaitForWindowExposed(finestra_.get())) {
            return nullptr;
        }
        return finestra_.get();
    }

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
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

    // A normal window of 9600 x 7200 twips in the simulation screen's pink, the chart first in
    // the focus order so that the keys choose a sum at once.
    void opensAsDesigned() {
        QWidget* finestra = apri();
        QVERIFY(finestra);
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Grafico"));
        QVERIFY(!finestra->isMaximized());
        QCOMPARE(finestra->size(), QSize(640, 480));
        QCOMPARE(finestra->palette().color(QPalette::Window), QColor(255, 192, 192));
        QCOMPARE(chart(finestra, "frequenze")->backgroundBrush().color(), QColor(255, 192, 192));
        QCOMPARE(QApplication::focusWidget(), vistaGrafico(finestra));
        QCOMPARE(bottone(finestra, "copia")->text(), QStringLiteral("COPIA"));
        QCOMPARE(bottone(finestra, "chiudi")->text(), QStringLiteral("CHIUDI"));
        QVERIFY(bottone(finestra, "copia")->geometry().bottom() < finestra->height());
        QVERIFY(
            !vistaGrafico(finestra)->geometry().intersects(bottone(finestra, "copia")->geometry()));
    }

    void barsAndMarkersAreTheData_data() {
        QTest::addColumn<DatiGrafico>("dati");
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
        QFETCH(DatiGrafico, dati);
        QFETCH(QString, titolo);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        QCOMPARE(chart(finestra, "frequenze")->title(), titolo);
        QBarSet* set = barre(finestra);
        QCOMPARE(set->count(), 11);
        QLineSeries* marcatori = linea(finestra, "frequenze", 1);
        QCOMPARE(marcatori->name(), QStringLiteral("probabilità teorica"));
        QCOMPARE(marcatori->count(), 11);
        double somma = 0.0;
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(set->at(i), double(dati.conteggi[std::size_t(i)]) / double(dati.lanciFatti));
            somma += set->at(i);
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
        const QStringList legge = testiDisegnati(finestra, "legge");
        for (const char* atteso : {"1", "10", "100", "1.000", "10.000", "numero di lanci",
                                   "frequenza relativa della somma 7", "probabilità teorica"}) {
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
    }

    // One point per checkpoint and one for the throws done, from 1 to n on a log axis, beside
    // the probability as a line across it.
    void lineFollowsTheCheckpoints() {
        QFETCH(int, somma);
        QFETCH(quint64, fatti);
        QFETCH(quint64, totali);
        QFETCH(double, base);
        const DatiGrafico dati = datiSintetici(fatti, totali);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        grafico(finestra)->choose(somma);
        const std::size_t i = std::size_t(somma - 2);
        QList<QPointF> attesi;
        for (const simulation::PuntoGrafico& p : dati.punti) {
            attesi << QPointF(double(p.lanci), double(p.conteggi[i]) / double(p.lanci));
        }
        QCOMPARE(attesi.last().x(), double(fatti));
        QCOMPARE(linea(finestra, "legge", 0)->points(), attesi);
        const double p = (6 - std::abs(somma - 7)) / 36.0;
        QCOMPARE(linea(finestra, "legge", 1)->points(),
                 (QList<QPointF>{{1.0, p}, {double(totali), p}}));
        auto* asse =
            qobject_cast<QLogValueAxis*>(chart(finestra, "legge")->axes(Qt::Horizontal)[0]);
        QVERIFY(asse);
        QCOMPARE(asse->min(), 1.0);
        QCOMPARE(asse->max(), double(totali));
        QCOMPARE(asse->base(), base);
        QCOMPARE(chart(finestra, "legge")->title(),
                 QStringLiteral("legge dei grandi numeri: la somma %1").arg(somma));
        auto* frequenze =
            qobject_cast<QValueAxis*>(chart(finestra, "legge")->axes(Qt::Vertical)[0]);
        for (const QPointF& punto : attesi) {
            QVERIFY(punto.y() >= frequenze->min() && punto.y() <= frequenze->max());
        }
    }

    // During a run the last point is the throws done, after the last checkpoint passed.
    void liveRunEndsAtTheThrowsDone() {
        ConteggiSomme dopo10{0, 1, 1, 2, 1, 3, 1, 1, 0, 0, 0};
        ConteggiSomme ora{1, 2, 2, 3, 2, 4, 2, 1, 0, 0, 0};
        QWidget* finestra = apri(conPunti(ora, 17, 1000, {{10, dopo10}}));
        QVERIFY(finestra);
        QCOMPARE(linea(finestra, "legge", 0)->points(),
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
        QBarSet* set = barre(finestra);
        const int i = somma - 2;
        QTRY_VERIFY(vista->chart()->plotArea().height() > 50);
        const QPointF centro = vista->chart()->mapToPosition(QPointF(i, set->at(i) / 2),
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
        QCOMPARE(linea(finestra, "legge", 0)->name(),
                 QStringLiteral("frequenza relativa della somma %1").arg(somma));
        QCOMPARE(linea(finestra, "legge", 0)->points().last().y(), set->at(i));
        QVERIFY(set->isBarSelected(i));
        QCOMPARE(set->selectedBars(), QList<int>{i});
    }

    void chooseByKey_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("somma");
        QTest::newRow("2") << int(Qt::Key_2) << 2;
        QTest::newRow("5") << int(Qt::Key_5) << 5;
        QTest::newRow("9") << int(Qt::Key_9) << 9;
        QTest::newRow("0 for 10") << int(Qt::Key_0) << 10;
        QTest::newRow("1 for 11") << int(Qt::Key_1) << 11;
        QTest::newRow("End for 12") << int(Qt::Key_End) << 12;
        QTest::newRow("Home for 2") << int(Qt::Key_Home) << 2;
        QTest::newRow("Right from 7") << int(Qt::Key_Right) << 8;
        QTest::newRow("Left from 7") << int(Qt::Key_Left) << 6;
        QTest::newRow("a letter changes nothing") << int(Qt::Key_A) << 7;
    }

    void chooseByKey() {
        QFETCH(int, tasto);
        QFETCH(int, somma);
        QWidget* finestra = apri(datiSintetici(1000, 1000));
        QVERIFY(finestra);
        QCOMPARE(grafico(finestra)->chosen(), 7);
        QTest::keyClick(vistaGrafico(finestra), Qt::Key(tasto));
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

    // Before the first throw and after svuota: no bars, no line, the triangle still there.
    void emptyState() {
        QWidget* finestra = apri();
        QVERIFY(finestra);
        const auto vuoto = [finestra] {
            QCOMPARE(chart(finestra, "frequenze")->title(), QStringLiteral("nessun lancio"));
            for (int i = 0; i < 11; ++i) {
                QCOMPARE(barre(finestra)->at(i), 0.0);
            }
            QCOMPARE(linea(finestra, "frequenze", 1)->count(), 11);
            QCOMPARE(linea(finestra, "legge", 0)->count(), 0);
            QCOMPARE(linea(finestra, "legge", 1)->count(), 2);
        };
        vuoto();
        schermo_->aggiorna(datiSintetici(500, 500));
        QCOMPARE(barre(finestra)->at(5), double(conteggiSintetici(500)[5]) / 500.0);
        schermo_->svuota();
        vuoto();
        QCOMPARE(schermo_->dati().lanciFatti, quint64(0));
    }

    // Counts given while the window is closed are drawn when it opens again.
    void reopeningDrawsTheLatestCounts() {
        QVERIFY(apri(datiSintetici(50, 50)));
        finestra_.reset();
        schermo_->aggiorna(conPunti(kQuattroLanci, 4, 4, {}));
        QWidget* finestra = apri(schermo_->dati());
        QVERIFY(finestra);
        QCOMPARE(chart(finestra, "frequenze")->title(), QStringLiteral("4 lanci su 4"));
        QCOMPARE(barre(finestra)->at(5), 0.5);
    }

    void accessibleDescription_data() {
        QTest::addColumn<DatiGrafico>("dati");
        QTest::addColumn<QStringList>("righe");  // index in the description, then the line
        ConteggiSomme conteggi{2771,  5559,  8330, 11103, 13883, 16671,
                               13886, 11111, 8339, 5565,  2782};
        QTest::newRow("100.000 throws")
            << conPunti(conteggi, 100'000, 100'000, {{10, {0, 1, 1, 2, 1, 3, 1, 1, 0, 0, 0}}})
            << QStringList{
                   "0",  "100.000 lanci su 100.000",
                   "1",  "somma 2: frequenza relativa 0,02771, probabilità teorica 0,02778",
                   "6",  "somma 7: frequenza relativa 0,16671, probabilità teorica 0,16667",
                   "11", "somma 12: frequenza relativa 0,02782, probabilità teorica 0,02778",
                   "12", "somma 7 dopo 100.000 lanci: frequenza relativa 0,16671"};
        QTest::newRow("empty") << DatiGrafico{}
                               << QStringList{"0",  "nessun lancio",
                                              "6",  "somma 7: probabilità teorica 0,16667",
                                              "11", "somma 12: probabilità teorica 0,02778"};
    }

    // A screen reader hears a chart, and in its description every sum's frequency beside its
    // probability, then the last point of the line.
    void accessibleDescription() {
        QFETCH(DatiGrafico, dati);
        QFETCH(QStringList, righe);
        QWidget* finestra = apri(dati);
        QVERIFY(finestra);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(vistaGrafico(finestra));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Chart);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("grafico delle frequenze"));
        const QStringList descrizione = a->text(QAccessible::Description).split('\n');
        QCOMPARE(descrizione.size(), dati.lanciFatti ? 13 : 12);
        for (int k = 0; k < righe.size(); k += 2) {
            QCOMPARE(descrizione.at(righe[k].toInt()), righe[k + 1]);
        }
    }

    // The line's point follows the chosen sum in the description too.
    void descriptionFollowsTheChosenSum() {
        QWidget* finestra = apri(conPunti(kQuattroLanci, 4, 4, {}));
        QVERIFY(finestra);
        QTest::keyClick(vistaGrafico(finestra), Qt::Key_5);
        QCOMPARE(vistaGrafico(finestra)->accessibleDescription().split('\n').last(),
                 QStringLiteral("somma 5 dopo 4 lanci: frequenza relativa 0,25000"));
    }

    void copyToTheClipboard_data() {
        QTest::addColumn<bool>("conTasti");
        QTest::newRow("COPIA") << false;
        QTest::newRow("Ctrl + C") << true;
    }

    // Both plots as one image of the chart's size, in the chart's own colours.
    void copyToTheClipboard() {
        QFETCH(bool, conTasti);
        QGuiApplication::clipboard()->clear();
        QWidget* finestra = apri(datiSintetici(10'000, 10'000));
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
        QCOMPARE(immagine.size(),
                 vistaGrafico(finestra)->size() * vistaGrafico(finestra)->devicePixelRatio());
        bool barra = false;
        bool sfondo = false;
        for (int y = 0; y < immagine.height(); y += 2) {
            for (int x = 0; x < immagine.width(); x += 2) {
                const QColor c = immagine.pixelColor(x, y);
                barra |= c == QColor(208, 96, 112);
                sfondo |= c == QColor(255, 192, 192);
            }
        }
        QVERIFY(barra);
        QVERIFY(sfondo);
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
    }
};

QTEST_MAIN(GraficoTests)
#include "grafico_tests.moc"
