// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 24 die pictures judged by what they show: three colours and a transparent surround, a closed
// black outline round three coloured faces, and the pips of each face where a die has them.
#include <QtTest>
#include <algorithm>

#include "screens/dice/immaginedado.h"
#include "tests/dice/macchie.h"
#include "tests/support/colours.h"

using dice::Die;
using dice::DieFace;
using dice::DieSize;
using dice::immagineDado;

// Checks the pictures returned by immagineDado pixel by pixel, without opening a window. Most
// tests are data driven: ogniFaccia supplies one row per combination of die, size and face, and
// the test body fetches that row and asks for its picture. Pixel counts go through quanti, while
// the regions of one colour come from the macchie helpers, with facciaDavanti picking the front
// face that pip positions are measured against. The last two tests compare pictures with each
// other, first across the two dice and then across the whole set.
Q_DECLARE_METATYPE(DieFace)

namespace {

using support::kAzzurro;
using support::kGiallo;
using support::kNero;

// Gives the fill colour expected on a die's faces; anything other than Die::First counts as the
// second die.
constexpr QRgb colore(Die die) {
    return die == Die::First ? kGiallo : kAzzurro;
}

// Builds a readable row name, so {Second, 4, Small} becomes "azzurro piccolo 4". The colour must
// stay the first word, because primoESecondoSoloNelColore_data cuts it off at the first space.
QString nomeRiga(DieFace f) {
    return QStringLiteral("%1 %2 %3")
        .arg(f.die == Die::First ? "giallo" : "azzurro")
        .arg(f.size == DieSize::Large ? "grande" : "piccolo")
        .arg(f.face);
}

// Fills the table for the tests that take a single face: 2 dice by 2 sizes by 6 faces gives 24
// rows. The column name has to match the name used in QFETCH, and DieFace can be a column type
// only because it is declared as a metatype.
void ogniFaccia() {
    QTest::addColumn<DieFace>("faccia");
    for (Die die : {Die::First, Die::Second}) {
        for (DieSize size : {DieSize::Large, DieSize::Small}) {
            for (int n = 1; n <= 6; ++n) {
                QTest::newRow(qPrintable(nomeRiga({die, n, size}))) << DieFace{die, n, size};
            }
        }
    }
}

// Counts the pixels for which the condition holds. The condition receives the colour with its
// alpha, so callers can test transparency as well as colour.
int quanti(const QImage& image, auto&& condizione) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += condizione(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Treats everything outside the picture as transparent, so an opaque pixel on the picture's edge
// still counts as touching the surround. The bounds are tested first, which keeps pixel() from
// being called with invalid coordinates.
bool trasparente(const QImage& image, int x, int y) {
    return x < 0 || y < 0 || x >= image.width() || y >= image.height() ||
           qAlpha(image.pixel(x, y)) == 0;
}

// The front face is the largest of the three coloured faces.
macchie::Macchia facciaDavanti(const QImage& image, QRgb colore) {
    // At least one region of the given colour must exist, since the result of max_element is
    // dereferenced directly.
    const auto facce = macchie::trova(image, colore, macchie::Vicinato::Lati);
    return *std::max_element(facce.begin(), facce.end(),
                             [](const auto& a, const auto& b) { return a.area < b.area; });
}

// Where a die has its pips, as a pupil would describe them: top row first, 'o' for a pip.
QStringList disposizione(int face) {
    // The strings are indexed as row, then column, the same way pipsAlPostoGiusto fills its own
    // grid. Six falls to the default branch.
    switch (face) {
        case 1:
            return {"...", ".o.", "..."};
        case 2:
            return {"..o", "...", "o.."};
        case 3:
            return {"..o", ".o.", "o.."};
        case 4:
            return {"o.o", "...", "o.o"};
        case 5:
            return {"o.o", ".o.", "o.o"};
        default:
            return {"o.o", "o.o", "o.o"};
    }
}

}  // namespace

class ImmaginiDadoTests : public QObject {
    Q_OBJECT
  private slots:
    void treColoriETrasparenza_data() { ogniFaccia(); }
    void treColoriETrasparenza() {
        QFETCH(DieFace, faccia);
        const QImage& image = immagineDado(faccia);
        const bool grande = faccia.size == DieSize::Large;
        QCOMPARE(image.size(), grande ? QSize(85, 85) : QSize(59, 59));
        const QRgb riempito = colore(faccia.die);
        // With partial alpha ruled out here, the two counts that follow cover all the remaining
        // cases: fully transparent or fully opaque.
        QCOMPARE(quanti(image, [](QRgb p) { return qAlpha(p) != 0 && qAlpha(p) != 255; }), 0);
        // The exact count pins the silhouette: of 85 x 85 = 7225 pixels in a large picture 797 are
        // transparent, leaving 6428 for the die; a small one has 3481 - 272 = 3209.
        QCOMPARE(quanti(image, [](QRgb p) { return qAlpha(p) == 0; }), grande ? 797 : 272);
        QCOMPARE(
            quanti(image, [&](QRgb p) { return qAlpha(p) == 255 && p != kNero && p != riempito; }),
            0);
    }

    // Wherever the die meets its transparent surround, it is black: the outline has no gap.
    void contornoChiusoENero_data() { ogniFaccia(); }
    void contornoChiusoENero() {
        QFETCH(DieFace, faccia);
        const QImage& image = immagineDado(faccia);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (trasparente(image, x, y)) {
                    continue;
                }
                // Only the four side neighbours count. A coloured pixel that meets the surround
                // just at a corner is accepted, so the outline may run diagonally.
                const bool alMargine = trasparente(image, x - 1, y) ||
                                       trasparente(image, x + 1, y) ||
                                       trasparente(image, x, y - 1) || trasparente(image, x, y + 1);
                if (alMargine) {
                    QVERIFY2(image.pixel(x, y) == kNero,
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                }
            }
        }
        // Only the large picture keeps a one-pixel transparent margin; the small one fills its box.
        const int ultimo = image.width() - 1;
        int bordoOpaco = 0;
        // Walks all four edges in one loop, using the same last index for both axes because the
        // pictures are square. Corner pixels are counted twice, which does no harm as only zero or
        // more than zero matters below.
        for (int i = 0; i <= ultimo; ++i) {
            bordoOpaco += !trasparente(image, i, 0) + !trasparente(image, i, ultimo) +
                          !trasparente(image, 0, i) + !trasparente(image, ultimo, i);
        }
        if (faccia.size == DieSize::Large) {
            QCOMPARE(bordoOpaco, 0);
        } else {
            QVERIFY(bordoOpaco > 0);
        }
    }

    // Front, top and right side, each filled and walled off from the others by black edges.
    void treFacceSeparate_data() { ogniFaccia(); }
    void treFacceSeparate() {
        QFETCH(DieFace, faccia);
        const QImage& image = immagineDado(faccia);
        const QRgb riempito = colore(faccia.die);
        // Regions are joined through pixel sides only, so two faces that touch just at a corner
        // remain separate. The count of three holds for all six values, which also means that pips
        // may not cut a face in two.
        const auto facce = macchie::trova(image, riempito, macchie::Vicinato::Lati);
        QCOMPARE(int(facce.size()), 3);
        const macchie::Macchia davanti = facciaDavanti(image, riempito);
        QCOMPARE(davanti.box.width(), davanti.box.height());
        int sopra = 0;
        int aDestra = 0;
        for (const auto& altra : facce) {
            // facciaDavanti returns its own copy of the region, so the front face is recognised by
            // its box rather than by address.
            if (altra.box == davanti.box) {
                continue;
            }
            // QRect's bottom and right are the last row and column inside the box, so a strict
            // comparison means that the two boxes share no row, or no column in the line below.
            sopra += altra.box.bottom() < davanti.box.top();
            aDestra += altra.box.left() > davanti.box.right();
        }
        QCOMPARE(sopra, 1);
        QCOMPARE(aDestra, 1);
    }

    void pipsAlPostoGiusto_data() { ogniFaccia(); }
    void pipsAlPostoGiusto() {
        QFETCH(DieFace, faccia);
        const QImage& image = immagineDado(faccia);
        const QRgb riempito = colore(faccia.die);
        const QRect fronte = facciaDavanti(image, riempito).box;
        const auto pips = macchie::pips(image, riempito);
        QCOMPARE(int(pips.size()), faccia.face);

        const bool grande = faccia.size == DieSize::Large;
        // Expected bounding box of a pip. In the large picture the single pip of face 1 is one row
        // shorter than the pips of the other faces.
        const QSize scatola = !grande            ? QSize(11, 11)
                              : faccia.face == 1 ? QSize(13, 11)
                                                 : QSize(13, 12);
        // Half-width of the middle band, a tenth of the front face. If the front were 50 pixels
        // wide, a pip centre from 5 left to 5 right of the middle would fall in column 1, and
        // beyond that in column 0 or 2.
        const double tolleranza = fronte.width() / 10.0;
        QStringList griglia{"...", "...", "..."};
        for (const macchie::Macchia& pip : pips) {
            QVERIFY(fronte.contains(pip.box));
            QCOMPARE(pip.box.size(), scatola);
            // The centres are taken in floating point because QRect::center() rounds to whole
            // pixels, which would shift boxes with an even side by half a pixel.
            const QPointF d = QRectF(pip.box).center() - QRectF(fronte).center();
            const int colonna = d.x() < -tolleranza ? 0 : d.x() > tolleranza ? 2 : 1;
            const int riga = d.y() < -tolleranza ? 0 : d.y() > tolleranza ? 2 : 1;
            // Two pips landing in the same cell leave one 'o' too few, so the final comparison
            // fails even though the number of pips was right.
            griglia[riga][colonna] = 'o';
            // Round: every row one unbroken run, centred in the pip's box.
            for (int y = pip.box.top(); y <= pip.box.bottom(); ++y) {
                // Stays -1 until the row's first black pixel is met, so a row without any is
                // caught by the check after the loop.
                int primo = -1;
                int ultimo = -1;
                for (int x = pip.box.left(); x <= pip.box.right(); ++x) {
                    if (image.pixel(x, y) == kNero) {
                        if (primo < 0) {
                            primo = x;
                        }
                        ultimo = x;
                    }
                }
                QVERIFY(primo >= 0);
                // The gaps left and right of the run must be equal: in a box from 20 to 32, a run
                // from 24 to 28 leaves 4 on both sides.
                QCOMPARE(primo - pip.box.left(), pip.box.right() - ultimo);
                // The scan above records only the two ends of the run, so a hole between them
                // shows up only here.
                for (int x = primo; x <= ultimo; ++x) {
                    QCOMPARE(image.pixel(x, y), kNero);
                }
            }
        }
        QCOMPARE(griglia, disposizione(faccia.face));
    }

    void primoESecondoSoloNelColore_data() {
        QTest::addColumn<DieSize>("size");
        QTest::addColumn<int>("face");
        for (DieSize size : {DieSize::Large, DieSize::Small}) {
            for (int n = 1; n <= 6; ++n) {
                // Drops the colour from the name, turning "giallo grande 3" into "grande 3", since
                // each row looks at both dice.
                QTest::newRow(qPrintable(nomeRiga({Die::First, n, size}).section(' ', 1)))
                    << size << n;
            }
        }
    }
    void primoESecondoSoloNelColore() {
        QFETCH(DieSize, size);
        QFETCH(int, face);
        const QImage& giallo = immagineDado({Die::First, face, size});
        const QImage& azzurro = immagineDado({Die::Second, face, size});
        // Must come before the loop, which uses the first picture's bounds to read both.
        QCOMPARE(giallo.size(), azzurro.size());
        int cambiati = 0;
        for (int y = 0; y < giallo.height(); ++y) {
            for (int x = 0; x < giallo.width(); ++x) {
                if (giallo.pixel(x, y) == azzurro.pixel(x, y)) {
                    continue;
                }
                QCOMPARE(giallo.pixel(x, y), kGiallo);
                QCOMPARE(azzurro.pixel(x, y), kAzzurro);
                ++cambiati;
            }
        }
        // Equal counts mean that no yellow pixel of the first die was left yellow in the second.
        // The check after it keeps two identical pictures without any yellow from passing.
        QCOMPARE(cambiati, quanti(giallo, [](QRgb p) { return p == kGiallo; }));
        QVERIFY(cambiati > 0);
    }

    // Made once: every screen that shows a face shares the one image, and no two faces share one.
    void unaImmaginePerFaccia() {
        std::vector<DieFace> tutte;
        for (Die die : {Die::First, Die::Second}) {
            for (DieSize size : {DieSize::Large, DieSize::Small}) {
                for (int n = 1; n <= 6; ++n) {
                    tutte.push_back({die, n, size});
                }
            }
        }
        for (const DieFace& f : tutte) {
            const QImage& prima = immagineDado(f);
            QCOMPARE(&immagineDado(f), &prima);
            // Passing a temporary copy shows that the picture is found by the value of the DieFace
            // and not by the address of the argument. An equal cacheKey means the same image
            // contents, not just a lookalike.
            QCOMPARE(immagineDado(DieFace(f)).cacheKey(), prima.cacheKey());
            for (const DieFace& g : tutte) {
                if (!(g == f)) {
                    // QImage's != compares contents, so two separate images with the same pixels
                    // would fail here.
                    QVERIFY2(immagineDado(g) != prima,
                             qPrintable(nomeRiga(f) + " / " + nomeRiga(g)));
                }
            }
        }
    }
};

// QImage works without a GUI application, so a core application is enough for these tests.
QTEST_GUILESS_MAIN(ImmaginiDadoTests)
#include "immaginidado_tests.moc"
