// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A throw put on a window by mostraCoppia: where the two pictures stand, which lies on top, and
// how they look when the display has more device pixels than the design.
#include <QApplication>
#include <QtTest>
#include <array>

#include "screens/dice/immaginedado.h"
#include "screens/dice/mostracoppia.h"
#include "tests/support/colours.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/screenwindow.h"

using dice::DicePair;
using dice::DieSize;
using dice::Scarto;
using toolkit::PictureElement;
using toolkit::ScreenWindow;

// Builds a real window with two dice on it, renders it to an image and compares the result with
// what the two pictures should give. mostra creates the window through mostraCoppia and finds the
// pictures again by object name; atteso then works out the colour expected at a point from their
// positions and images. The placement test and the dense display test both rely on atteso, so it
// has to follow the stacking order, with the second die on top. Positions passed to mostraCoppia
// are in design units, 15 to a pixel.
Q_DECLARE_METATYPE(DieSize)
Q_DECLARE_METATYPE(Scarto)

namespace {

// Has to be the colour the window actually paints, because atteso returns it wherever neither die
// is opaque.
constexpr QRgb kSfondo = support::kVerdeChiaro;
constexpr toolkit::WindowDesign kFinestra{"prova", {192, 255, 192}, false, 9000, 4500};
// Two different values, so that swapping the dice would show.
constexpr DicePair kCoppia{3, 5};

// The pictures are children of the window and are destroyed with it, so the two raw pointers are
// valid only as long as this struct keeps the window.
struct Coppia {
    std::unique_ptr<ScreenWindow> window;
    PictureElement* primo;
    PictureElement* secondo;
};

// The names given to mostraCoppia are the ones findChild looks for; it returns null when there is
// no such child. Both lookups come before the return, where the window is moved away.
Coppia mostra(DieSize size, Scarto scarto) {
    auto window = std::make_unique<ScreenWindow>(kFinestra);
    dice::mostraCoppia(window.get(), kCoppia, size, 600, 300, scarto, {"primo", "secondo"});
    auto* primo = window->findChild<PictureElement*>("primo");
    auto* secondo = window->findChild<PictureElement*>("secondo");
    return {std::move(window), primo, secondo};
}

// What the eye must see at p: the second die where it is opaque, else the first, else the window.
QRgb atteso(const Coppia& c, QPoint p) {
    // Goes from the topmost picture down, so the first opaque pixel found is the visible one.
    for (const PictureElement* e : {c.secondo, c.primo}) {
        if (!e->geometry().contains(p)) {
            continue;
        }
        // Turns a window point into a picture point: with the picture at (40, 20), window point
        // (45, 22) reads pixel (5, 2). This holds only while the widget is exactly as large as its
        // image, which ilSecondoStaSopra checks.
        const QRgb pixel = e->image().pixel(p - e->pos());
        if (qAlpha(pixel) == 255) {
            return pixel;
        }
    }
    return kSfondo;
}

void scarti() {
    QTest::addColumn<DieSize>("size");
    QTest::addColumn<Scarto>("scarto");
    QTest::addColumn<int>("sovrapposte");  // columns the two pictures share
    QTest::newRow("small, standard")
        << DieSize::Small << dice::scartoStandard(DieSize::Small) << 11;
    QTest::newRow("large, standard") << DieSize::Large << dice::scartoStandard(DieSize::Large) << 0;
    // 1200 / 15 = 80 pixels of offset for a picture 85 wide, so 5 columns overlap. In the next row
    // 1440 / 15 = 96 leaves a gap of 11 columns, and 240 / 15 lowers the second die by 16 pixels.
    QTest::newRow("large, closest") << DieSize::Large << Scarto{1200, 0} << 5;
    QTest::newRow("large, widest and lowest") << DieSize::Large << Scarto{1440, 240} << 0;
}

}  // namespace

class MostraCoppiaTests : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the other tests, so the fonts are in place before any window is built.
    void initTestCase() { toolkit::installFontStandIns(); }

    void ilSecondoStaSopra_data() { scarti(); }
    void ilSecondoStaSopra() {
        QFETCH(DieSize, size);
        QFETCH(Scarto, scarto);
        QFETCH(int, sovrapposte);
        const Coppia c = mostra(size, scarto);
        QVERIFY(c.primo && c.secondo);
        // 600 / 15 and 300 / 15, from the position that mostra passes.
        QCOMPARE(c.primo->pos(), QPoint(40, 20));
        QCOMPARE(c.secondo->pos() - c.primo->pos(), QPoint(scarto.dx / 15, scarto.dy / 15));
        QCOMPARE(c.primo->size(), c.primo->image().size());
        // The smallest rectangle round both pictures. It can include bare window between or beside
        // them, so the background is checked too.
        const QRect insieme = c.primo->geometry() | c.secondo->geometry();
        QCOMPARE(std::max(0, c.primo->geometry().intersected(c.secondo->geometry()).width()),
                 sovrapposte);

        // Grabbing the window draws its children as well, so overlap and transparency appear as on
        // screen. The loop reads the image at window coordinates, which assumes one device pixel
        // per window pixel.
        const QImage visto = c.window->grab().toImage();
        for (int y = insieme.top(); y <= insieme.bottom(); ++y) {
            for (int x = insieme.left(); x <= insieme.right(); ++x) {
                QVERIFY2(visto.pixel(x, y) == atteso(c, {x, y}),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void yellowFirstCyanSecond() {
        const Coppia c = mostra(DieSize::Small, dice::scartoStandard(DieSize::Small));
        // Compares image contents, which ties the first value of the pair to the yellow die and
        // the second to the cyan one.
        QCOMPARE(c.primo->image(), dice::immagineDado({dice::Die::First, 3, DieSize::Small}));
        QCOMPARE(c.secondo->image(), dice::immagineDado({dice::Die::Second, 5, DieSize::Small}));
        QCOMPARE(c.primo->accessibleName(), QStringLiteral("dado giallo, 3"));
        QCOMPARE(c.secondo->accessibleName(), QStringLiteral("dado azzurro, 5"));
    }

    // A picture is there to be looked at: no focus, and clicks go to what lies beneath.
    void picturesArePassive() {
        const Coppia c = mostra(DieSize::Large, dice::scartoStandard(DieSize::Large));
        for (const PictureElement* e : {c.primo, c.secondo}) {
            QCOMPARE(e->focusPolicy(), Qt::NoFocus);
            QVERIFY(e->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
    }

    // More device pixels than picture pixels: every device pixel is still one of the picture's
    // colours or the window's, never a blend; at whole ratios a picture pixel is a solid block.
    void sharpOnDenserDisplays_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void sharpOnDenserDisplays() {
        QFETCH(qreal, ratio);
        const Coppia c = mostra(DieSize::Small, dice::scartoStandard(DieSize::Small));
        const QRect insieme = c.primo->geometry() | c.secondo->geometry();
        QImage denso((QSizeF(c.window->size()) * ratio).toSize(), QImage::Format_RGB32);
        // Must be set before rendering: it makes the painter scale window coordinates, so the
        // window fills the enlarged image instead of only its top left part.
        denso.setDevicePixelRatio(ratio);
        c.window->render(&denso);

        const QSet<QRgb> ammessi{kSfondo, qRgb(255, 255, 0), qRgb(128, 255, 255), qRgb(0, 0, 0)};
        // The area of both dice in device pixels. At ratio 1.25 the corner (40, 20) becomes (50,
        // 25).
        const QRect dispositivo((QPointF(insieme.topLeft()) * ratio).toPoint(),
                                (QSizeF(insieme.size()) * ratio).toSize());
        for (int y = dispositivo.top(); y <= dispositivo.bottom(); ++y) {
            for (int x = dispositivo.left(); x <= dispositivo.right(); ++x) {
                QVERIFY2(ammessi.contains(denso.pixel(x, y)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }

        const int intero = int(ratio);
        // At 1.25 or 1.5 a picture pixel cannot cover a whole number of device pixels, so there is
        // no solid block to compare and the colour check above is all that applies.
        if (intero != ratio) {
            return;
        }
        for (int y = insieme.top(); y <= insieme.bottom(); ++y) {
            for (int x = insieme.left(); x <= insieme.right(); ++x) {
                // k numbers the device pixels of one block row by row. At ratio 2, window pixel
                // (40, 20) covers columns 80 to 81 and rows 40 to 41, and k = 3 is (81, 41).
                for (int k = 0; k < intero * intero; ++k) {
                    QVERIFY2(denso.pixel(x * intero + k % intero, y * intero + k / intero) ==
                                 atteso(c, {x, y}),
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                }
            }
        }
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(MostraCoppiaTests)
#include "mostracoppia_tests.moc"
