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
#include "tests/support/classroom.h"
#include "tests/support/screens.h"
#include "tests/support/timefactor.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/platform/italiannumbers.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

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
    void init() { host_.make(shell::everyScreen(), zoom_); }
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
        for (int id = 1; id <= host::kScreenCount; ++id) {
            QTest::addRow("Form%d", id) << id;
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
