// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In the face that stands in for the decorative capitals, digits stand on the baseline and reach
// the height of the capitals, so that "10 11 12" reads as numbers and not as "IO II I2".
#include <QApplication>
#include <QImage>
#include <QtTest>
#include <cmath>

#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/label.h"

using namespace toolkit;

namespace {

struct Ink {
    int top = 0;
    int bottom = 0;
};

// Ink is any pixel visibly darker than the white ground, not only the dark ones: fully hinted, as
// Qt's own FreeType draws on Windows, a digit's hairlines come out paler than mid-grey, and a glyph
// cut at one would count as two.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 224;
}

// The rows each glyph's ink spans, glyph by glyph from left to right.
QList<Ink> glyphs(const QImage& image) {
    QList<Ink> found;
    bool inGlyph = false;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (isInk(image.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top < 0) {
            inGlyph = false;
            continue;
        }
        if (!inGlyph) {
            found.append({top, bottom});
            inGlyph = true;
        }
        found.last().top = std::min(found.last().top, top);
        found.last().bottom = std::max(found.last().bottom, bottom);
    }
    return found;
}

}  // namespace

class LiningDigitsTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontStandIns(); }

    void digitsAreAsTallAsTheCapitals_data() {
        QTest::addColumn<double>("points");
        QTest::newRow("designed size") << 14.25;
        QTest::newRow("on a projector") << 14.25 * 2.5;
    }

    void digitsAreAsTallAsTheCapitals() {
        QFETCH(double, points);
        Label label(QStringLiteral("H   0   1   2   3   4   5   6   7   8   9"), Qt::white,
                    Qt::AlignLeft, nullptr);
        label.setFont(designFont({Family::Algerian, points}));
        label.resize(40 * int(points), 3 * int(points));
        const QList<Ink> ink = glyphs(label.grab().toImage());
        QCOMPARE(ink.size(), 11);
        const Ink capital = ink.first();
        // Round digits overshoot the capitals' lines a little, as round letters do, and lining
        // figures may stop a little short of the capitals; old-style ones are a third shorter or
        // hang below the line.
        const int overshoot = std::max(1, int(std::lround((capital.bottom - capital.top) * 0.1)));
        for (int digit = 0; digit <= 9; ++digit) {
            const Ink d = ink.at(digit + 1);
            QVERIFY2(qAbs(d.top - capital.top) <= overshoot &&
                         qAbs(d.bottom - capital.bottom) <= overshoot,
                     qPrintable(QString("%1 spans rows %2 to %3, the capital H %4 to %5")
                                    .arg(digit)
                                    .arg(d.top)
                                    .arg(d.bottom)
                                    .arg(capital.top)
                                    .arg(capital.bottom)));
        }
    }
};

QTEST_MAIN(LiningDigitsTests)
#include "lining_digits_tests.moc"
