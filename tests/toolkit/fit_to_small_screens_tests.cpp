// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A maximised window smaller than its design shrinks everything together, so that nothing is cut
// off; a larger one, or a restored one, keeps every designed place and size.
#include <QApplication>
#include <QImage>
#include <QtTest>
#include <array>
#include <memory>

#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/screenwindow.h"

using namespace toolkit;

namespace {

// The button lies partly beyond the restored client area, as on several real screens.
constexpr std::array kControls{
    ControlDesign{"title",
                  Kind::Label,
                  "Titolo",
                  {600, 300, 6000, 600},
                  {255, 255, 255},
                  {Family::MsSansSerif, 12}},
    ControlDesign{"box", Kind::DrawingBox, "", {600, 1200, 4500, 3000}},
    ControlDesign{"back",
                  Kind::Button,
                  "Torna",
                  {7500, 6000, 3000, 900},
                  {0, 255, 0},
                  {Family::SnapItc, 14.25}},
};
constexpr ControlNames kName{kControls};
constexpr std::array kFocusOrder{kName("back")};
constexpr ScreenDesign kDesign{
    {"Prova", {192, 255, 192}, true, 9000, 6000}, kControls, kFocusOrder};
// Everything in it: 10500 x 6900 twips, 700 x 460 pixels.
constexpr QSize kExtent(700, 460);

std::unique_ptr<ScreenWindow> maximisedWindowOf(QSize size) {
    std::unique_ptr<ScreenWindow> window(buildScreen(kDesign));
    QImage image(85, 85, QImage::Format_ARGB32);
    image.fill(Qt::red);
    addPicture(window.get(), "die", image, 7500, 1200, "dado");
    // As a window manager does it: the window takes the screen's size and is marked maximised.
    window->show();
    window->resize(size);
    window->setWindowState(Qt::WindowMaximized);
    return window;
}

}  // namespace

class FitToSmallScreensTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontStandIns(); }

    void shrinksUniformlyToFit_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::newRow("height decides") << QSize(700, 230) << 0.5;
        QTest::newRow("width decides") << QSize(350, 460) << 0.5;
        QTest::newRow("netbook") << QSize(560, 440) << 0.8;
        QTest::newRow("large enough") << kExtent << 1.0;
        QTest::newRow("never grows") << QSize(1400, 920) << 1.0;
    }

    void shrinksUniformlyToFit() {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        auto window = maximisedWindowOf(client);
        QCOMPARE(window->scale(), scale);
        for (const char* name : {"title", "box", "back", "die"}) {
            QWidget* w = window->findChild<QWidget*>(name);
            QVERIFY2(window->rect().contains(w->geometry()), name);
        }
        QCOMPARE(window->findChild<QWidget*>("back")->geometry(),
                 pixelRect({7500, 6000, 3000, 900}, scale));
        QCOMPARE(window->findChild<QWidget*>("back")->font().pixelSize(), qRound(19 * scale));
        QCOMPARE(window->findChild<QWidget*>("die")->size(), QSize(85, 85) * scale);
    }

    // What the drawing surface printed shrinks with it, at the same place in twips.
    void printedTextShrinksWithItsBox() {
        auto window = maximisedWindowOf({350, 230});
        auto* box = window->findChild<DrawingSurface*>("box");
        box->setTextCursor({1500, 750});
        box->print("3 5");
        const QImage image = box->grab().toImage();
        int leftmostInk = image.width();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 200 && x > 1 && y > 1 && x < image.width() - 2 &&
                    y < image.height() - 2) {
                    leftmostInk = std::min(leftmostInk, x);
                }
            }
        }
        // 1500 twips are 100 pixels, 50 at half size, inside the one-pixel border.
        QVERIFY2(leftmostInk >= 50 && leftmostInk <= 54, qPrintable(QString::number(leftmostInk)));
    }

    // Restored, the window is the designed client area and cuts off what lies beyond it.
    void restoredKeepsTheDesign() {
        auto window = maximisedWindowOf({350, 230});
        window->setWindowState(Qt::WindowNoState);
        window->resize(600, 400);
        QCOMPARE(window->scale(), 1.0);
        QCOMPARE(window->findChild<QWidget*>("back")->geometry(),
                 pixelRect({7500, 6000, 3000, 900}));
    }
};

QTEST_MAIN(FitToSmallScreensTests)
#include "fit_to_small_screens_tests.moc"
