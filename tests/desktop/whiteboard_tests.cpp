// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens on a 1920 x 1080 projector, in a real window under a window manager: in "adatta"
// every maximised screen fills its window's height or width with nothing cut off; a zoom step
// reaches a screen opened later; F11 fills the whole screen. With DUEDADI_SHOTS set to a folder,
// a picture of the screen is saved there for each screen shown.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTreeView>
#include <QtTest>

#include "app/screens.h"
#include "engine/statistiche.h"
#include "host/screenhost.h"
#include "screens/common/run/avanzamento.h"
#include "screens/simulation/form1.h"
#include "tests/support/classroom.h"
#include "tests/support/screens.h"
#include "tests/support/timefactor.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/platform/italiannumbers.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/textbox.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

// How long the window manager may take to map, activate or maximise a window: on a full
// machine openbox acts seconds after it is asked. Only a bound on waits for its answer.
int windowManagerMs() {
    return support::scaledMs(30'000);
}

toolkit::ScreenWindow* openAndWait(ScreenHost& host, ScreenId id) {
    host.show(id);
    toolkit::ScreenWindow* window = host.window(id);
    if (!QTest::qWaitForWindowActive(window, windowManagerMs())) {
        return nullptr;
    }
    fillAsInALesson(id, window);
    return window;
}

// The simulation screen, active and maximised.
toolkit::ScreenWindow* simulationMaximised(ScreenHost& host) {
    toolkit::ScreenWindow* window = openAndWait(host, ScreenId::Form1);
    const bool maximised =
        window && QTest::qWaitFor([window] { return window->isMaximized(); }, windowManagerMs());
    return maximised ? window : nullptr;
}

// "GRAFICO" pressed on the simulation screen, and the chart's window shown.
toolkit::ScreenWindow* openChart(ScreenHost& host, QWidget* simulation) {
    simulation->findChild<QAbstractButton*>("Command4")->click();
    if (!QTest::qWaitFor([&host] { return host.isOpen(ScreenId::Grafico); })) {
        return nullptr;
    }
    toolkit::ScreenWindow* chart = host.window(ScreenId::Grafico);
    return QTest::qWaitForWindowExposed(chart, windowManagerMs()) ? chart : nullptr;
}

// Where n waits for the run's count once "CANCELLA" is pressed: with the keyboard's focus, or
// behind a window the window manager keeps in front.
enum class N { Focused, Enabled };

// "CANCELLA", then n typed and Enter.
bool startRun(QWidget* simulation, const char* n, N ready) {
    simulation->findChild<QAbstractButton*>("Command2")->click();
    auto* box = simulation->findChild<QLineEdit*>("n");
    if (!QTest::qWaitFor(
            [box, ready] { return box->isEnabled() && (ready == N::Enabled || box->hasFocus()); },
            windowManagerMs())) {
        return false;
    }
    QTest::keyClicks(box, n);
    QTest::keyClick(box, Qt::Key_Return);
    return true;
}

// Everything a screen shows, in twips: the furthest right and bottom any control reaches.
QSize designedExtent(const toolkit::ScreenWindow* window) {
    const double scale = window->scale();
    QRect all(QPoint(0, 0), QSize(int(std::lround(window->design().clientWidth / 15.0 * scale)),
                                  int(std::lround(window->design().clientHeight / 15.0 * scale))));
    for (const QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName() != QLatin1String("surface")) {
            all |= w->geometry();
        }
    }
    return all.size();
}

void saveShot(const QString& name) {
    const QString folder = qEnvironmentVariable("DUEDADI_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    QTest::qWait(support::scaledMs(150));  // for the last paint: nothing tells when it is on screen
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + ".png");
}

}  // namespace

class WhiteboardTests : public QObject {
    Q_OBJECT
  private slots:
    void init() { host_.make(app::everyScreen(), zoom_); }
    void initTestCase() {
        // As the program starts, but on a dark desktop.
        toolkit::useItalianNumbers();
        toolkit::installFontStandIns();
        QApplication::setPalette(darkDesktopPalette());
        zoom_ = new toolkit::Zoom(qApp);
    }
    void cleanup() {
        host_.drop();
        zoom_->backToDesign();
        if (zoom_->fullScreen()) {
            zoom_->toggleFullScreen();
        }
    }
    void cleanupTestCase() { delete zoom_; }

    void adattaFillsTheProjector_data() {
        QTest::addColumn<int>("screen");
        for (const ScreenId screen : host::kEveryScreen) {
            QTest::addRow("Form%d", int(screen)) << int(screen);
        }
    }

    void adattaFillsTheProjector() {
        QFETCH(int, screen);
        zoom_->setFitsWindow(true);
        toolkit::ScreenWindow* window = openAndWait(*host_, ScreenId(screen));
        QVERIFY(window);
        QTRY_VERIFY(window->scale() > 1.5);
        if (window->design().maximised) {
            QTRY_VERIFY(window->isMaximized());
            const QSize used = designedExtent(window);
            QVERIFY2(used.width() <= window->width() && used.height() <= window->height(),
                     qPrintable(QString("%1 x %2 in %3 x %4")
                                    .arg(used.width())
                                    .arg(used.height())
                                    .arg(window->width())
                                    .arg(window->height())));
            QVERIFY(window->width() - used.width() <= 2 || window->height() - used.height() <= 2);
        }
        saveShot(QString("adatta-Form%1").arg(screen, 2, 10, QLatin1Char('0')));
    }

    // A run of 10^11 on the projector: its progress in the throws box at the screen's scale, the
    // count climbing and the result boxes filling in while it goes, "GRAFICO" opening and
    // following it; "FERMA" keeps exactly the throws made, in the boxes and in the chart.
    void aLongRunOnTheProjector() {
        zoom_->setFitsWindow(true);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        QTRY_VERIFY(window->scale() > 1.5);
        const auto* form = host_->instanceAs<simulation::Form1>(ScreenId::Form1);
        // The lesson's own run first cleared away, as the teacher does.
        QVERIFY(startRun(window, "100.000.000.000", N::Focused));
        QVERIFY(form->inCorso());

        auto* ferma = window->findChild<QAbstractButton*>("FERMA");
        QVERIFY(ferma && ferma->isVisible());
        const QWidget* picture1 = window->findChild<QWidget*>("Picture1");
        // Scaled like a designed control: 2055 x 495 twips, 15 twips to a pixel at 100 %.
        QVERIFY2(std::abs(ferma->height() - 495 / 15.0 * window->scale()) <= 2,
                 qPrintable(QString::number(ferma->height())));
        for (const char* parte :
             {"avanzamento", "avanzamento-barra", "avanzamento-lanci", "FERMA"}) {
            const QWidget* w = window->findChild<QWidget*>(parte);
            QVERIFY2(w && w->isVisible() && picture1->geometry().contains(w->geometry()), parte);
        }
        auto* lanci = window->findChild<QWidget*>("avanzamento-lanci");
        QTRY_VERIFY(lanci->property("text").toString().contains(" lanci su 100.000.000.000"));
        auto* sette = window->findChild<QLineEdit*>("text1(5)");
        QTRY_VERIFY_WITH_TIMEOUT(!sette->text().isEmpty(), support::scaledMs(5000));
        const QString primo = sette->text();
        QTRY_VERIFY_WITH_TIMEOUT(sette->text() != primo, support::scaledMs(5000));

        QVERIFY(openChart(*host_, window));
        const quint64 visti = form->risultati().lanciFatti;
        QTRY_VERIFY_WITH_TIMEOUT(form->risultati().lanciFatti > visti, support::scaledMs(5000));
        QVERIFY(form->inCorso());
        saveShot("adatta-corsa");

        window->activateWindow();
        ferma->click();
        QTRY_VERIFY(!form->inCorso());
        const engine::ConteggiCoppie& conteggi = form->stato().conteggi();
        const quint64 k = conteggi.totale();
        QVERIFY(k > 0 && k < 100'000'000'000ULL);
        quint64 somma = 0;
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        for (int s = 2; s <= 12; ++s) {
            // Every digit in the box or, behind a short form, in its tooltip.
            const auto* box = window->findChild<QLineEdit*>(QString("text1(%1)").arg(s - 2));
            const QString testo = box->toolTip().isEmpty() ? box->text() : box->toolTip();
            QCOMPARE(testo, engine::testoConteggioLeggibile(conteggi.somma(s), italiano));
            somma += italiano.toULongLong(testo);
        }
        QCOMPARE(somma, k);
        QCOMPARE(form->risultati().lanciFatti, k);
        QCOMPARE(window->findChild<QWidget*>("avanzamento")->property("text").toString(),
                 run::testoFermata(k, 100'000'000'000ULL));
        QVERIFY(!ferma->isVisible());
        saveShot("adatta-fermata");
    }

    void theChartDuringARun_data() {
        QTest::addColumn<bool>("adatta");
        QTest::addColumn<int>("passi");  // Ctrl + pressed so many times
        QTest::newRow("adatta, six steps in") << true << 6;
        QTest::newRow("adatta") << true << 0;
        QTest::newRow("100 %, six steps in") << false << 6;
        QTest::newRow("100 %") << false << 0;
    }

    // "GRAFICO" opened during a run lies wholly on the screen, its contents scaled to fit, and
    // leaves the run's progress and "FERMA" uncovered; Esc with the chart in front stops the run
    // and keeps its counts, and only a second Esc, with no run, closes the chart.
    void theChartDuringARun() {
        QFETCH(bool, adatta);
        QFETCH(int, passi);
        zoom_->setFitsWindow(adatta);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        const auto* form = host_->instanceAs<simulation::Form1>(ScreenId::Form1);
        QVERIFY(startRun(window, "100.000.000.000", N::Focused));
        QVERIFY(form->inCorso());
        for (int p = 0; p < passi; ++p) {
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        }
        toolkit::ScreenWindow* chart = openChart(*host_, window);
        QVERIFY(chart);
        // The chart's window is a tool window of the screen below, which Qt counts as active
        // while that screen is: only the application's active window says openbox has given
        // the chart the focus.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), chart, windowManagerMs());

        const QRect free = window->screen()->availableGeometry();
        const auto where = [chart] {
            const QRect f = chart->frameGeometry();
            return QString("%1 x %2 at %3, %4, scale %5")
                .arg(f.width())
                .arg(f.height())
                .arg(f.x())
                .arg(f.y())
                .arg(chart->scale());
        };
        QTRY_VERIFY2(free.contains(chart->frameGeometry()), qPrintable(where()));
        // Every control of the chart inside its window: scaled, not cut off.
        const QSize used = designedExtent(chart);
        QVERIFY2(used.width() <= chart->width() + 1 && used.height() <= chart->height() + 1,
                 qPrintable(where()));
        for (const char* parte :
             {"FERMA", "avanzamento", "avanzamento-barra", "avanzamento-lanci"}) {
            const QWidget* w = window->findChild<QWidget*>(parte);
            QVERIFY2(w && w->isVisible(), parte);
            const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
            QVERIFY2(!onScreen.intersects(chart->frameGeometry()),
                     qPrintable(QString("%1 under the chart, %2").arg(parte, where())));
        }
        saveShot(QString("grafico-in-corsa-%1-%2").arg(adatta ? "adatta" : "100").arg(passi));

        // The chart in front, its count climbing: Esc is "FERMA".
        QCOMPARE(QApplication::activeWindow(), chart);
        const quint64 visti = form->risultati().lanciFatti;
        QTRY_VERIFY_WITH_TIMEOUT(form->risultati().lanciFatti > visti, support::scaledMs(5000));
        QProcess::execute("xdotool", {"key", "Escape"});
        QTRY_VERIFY(!form->inCorso());
        QVERIFY(host_->isOpen(ScreenId::Grafico));
        const quint64 k = form->stato().conteggi().totale();
        QVERIFY(k > 0 && k < 100'000'000'000ULL);
        QCOMPARE(form->risultati().lanciFatti, k);
        QCOMPARE(window->findChild<QWidget*>("avanzamento")->property("text").toString(),
                 run::testoFermata(k, 100'000'000'000ULL));
        // With no run left, Esc closes the chart.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), chart, windowManagerMs());
        QProcess::execute("xdotool", {"key", "Escape"});
        QTRY_VERIFY(!host_->isOpen(ScreenId::Grafico));
        QCOMPARE(form->stato().conteggi().totale(), k);
    }

    // Opened before the run, as large as the screen holds, the chart makes room once a run
    // starts: "FERMA" and the progress come out from under it.
    void aChartOpenBeforeARunMakesRoom() {
        zoom_->setFitsWindow(true);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        toolkit::ScreenWindow* chart = openChart(*host_, window);
        QVERIFY(chart);
        const QSize before = chart->size();
        // Typed into n whichever window the window manager keeps active.
        QVERIFY(startRun(window, "100.000.000.000", N::Enabled));
        const auto* form = host_->instanceAs<simulation::Form1>(ScreenId::Form1);
        QVERIFY(form->inCorso());
        for (const char* parte :
             {"FERMA", "avanzamento", "avanzamento-barra", "avanzamento-lanci"}) {
            const QWidget* w = window->findChild<QWidget*>(parte);
            QVERIFY2(w && w->isVisible(), parte);
            const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
            QTRY_VERIFY2(!onScreen.intersects(chart->frameGeometry()),
                         qPrintable(QString("%1 under the chart, %2 x %3 at %4, %5")
                                        .arg(parte)
                                        .arg(chart->frameGeometry().width())
                                        .arg(chart->frameGeometry().height())
                                        .arg(chart->frameGeometry().x())
                                        .arg(chart->frameGeometry().y())));
        }
        QVERIFY(chart->size() != before);
        QVERIFY(window->screen()->availableGeometry().contains(chart->frameGeometry()));
        window->findChild<QAbstractButton*>("FERMA")->click();
        QTRY_VERIFY(!form->inCorso());
    }

    // Maximised, closed and opened again, the chart opens at its own size on the screen, not at
    // the size it had filling it.
    void aMaximisedChartReopensWhereItFits() {
        zoom_->setFitsWindow(true);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        toolkit::ScreenWindow* chart = openChart(*host_, window);
        QVERIFY(chart);
        const QRect free = window->screen()->availableGeometry();
        QTRY_VERIFY(free.contains(chart->frameGeometry()));
        const QSize first = chart->size();
        chart->showMaximized();
        QTRY_VERIFY(chart->isMaximized());
        QTRY_VERIFY(chart->width() > first.width());
        chart->close();
        QTRY_VERIFY(!host_->isOpen(ScreenId::Grafico));
        chart = openChart(*host_, window);
        QVERIFY(chart);
        QVERIFY(!chart->isMaximized());
        QTRY_VERIFY2(free.contains(chart->frameGeometry()),
                     qPrintable(QString("%1 x %2 at %3, %4")
                                    .arg(chart->frameGeometry().width())
                                    .arg(chart->frameGeometry().height())
                                    .arg(chart->frameGeometry().x())
                                    .arg(chart->frameGeometry().y())));
        QCOMPARE(chart->size(), first);
    }

    void aRefusalAsLargeAsTheScreen_data() {
        QTest::addColumn<bool>("adatta");
        QTest::newRow("adatta") << true;
        QTest::newRow("100 %") << false;
    }

    // A refused n is told in a dialog whose text is drawn in the face and at the size of the
    // screen's captions, its button and its frame grown with it.
    void aRefusalAsLargeAsTheScreen() {
        QFETCH(bool, adatta);
        zoom_->setFitsWindow(adatta);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        QTRY_VERIFY(adatta ? window->scale() > 1.2 : window->scale() == 1.0);
        QVERIFY(startRun(window, "tre", N::Focused));
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = window->findChild<QMessageBox*>("rifiuto")) && box->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(box));

        const QWidget* caption = window->findChild<QWidget*>("Label2");  // 12 points, as designed
        const QFontInfo screenText(caption->font());
        const auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(text);
        const QFontInfo boxText(text->font());
        QCOMPARE(boxText.family(), screenText.family());
        QVERIFY2(std::abs(boxText.pixelSize() - screenText.pixelSize()) <= 1,
                 qPrintable(QString("%1 px beside %2 px")
                                .arg(boxText.pixelSize())
                                .arg(screenText.pixelSize())));
        // Its text drawn whole, in lines as high as the font's.
        QVERIFY(text->height() >= QFontMetrics(text->font()).height());
        auto* ok = box->findChild<QAbstractButton*>();
        QVERIFY(ok && ok->isVisible());
        QVERIFY2(ok->height() >= QFontMetrics(ok->font()).height() + 4 &&
                     ok->width() >= QFontMetrics(ok->font()).horizontalAdvance(ok->text()),
                 qPrintable(QString("%1 x %2").arg(ok->width()).arg(ok->height())));
        QVERIFY(box->height() >= text->height() + ok->height());
        QVERIFY(window->screen()->availableGeometry().contains(box->frameGeometry()));
        saveShot(QString("rifiuto-%1").arg(adatta ? "adatta" : "100"));
        ok->click();
        QTRY_VERIFY(!window->findChild<QMessageBox*>("rifiuto"));
    }

    void countsAClassCanRead_data() {
        QTest::addColumn<quint64>("volte");
        QTest::newRow("six digits") << quint64(166'666);
        QTest::newRow("seven digits") << quint64(1'666'667);
        QTest::newRow("ten digits") << quint64(1'666'666'667);
        QTest::newRow("eleven digits") << quint64(28'157'878'525);
        QTest::newRow("twelve digits") << quint64(166'666'666'667);
        QTest::newRow("sixteen digits") << quint64(1'388'888'888'888'889);
    }

    // In "adatta" every count box shows its count in digits of 12 pixels or more: every digit,
    // grouped from seven on, where they fit, and otherwise three digits and a word, every digit
    // then in its tooltip and in what a screen reader hears.
    void countsAClassCanRead() {
        QFETCH(quint64, volte);
        zoom_->setFitsWindow(true);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        const QString tutte = engine::testoConteggioLeggibile(volte, italiano);
        for (int r = 0; r < 11; ++r) {
            auto* box = window->findChild<toolkit::TextBox*>(QString("text1(%1)").arg(r));
            simulation::Form1::mostraConteggio(box, volte);
            const QString come = QString("%1: «%2» at %3 px in %4 px")
                                     .arg(box->objectName(), box->text())
                                     .arg(QFontInfo(box->font()).pixelSize())
                                     .arg(box->width());
            QVERIFY2(QFontInfo(box->font()).pixelSize() >= 12, qPrintable(come));
            QVERIFY2(
                QFontMetricsF(box->font()).horizontalAdvance(box->text()) <= box->width() - 8 + 0.5,
                qPrintable(come));
            if (box->toolTip().isEmpty()) {
                QCOMPARE(box->text(), tutte);
            } else {
                QCOMPARE(box->toolTip(), tutte);
                QCOMPARE(box->text(), engine::testoConteggioBreve(volte, italiano));
            }
            if (volte < 1'000'000) {
                // As designed: every digit, no grouping, at the designed size.
                QCOMPARE(box->text(), QString::number(volte));
                QCOMPARE(box->font().pixelSize(),
                         toolkit::designFont({toolkit::Family::MsSansSerif, 8.25}, window->scale())
                             .pixelSize());
            }
        }
        saveShot(QString("conteggi-%1").arg(QString::number(volte).size()));
    }

    // After a real run in "adatta", every result, counts, frequencies, mean and deviation, has
    // digits of 12 pixels or more, whole in its box.
    void everyResultAtLeast12Pixels() {
        zoom_->setFitsWindow(true);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        QVERIFY(startRun(window, "10.000.000", N::Enabled));
        const auto* form = host_->instanceAs<simulation::Form1>(ScreenId::Form1);
        QTRY_VERIFY_WITH_TIMEOUT(!form->inCorso(), support::scaledMs(60'000));
        QStringList nomi{"Text3", "Text4"};
        for (int r = 0; r < 11; ++r) {
            nomi << QString("text1(%1)").arg(r) << QString("Text2(%1)").arg(r);
        }
        for (const QString& nome : nomi) {
            const auto* box = window->findChild<QLineEdit*>(nome);
            const QString come = QString("%1: «%2» at %3 px in %4 px")
                                     .arg(nome, box->text())
                                     .arg(QFontInfo(box->font()).pixelSize())
                                     .arg(box->width());
            QVERIFY2(!box->text().isEmpty(), qPrintable(come));
            QVERIFY2(QFontInfo(box->font()).pixelSize() >= 12, qPrintable(come));
            QVERIFY2(
                QFontMetricsF(box->font()).horizontalAdvance(box->text()) <= box->width() - 8 + 0.5,
                qPrintable(come));
        }
        // Seven-digit counts, grouped.
        QVERIFY(window->findChild<QLineEdit*>("text1(5)")->text().contains(u'.'));
    }

    // The column of counts of a run of a thousand million shows one form in every box, chosen
    // again as the screen's scale changes: three digits and a word at 100 %, where "166.666.667"
    // does not fit, and every digit on the projector, where even that fits at 12 pixels.
    void aColumnOfCountsReadsOneWayAtEveryScale() {
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        std::array<toolkit::TextBox*, 11> caselle{};
        std::array<quint64, 11> volte{};
        for (int r = 0; r < 11; ++r) {
            caselle[std::size_t(r)] =
                window->findChild<toolkit::TextBox*>(QString("text1(%1)").arg(r));
            volte[std::size_t(r)] = 1'000'000'000ULL * quint64(6 - std::abs(5 - r)) / 36;
            simulation::Form1::mostraConteggio(caselle[std::size_t(r)], volte[std::size_t(r)]);
        }
        const auto forme = [&] {
            QStringList intere;
            QStringList corte;
            for (std::size_t r = 0; r < 11; ++r) {
                const QString testo = caselle[r]->text();
                (testo == engine::testoConteggioLeggibile(volte[r], italiano) ? intere : corte)
                    << testo;
                if (testo != engine::testoConteggioLeggibile(volte[r], italiano) &&
                    testo != engine::testoConteggioBreve(volte[r], italiano)) {
                    return QStringLiteral("neither form: ") + testo;
                }
            }
            return corte.isEmpty()    ? QStringLiteral("whole")
                   : intere.isEmpty() ? QStringLiteral("short")
                                      : intere.join(u' ') + " beside " + corte.join(u' ');
        };
        QCOMPARE(forme(), QStringLiteral("short"));
        zoom_->setFitsWindow(true);
        QTRY_VERIFY(window->scale() > 1.2);
        QTRY_COMPARE(forme(), QStringLiteral("whole"));
        for (const toolkit::TextBox* box : caselle) {
            QVERIFY(box->toolTip().isEmpty());
            QVERIFY(QFontInfo(box->font()).pixelSize() >= 12);
        }
        saveShot(QStringLiteral("colonna-adatta"));
        zoom_->setFitsWindow(false);
        QTRY_COMPARE(window->scale(), 1.0);
        QTRY_COMPARE(forme(), QStringLiteral("short"));
    }

    void countBoxesFollowTheZoom_data() {
        QTest::addColumn<int>("passi");
        QTest::newRow("100 %") << 0;
        QTest::newRow("Ctrl + twice") << 2;
        QTest::newRow("Ctrl + twice, Ctrl 0") << -2;
    }

    // A new run after a change of zoom draws its counts at the zoom's size, as its frequencies:
    // both boxes keep the ratio of their designed fonts.
    void countBoxesFollowTheZoom() {
        QFETCH(int, passi);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        QVERIFY(startRun(window, "1000000", N::Enabled));
        QTRY_VERIFY(!window->findChild<QLineEdit*>("text1(5)")->text().isEmpty());
        for (int p = 0; p < std::abs(passi); ++p) {
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        }
        if (passi < 0) {
            QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        }
        QVERIFY(startRun(window, "1000000", N::Enabled));
        QTRY_VERIFY(!window->findChild<QLineEdit*>("text1(5)")->text().isEmpty());
        const double scale = window->scale();
        // Ctrl + twice is 150 %, or as large as the screen holds.
        QVERIFY(passi > 0 ? scale > 1.2 && scale <= 1.5 : scale == 1.0);
        const int conteggio =
            toolkit::designFont({toolkit::Family::MsSansSerif, 8.25}, scale).pixelSize();
        const int frequenza =
            toolkit::designFont({toolkit::Family::MsSansSerif, 9.75}, scale).pixelSize();
        for (int r = 0; r < 11; ++r) {
            const auto* volte = window->findChild<QLineEdit*>(QString("text1(%1)").arg(r));
            const auto* f = window->findChild<QLineEdit*>(QString("Text2(%1)").arg(r));
            QCOMPARE(volte->font().pixelSize(), conteggio);
            QCOMPARE(f->font().pixelSize(), frequenza);
        }
    }

    void theChartsDialogsAsLargeAsTheScreen_data() { aRefusalAsLargeAsTheScreen_data(); }

    // SALVA and STAMPA of the chart open their dialogs at the size of the screen beneath, however
    // small the chart is drawn beside it, whole on the screen; the list of files shows its
    // columns' headings whole.
    void theChartsDialogsAsLargeAsTheScreen() {
        QFETCH(bool, adatta);
        zoom_->setFitsWindow(adatta);
        toolkit::ScreenWindow* window = simulationMaximised(*host_);
        QVERIFY(window);
        QTRY_VERIFY(adatta ? window->scale() > 1.2 : window->scale() == 1.0);
        toolkit::ScreenWindow* chart = openChart(*host_, window);
        QVERIFY(chart);
        const int screenText = QFontInfo(window->findChild<QWidget*>("Label2")->font()).pixelSize();
        const QRect free = window->screen()->availableGeometry();
        for (const char* nome : {"salva", "stampa"}) {
            chart->findChild<QAbstractButton*>(nome)->click();
            QDialog* d = nullptr;
            QTRY_VERIFY((d = chart->findChild<QDialog*>(nome)) && d->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QString come = QString("%1: %2 px text, %3 x %4")
                                     .arg(nome)
                                     .arg(QFontInfo(d->font()).pixelSize())
                                     .arg(d->width())
                                     .arg(d->height());
            QVERIFY2(std::abs(QFontInfo(d->font()).pixelSize() - screenText) <= 1,
                     qPrintable(come));
            QTRY_VERIFY2(free.contains(d->frameGeometry()), qPrintable(come));
            // Large enough for its text: as wide as forty of its letters.
            QVERIFY2(d->width() >= 40 * QFontMetrics(d->font()).averageCharWidth(),
                     qPrintable(come));
            // Every list shows its longest entry: the print dialog's "Stampa su file (PDF)".
            for (const QComboBox* lista : d->findChildren<QComboBox*>()) {
                if (lista->isVisible()) {
                    QVERIFY2(lista->width() >= lista->sizeHint().width(),
                             qPrintable(QString("%1: «%2» in %3 px of %4")
                                            .arg(nome, lista->currentText())
                                            .arg(lista->width())
                                            .arg(lista->sizeHint().width())));
                }
            }
            if (auto* elenco = d->findChild<QTreeView*>("treeView")) {
                QHeaderView* testata = elenco->header();
                for (int c = 0; c < testata->count(); ++c) {
                    const QString titolo =
                        elenco->model()->headerData(c, Qt::Horizontal).toString();
                    QTRY_VERIFY2(testata->isSectionHidden(c) ||
                                     testata->sectionSize(c) >=
                                         QFontMetrics(testata->font()).horizontalAdvance(titolo),
                                 qPrintable(titolo));
                }
            }
            saveShot(QString("%1-%2").arg(nome, adatta ? "adatta" : "100"));
            QPointer<QDialog> chiuso(d);
            d->reject();
            QTRY_VERIFY(!chiuso || !chiuso->isVisible());
        }
    }

    // Every count up to 16 digits, and n as it is typed, whole in its box at every zoom step: a
    // smaller size inside the box where the designed one does not fit.
    void sixteenDigitsFitAtEveryZoomStep() {
        toolkit::ScreenWindow* window = openAndWait(*host_, ScreenId::Form1);
        QVERIFY(window);
        window->findChild<QAbstractButton*>("Command2")->click();
        auto* n = window->findChild<toolkit::TextBox*>("n");
        QTRY_VERIFY(n->isEnabled());
        QTest::keyClicks(n, "9007199254740992");
        std::vector<toolkit::TextBox*> caselle{n};
        for (int r = 0; r < 11; ++r) {
            auto* conteggio = window->findChild<toolkit::TextBox*>(QString("text1(%1)").arg(r));
            conteggio->showText(QStringLiteral("1388888888888889"));
            caselle.push_back(conteggio);
        }
        for (int passo = 0;; ++passo) {
            for (const toolkit::TextBox* box : caselle) {
                const double largo = QFontMetricsF(box->font()).horizontalAdvance(box->text());
                QVERIFY2(largo <= box->width() - 8 + 0.5,
                         qPrintable(QString("%1 at %2 %: %3 px in %4")
                                        .arg(box->objectName())
                                        .arg(zoom_->percent())
                                        .arg(largo)
                                        .arg(box->width())));
            }
            if (zoom_->percent() >= 300 || passo > 20) {
                break;
            }
            // The window lays its controls out again as the zoom changes; past the screen's room
            // it stays at the largest scale that fits.
            const double prima = window->scale();
            zoom_->zoomIn();
            QCoreApplication::sendPostedEvents();
            QVERIFY(window->scale() >= prima);
        }
        QCOMPARE(zoom_->percent(), 300);
    }

    void twiceTheDesign_data() { adattaFillsTheProjector_data(); }

    // At 200 % a screen twice the design wide and high, if the projector holds it, and otherwise
    // as large as it holds.
    void twiceTheDesign() {
        QFETCH(int, screen);
        zoom_->zoomIn();
        zoom_->zoomIn();
        zoom_->zoomIn();
        zoom_->zoomIn();
        QCOMPARE(zoom_->percent(), 200);
        toolkit::ScreenWindow* window = openAndWait(*host_, ScreenId(screen));
        QVERIFY(window);
        if (window->design().maximised) {
            QTRY_VERIFY(window->isMaximized());
        }
        QTRY_VERIFY(window->scale() > 1.5);
        QVERIFY(window->scale() <= 2.0);
        const QSize used = designedExtent(window);
        QVERIFY(used.width() <= window->width() + 1 && used.height() <= window->height() + 1);
        saveShot(QString("zoom200-Form%1").arg(screen, 2, 10, QLatin1Char('0')));
    }

    // The screen below and the one opened later both grow; F11 takes the whole screen.
    void aChangeReachesEveryScreen() {
        toolkit::ScreenWindow* menu = openAndWait(*host_, ScreenId::Form3);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isMaximized());
        QCOMPARE(menu->scale(), 1.0);
        QTest::keyClick(menu, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(menu->scale(), 1.25);
        toolkit::ScreenWindow* twoDice = openAndWait(*host_, ScreenId::Form4);
        QVERIFY(twoDice);
        QTRY_COMPARE(twoDice->scale(), 1.25);
        QTest::keyClick(twoDice, Qt::Key_F11);
        QTRY_VERIFY(twoDice->isFullScreen());
        QTRY_VERIFY(menu->isFullScreen());
        QTRY_COMPARE(twoDice->size(), twoDice->screen()->geometry().size());
        QTest::keyClick(twoDice, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(menu->scale(), 1.0);
        QCOMPARE(twoDice->scale(), 1.0);
    }

    // Typed on the X server, as a keyboard sends them: "+" is shifted on some layouts.
    void realKeysZoom_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("percent");
        QTest::newRow("Ctrl + +") << "ctrl+plus" << 125;
        QTest::newRow("Ctrl + Shift + =") << "ctrl+shift+equal" << 125;
        QTest::newRow("Ctrl + =") << "ctrl+equal" << 125;
        QTest::newRow("Ctrl + keypad +") << "ctrl+KP_Add" << 125;
        QTest::newRow("Ctrl + -") << "ctrl+minus" << 100;
        QTest::newRow("Ctrl + keypad -") << "ctrl+KP_Subtract" << 100;
        QTest::newRow("Ctrl + 0") << "ctrl+0" << 100;
    }

    void realKeysZoom() {
        QFETCH(QString, keys);
        QFETCH(int, percent);
        toolkit::ScreenWindow* menu = openAndWait(*host_, ScreenId::Form3);
        QVERIFY(menu);
        if (percent == 100) {
            zoom_->zoomIn();
        }
        QProcess::execute("xdotool", {"key", keys});
        QTRY_COMPARE(zoom_->percent(), percent);
    }

  private:
    toolkit::Zoom* zoom_ = nullptr;
    support::TestHost host_;
};

QTEST_MAIN(WhiteboardTests)
#include "whiteboard_tests.moc"
