// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's zoom: its steps, "adatta" and full screen reach every open screen at once and every
// screen opened later; the keys that change it; pictures that stay sharp; a tap that presses.
#include <QApplication>
#include <QImage>
#include <QPointingDevice>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <array>
#include <memory>

#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/colouredbutton.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/screenwindow.h"

using namespace toolkit;

namespace {

constexpr std::array kControls{
    ControlDesign{"title",
                  Kind::Label,
                  "Titolo 2 3 4",
                  {600, 300, 6000, 600},
                  {255, 255, 255},
                  {Family::Algerian, 12}},
    ControlDesign{"box", Kind::DrawingBox, "", {600, 1200, 4500, 3000}},
    ControlDesign{"back",
                  Kind::Button,
                  "Torna",
                  {7500, 6000, 3000, 900},
                  {0, 255, 0},
                  {Family::SnapItc, 14.25}},
};
constexpr ControlNames kName{kControls};
constexpr std::array kFocusOrder = kName(std::array{"back"});
constexpr ScreenDesign kDesign{
    {"Prova", {192, 255, 192}, true, 9000, 6000}, kControls, kFocusOrder};
// A small window that is not maximised, as the note window is.
constexpr ScreenDesign kRestored{
    {"Nota", {224, 224, 224}, false, 4500, 3000}, std::span(kControls).first(1), {}};
// Everything in kDesign: 10500 x 6900 twips, 700 x 460 pixels.
constexpr QSize kExtent(700, 460);
constexpr TwipsRect kBack{7500, 6000, 3000, 900};

// A die-like picture of four colours, so that any blending shows as a colour it does not have.
QImage checkerboard() {
    QImage image(8, 6, QImage::Format_ARGB32_Premultiplied);
    const std::array<QRgb, 4> colours{qRgb(255, 255, 0), qRgb(0, 0, 0), qRgb(0, 255, 255),
                                      qRgba(0, 0, 0, 0)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, colours[std::size_t((x + 2 * y) % 4)]);
        }
    }
    return image;
}

std::unique_ptr<ScreenWindow> windowOf(const ScreenDesign& design, Zoom* zoom) {
    std::unique_ptr<ScreenWindow> window(buildScreen(design));
    window->setZoom(zoom);
    addPicture(window.get(), "die", checkerboard(), 7500, 1200, "dado");
    return window;
}

// As a window manager does it: the window takes the screen's size and is marked maximised.
std::unique_ptr<ScreenWindow> maximisedWindowOf(QSize size, Zoom* zoom) {
    auto window = windowOf(kDesign, zoom);
    window->show();
    window->resize(size);
    window->setWindowState(Qt::WindowMaximized);
    return window;
}

QWidget* named(const std::unique_ptr<ScreenWindow>& window, const char* name) {
    return window->findChild<QWidget*>(QString::fromUtf8(name));
}

// Every control at its designed place, size and font times `scale`.
void verifyLaidOutAt(const std::unique_ptr<ScreenWindow>& window, double scale) {
    QCOMPARE(window->scale(), scale);
    QCOMPARE(named(window, "back")->geometry(), pixelRect(kBack, scale));
    QCOMPARE(named(window, "back")->font().pixelSize(), qRound(19 * scale));
    QCOMPARE(named(window, "title")->font().pixelSize(), qRound(16 * scale));
    QCOMPARE(named(window, "die")->size(), (QSizeF(8, 6) * scale).toSize());
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

}  // namespace

class ZoomTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        installFontStandIns();
        touchScreen_ = QTest::createTouchDevice();
    }
    void cleanupTestCase() { delete touchScreen_; }

    void stepsGoUpAndDownAndBack() {
        Zoom zoom;
        QSignalSpy changed(&zoom, &Zoom::changed);
        QList<int> seen;
        for (int i = 0; i < 8; ++i) {
            seen << zoom.percent();
            zoom.zoomIn();
        }
        QCOMPARE(seen, QList<int>({100, 125, 150, 175, 200, 250, 300, 300}));
        zoom.zoomOut();
        QCOMPARE(zoom.percent(), 250);
        zoom.backToDesign();
        QCOMPARE(zoom.percent(), 100);
        zoom.zoomOut();
        QCOMPARE(zoom.percent(), 100);
        // Six steps up, one down, one back; the steps past either end change nothing.
        QCOMPARE(changed.count(), 8);
    }

    void everyStepOnAMaximisedScreen_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("scale");
        const std::array<double, 7> scales{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
        for (int i = 0; i < int(scales.size()); ++i) {
            QTest::addRow("%d %%", Zoom::kSteps[std::size_t(i)]) << i << scales[std::size_t(i)];
        }
    }

    // The screen grows at once, on the screen already open.
    void everyStepOnAMaximisedScreen() {
        QFETCH(int, steps);
        QFETCH(double, scale);
        Zoom zoom;
        auto window = maximisedWindowOf({2200, 1500}, &zoom);
        verifyLaidOutAt(window, 1.0);
        for (int i = 0; i < steps; ++i) {
            zoom.zoomIn();
        }
        verifyLaidOutAt(window, scale);
        zoom.backToDesign();
        verifyLaidOutAt(window, 1.0);
    }

    void adattaFitsTheWindowUpAndDown_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::newRow("projector, height decides") << QSize(1920, 1035) << 1035.0 / 460;
        QTest::newRow("whiteboard, width decides") << QSize(1400, 1050) << 2.0;
        QTest::newRow("design size") << kExtent << 1.0;
        QTest::newRow("netbook") << QSize(560, 440) << 0.8;
    }

    void adattaFitsTheWindowUpAndDown() {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        Zoom zoom;
        auto window = maximisedWindowOf(client, &zoom);
        zoom.setFitsWindow(true);
        verifyLaidOutAt(window, scale);
        for (const char* name : {"title", "box", "back", "die"}) {
            QVERIFY2(window->rect().contains(named(window, name)->geometry()), name);
        }
        // Filling its height or its width.
        const QSize used = pixelRect({0, 0, 10500, 6900}, scale).size();
        QVERIFY(qAbs(used.width() - client.width()) <= 1 ||
                qAbs(used.height() - client.height()) <= 1);
    }

    // From "adatta" a step goes on from the size the screen was fitted to.
    void stepsFromAdattaGoOnFromTheFittedSize() {
        Zoom zoom;
        zoom.setFitsWindow(true);
        auto window = maximisedWindowOf({1400, 920}, &zoom);
        verifyLaidOutAt(window, 2.0);
        zoom.zoomOut();
        QVERIFY(!zoom.fitsWindow());
        QCOMPARE(zoom.percent(), 175);
        verifyLaidOutAt(window, 1.75);
        zoom.setFitsWindow(true);
        zoom.zoomIn();
        // 250 % would not fit: the screen stays as large as it can be.
        QCOMPARE(zoom.percent(), 250);
        verifyLaidOutAt(window, 2.0);
        zoom.backToDesign();
        verifyLaidOutAt(window, 1.0);
    }

    // A step too large for the window gives way to the largest size that fits: nothing is cut.
    void aStepNeverCutsAMaximisedScreen() {
        Zoom zoom;
        auto window = maximisedWindowOf({1400, 1380}, &zoom);
        for (int i = 0; i < 6; ++i) {
            zoom.zoomIn();
        }
        QCOMPARE(zoom.percent(), 300);
        verifyLaidOutAt(window, 2.0);
    }

    // A screen opened later opens as the others are, and every open screen follows a change.
    void screensOpenedLaterOpenAtTheSameScale() {
        Zoom zoom;
        auto first = maximisedWindowOf({2200, 1500}, &zoom);
        zoom.zoomIn();
        zoom.zoomIn();
        auto later = maximisedWindowOf({2200, 1500}, &zoom);
        verifyLaidOutAt(first, 1.5);
        verifyLaidOutAt(later, 1.5);
        zoom.setFitsWindow(true);
        verifyLaidOutAt(first, 2200.0 / 700);
        verifyLaidOutAt(later, 2200.0 / 700);
        auto fitted = maximisedWindowOf({1400, 920}, &zoom);
        verifyLaidOutAt(fitted, 2.0);
    }

    // A window that is not maximised grows with the zoom, its design whole.
    void aRestoredWindowGrowsWithTheZoom() {
        Zoom zoom;
        auto window = windowOf(kRestored, &zoom);
        window->showDesigned();
        QCOMPARE(window->size(), QSize(300, 200));
        zoom.zoomIn();
        zoom.zoomIn();
        QCOMPARE(window->size(), QSize(450, 300));
        QCOMPARE(window->scale(), 1.5);
        QCOMPARE(named(window, "title")->geometry(), pixelRect(kControls[0].place, 1.5));
        auto later = windowOf(kRestored, &zoom);
        later->showDesigned();
        QCOMPARE(later->size(), QSize(450, 300));
    }

    // In "adatta" a window that is not maximised opens as large as the screen it opens over.
    void aRestoredWindowOpensAsLargeAsTheFittedScreen() {
        Zoom zoom;
        zoom.setFitsWindow(true);
        auto menu = maximisedWindowOf({1400, 920}, &zoom);
        verifyLaidOutAt(menu, 2.0);
        auto note = windowOf(kRestored, &zoom);
        note->showDesigned();
        QCOMPARE(note->scale(), 2.0);
        QCOMPARE(note->size(), QSize(600, 400));
    }

    void keysChangeTheZoomOfEveryScreen_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("percent");
        QTest::newRow("Ctrl + +") << (Qt::CTRL | Qt::Key_Plus) << 150;
        QTest::newRow("Ctrl + = (plus unshifted)") << (Qt::CTRL | Qt::Key_Equal) << 150;
        QTest::newRow("Ctrl + keypad +")
            << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus) << 150;
        QTest::newRow("Ctrl + -") << (Qt::CTRL | Qt::Key_Minus) << 100;
        QTest::newRow("Ctrl + 0") << (Qt::CTRL | Qt::Key_0) << 100;
    }

    void keysChangeTheZoomOfEveryScreen() {
        QFETCH(QKeyCombination, key);
        QFETCH(int, percent);
        Zoom zoom;
        zoom.zoomIn();
        auto below = maximisedWindowOf({2200, 1500}, &zoom);
        auto front = maximisedWindowOf({2200, 1500}, &zoom);
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front.get()));
        QTest::keyClick(front.get(), key.key(), key.keyboardModifiers());
        QCOMPARE(zoom.percent(), percent);
        // Activated, the window takes the test screen's size, which may be too small for the step.
        const double fit = std::min(front->width() / double(kExtent.width()),
                                    front->height() / double(kExtent.height()));
        verifyLaidOutAt(front, std::min(percent / 100.0, fit));
        below->resize(front->size());
        verifyLaidOutAt(below, std::min(percent / 100.0, fit));
    }

    // F11 puts every maximised screen in full screen and back; one opened meanwhile follows.
    void f11TogglesFullScreen() {
        Zoom zoom;
        auto window = maximisedWindowOf({2200, 1500}, &zoom);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F11);
        QVERIFY(zoom.fullScreen());
        QVERIFY(window->isFullScreen());
        auto later = windowOf(kDesign, &zoom);
        later->showDesigned();
        QVERIFY(later->isFullScreen());
        QTest::keyClick(window.get(), Qt::Key_F11);
        QVERIFY(!window->isFullScreen());
        QVERIFY(window->isMaximized());
        QVERIFY(later->isMaximized());
    }

    void picturesStaySharp_data() {
        QTest::addColumn<double>("factor");
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2.35") << 2.35;
    }

    // Grown, each picture pixel becomes a block of its own colour: nothing blended, nothing
    // blurred.
    void picturesStaySharp() {
        QFETCH(double, factor);
        PictureElement picture(nullptr);
        const QImage source = checkerboard();
        picture.setImage(source);
        const QImage grown = picture.imageAt(factor);
        QCOMPARE(grown.size(), (QSizeF(source.size()) * factor).toSize());
        QVERIFY(coloursOf(source).contains(coloursOf(grown)));
        if (factor == std::floor(factor)) {
            const int k = int(factor);
            for (int y = 0; y < grown.height(); ++y) {
                for (int x = 0; x < grown.width(); ++x) {
                    QCOMPARE(grown.pixel(x, y), source.pixel(x / k, y / k));
                }
            }
        }
    }

    // A picture that can draw itself is drawn afresh at the size it is shown.
    void aDrawnPictureIsDrawnAtItsShownSize() {
        PictureElement picture(nullptr);
        const PictureElement::Drawing drawing = [](double factor) {
            QImage image((QSizeF(8, 6) * factor).toSize(), QImage::Format_ARGB32);
            image.fill(qRgb(1, 2, int(factor * 10)));
            return image;
        };
        picture.setImage(checkerboard(), drawing);
        QCOMPARE(picture.imageAt(1.0), checkerboard());
        const QImage drawn = picture.imageAt(2.5);
        QCOMPARE(drawn.size(), QSize(20, 15));
        QCOMPARE(drawn.pixel(7, 7), qRgb(1, 2, 25));
    }

    void aTapPressesAButtonAsAClickDoes_data() {
        QTest::addColumn<double>("zoomed");
        QTest::newRow("design") << 1.0;
        QTest::newRow("zoomed") << 2.0;
    }

    void aTapPressesAButtonAsAClickDoes() {
        QFETCH(double, zoomed);
        Zoom zoom;
        auto window = maximisedWindowOf({2200, 1500}, &zoom);
        while (zoom.percent() / 100.0 < zoomed) {
            zoom.zoomIn();
        }
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* back = control<ColouredButton>(window.get(), kName("back"));
        QSignalSpy clicks(back, &QAbstractButton::clicked);
        QPointingDevice* screen = touchScreen_;
        // Near the far corner of the grown button: a place it only reaches when zoomed.
        const QPoint where = back->mapTo(window.get(), back->rect().bottomRight() - QPoint(4, 4));
        QTest::touchEvent(window.get(), screen).press(0, where, window.get());
        QTest::touchEvent(window.get(), screen).release(0, where, window.get());
        QTRY_COMPARE(clicks.count(), 1);
        QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        QCOMPARE(clicks.count(), 2);
        // A tap beside the button presses nothing.
        const QPoint beside = back->mapTo(window.get(), QPoint(-6, back->height() / 2));
        QTest::touchEvent(window.get(), screen).press(0, beside, window.get());
        // QTest hands a touch to the window, and the click it makes to the button, before it
        // returns: a click of this tap would be counted by now.
        QTest::touchEvent(window.get(), screen).release(0, beside, window.get());
        QCOMPARE(clicks.count(), 2);
    }

  private:
    QPointingDevice* touchScreen_ = nullptr;
};

QTEST_MAIN(ZoomTests)
#include "zoom_tests.moc"
