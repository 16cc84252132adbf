// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens on a 1920 x 1080 projector, in a real window under a window manager: in "adatta"
// every maximised screen fills its window's height or width with nothing cut off; a zoom step
// reaches a screen opened later; F11 fills the whole screen. With DUEDADI_SHOTS set to a folder,
// a picture of the screen is saved there for each screen shown.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/run/avanzamento.h"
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

toolkit::ScreenWindow* openAndWait(ScreenHost& host, ScreenId id) {
    host.show(id);
    toolkit::ScreenWindow* window = host.window(id);
    if (!QTest::qWaitForWindowActive(window)) {
        return nullptr;
    }
    fillAsInALesson(id, window);
    return window;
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
        toolkit::ScreenWindow* window = openAndWait(*host_, ScreenId::Form1);
        QVERIFY(window);
        QTRY_VERIFY(window->scale() > 1.5);
        const auto* form = host_->instanceAs<simulation::Form1>(ScreenId::Form1);
        // The lesson's own run first cleared away, as the teacher does.
        window->findChild<QAbstractButton*>("Command2")->click();
        auto* n = window->findChild<QLineEdit*>("n");
        QTRY_VERIFY(n->isEnabled() && n->hasFocus());
        QTest::keyClicks(n, "100.000.000.000");
        QTest::keyClick(n, Qt::Key_Return);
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

        window->findChild<QAbstractButton*>("Command4")->click();
        QTRY_VERIFY(host_->isOpen(ScreenId::Grafico));
        QVERIFY(QTest::qWaitForWindowExposed(host_->window(ScreenId::Grafico)));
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
        for (int s = 2; s <= 12; ++s) {
            const QString testo =
                window->findChild<QLineEdit*>(QString("text1(%1)").arg(s - 2))->text();
            QCOMPARE(testo, QString::number(conteggi.somma(s)));
            somma += testo.toULongLong();
        }
        QCOMPARE(somma, k);
        QCOMPARE(form->risultati().lanciFatti, k);
        QCOMPARE(window->findChild<QWidget*>("avanzamento")->property("text").toString(),
                 run::testoFermata(k, 100'000'000'000ULL));
        QVERIFY(!ferma->isVisible());
        saveShot("adatta-fermata");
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
