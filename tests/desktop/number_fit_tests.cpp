// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mean and the standard deviation, at eight significant digits, show whole in their designed
// boxes Text3 and Text4, at the designed font and at every zoom step: nothing is cut mid-digit.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QtTest>
#include <cmath>
#include <memory>

#include "host/screenhost.h"
#include "screens/simulation/form1.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using namespace toolkit;

namespace {

bool isInk(QRgb rgb) {
    return qGray(rgb) < 160;
}

QImage shown(QLineEdit* box) {
    box->setCursorPosition(0);
    return box->grab().toImage();
}

// The text shows whole if every stroke it has in a box wide enough for anything is also there,
// at the same place, inside the designed box's border. A text that overflows is cut at the
// border, or scrolled so that its start is lost.
QString cutOff(QLineEdit* box, const QString& text, double scale) {
    box->setText(text);
    const QImage narrow = shown(box);
    const QSize designed = box->size();
    box->resize(designed.width() * 4, designed.height());
    const QImage wide = shown(box);
    box->resize(designed);
    // The border is a line a device pixel wide for each whole factor of the scale.
    const int border = std::max(1, int(std::floor(narrow.devicePixelRatio() * scale + 1e-6)));
    for (int y = border; y < wide.height() - border; ++y) {
        for (int x = border; x < wide.width() - border; ++x) {
            if (!isInk(wide.pixel(x, y))) {
                continue;
            }
            if (x >= narrow.width() - border) {
                return QString("a stroke at column %1 of a %2-pixel box")
                    .arg(x)
                    .arg(narrow.width());
            }
            if (!isInk(narrow.pixel(x, y))) {
                return QString("the stroke at (%1, %2) is missing").arg(x).arg(y);
            }
        }
    }
    return {};
}

}  // namespace

class NumberFitTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontStandIns(); }

    void eightDigitsShowWhole_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");
        // The mean lies between 2 and 12, the deviation between 0 and 5.
        const QList<std::pair<const char*, const char*>> cases{
            {"Text3", "7,0012346"},  {"Text3", "10,000001"}, {"Text3", "11,999999"},
            {"Text3", "2,0000001"},  {"Text4", "2,4150123"}, {"Text4", "4,9999999"},
            {"Text4", "0,58722023"},
        };
        for (int percent : Zoom::kSteps) {
            for (const auto& [box, text] : cases) {
                QTest::addRow("%s %s at %d %%", box, text, percent) << box << text << percent;
            }
        }
    }

    void eightDigitsShowWhole() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, percent);
        Zoom zoom;
        while (zoom.percent() < percent) {
            zoom.zoomIn();
        }
        host::ScreenHost host{host::ScreenMakers{}};
        simulation::Form1 screen(host);
        std::unique_ptr<ScreenWindow> window(screen.build());
        window->setZoom(&zoom);
        window->show();
        window->resize(4000, 3000);
        window->setWindowState(Qt::WindowMaximized);
        QCOMPARE(window->scale(), percent / 100.0);
        auto* field = window->findChild<QLineEdit*>(box);
        QCOMPARE(field->width(), qRound((box == "Text3" ? 73 : 65) * percent / 100.0));
        const QString cut = cutOff(field, text, window->scale());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
};

QTEST_MAIN(NumberFitTests)
#include "number_fit_tests.moc"
