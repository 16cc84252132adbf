// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every bordered control keeps one line on each of its four sides, of the same width all round,
// whatever the device's pixel ratio (this suite runs under several QT_SCALE_FACTOR values) and the
// screen's own scale: a line that falls between device pixels vanishes on one side and doubles
// on the other.
#include <QApplication>
#include <QImage>
#include <QtTest>
#include <array>
#include <cmath>
#include <memory>

#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using namespace toolkit;

namespace {

constexpr Rgb kFill{255, 192, 255};
// Places as odd as the simulation screen's, which its drawing box had the trouble at.
constexpr std::array kControls{
    ControlDesign{"Picture1", Kind::DrawingBox, "", {120, 4440, 4695, 3135}},
    ControlDesign{"Text3", Kind::TextBox, "", {7320, 6960, 1095, 375}},
    ControlDesign{"flat", Kind::FlatButton, "", {480, 1680, 3975, 495}, kFill},
    ControlDesign{"raised", Kind::Button, "", {7035, 1935, 1815, 705}, kFill},
};
constexpr ScreenDesign kDesign{{"Bordi", {192, 255, 192}, true, 9000, 8000}, kControls, {}};
constexpr QSize kExtent(600, 533);

const QRgb kBackground = qRgb(192, 255, 192);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

struct Side {
    const char* name;
    QPoint inward;
};
constexpr std::array<Side, 4> kSides{{
    {"top", {0, 1}},
    {"bottom", {0, -1}},
    {"left", {1, 0}},
    {"right", {-1, 0}},
}};

// The colours met walking in from the window's background, one run per ring of the border.
QList<QRgb> ringsOf(const QString& control, const Side& side) {
    if (control == "raised") {
        const bool lit = side.inward.x() > 0 || side.inward.y() > 0;
        return lit ? QList<QRgb>{kWhite, qRgb(227, 227, 227)}
                   : QList<QRgb>{kBlack, qRgb(128, 128, 128)};
    }
    return {kBlack};
}

// Walks from outside the control inwards at `start` and returns the runs of colour it crosses.
QList<std::pair<QRgb, int>> runsFrom(const QImage& image, QPoint start, QPoint inward, int count) {
    QList<std::pair<QRgb, int>> runs;
    QPoint p = start;
    for (int i = 0; i < count && image.rect().contains(p); ++i, p += inward) {
        const QRgb c = image.pixel(p) | 0xff000000;
        if (!runs.isEmpty() && runs.last().first == c) {
            ++runs.last().second;
        } else {
            runs.append({c, 1});
        }
    }
    return runs;
}

}  // namespace

class BordersTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontStandIns(); }

    void oneLineOnEverySide_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("scale");
        for (const char* name : {"Picture1", "Text3", "flat", "raised"}) {
            for (double scale : {1.0, 0.77, 1.15, 1.25, 1.5, 2.0}) {
                QTest::addRow("%s at %g", name, scale) << QString(name) << scale;
            }
        }
    }

    void oneLineOnEverySide() {
        QFETCH(QString, control);
        QFETCH(double, scale);
        const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        Zoom zoom;
        zoom.setFitsWindow(true);
        std::unique_ptr<ScreenWindow> window(buildScreen(kDesign));
        window->setZoom(&zoom);
        window->show();
        window->resize((QSizeF(kExtent) * scale).toSize());
        window->setWindowState(Qt::WindowMaximized);
        QVERIFY(qAbs(window->devicePixelRatioF() - ratio) < 0.001);
        QVERIFY(qAbs(window->scale() - scale) < 0.01);

        const QImage image = window->grab().toImage();
        QWidget* w = window->findChild<QWidget*>(control);
        const QRectF device(QPointF(w->geometry().topLeft()) * ratio,
                            QSizeF(w->geometry().size()) * ratio);
        const int line = std::max(1, int(std::floor(ratio * window->scale() + 1e-6)));
        int thickness = -1;
        for (const Side& side : kSides) {
            const QList<QRgb> rings = ringsOf(control, side);
            // Along the side, at a quarter, the middle and three quarters of its length.
            for (double along : {0.25, 0.5, 0.75}) {
                QPointF outside;
                if (side.inward.y() != 0) {
                    const double y = side.inward.y() > 0 ? device.top() - 3 : device.bottom() + 2;
                    outside = {device.left() + along * device.width(), y};
                } else {
                    const double x = side.inward.x() > 0 ? device.left() - 3 : device.right() + 2;
                    outside = {x, device.top() + along * device.height()};
                }
                const auto runs = runsFrom(image, outside.toPoint(), side.inward,
                                           6 + 2 * line * int(rings.size()));
                const QString where =
                    QString("%1 side at %2: runs").arg(side.name).arg(along) + [&] {
                        QString s;
                        for (const auto& [c, n] : runs) {
                            s += QString(" %1x%2").arg(QColor(c).name()).arg(n);
                        }
                        return s;
                    }();
                QVERIFY2(runs.size() > rings.size() + 1, qPrintable(where));
                QVERIFY2(runs[0].first == kBackground, qPrintable(where));
                for (int i = 0; i < rings.size(); ++i) {
                    QVERIFY2(runs[i + 1].first == rings[i], qPrintable(where));
                    if (thickness < 0) {
                        thickness = runs[i + 1].second;
                    }
                    // One line, as wide on every side and ring.
                    QVERIFY2(runs[i + 1].second == thickness, qPrintable(where));
                }
            }
        }
        QCOMPARE(thickness, line);
    }
};

QTEST_MAIN(BordersTests)
#include "borders_tests.moc"
