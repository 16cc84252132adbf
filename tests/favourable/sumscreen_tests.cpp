// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The eleven sum screens as they open: their texts to the character, the green back button holding
// the focus, and the die pictures where the two dice of a pair meet.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <optional>

#include "app/screens.h"
#include "screens/catalogue/casifavorevoli.h"
#include "screens/dice/immaginedado.h"
#include "tests/support/colours.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/pictureelement.h"

using catalogue::CoppiaMostrata;
using catalogue::VoceCasiFavorevoli;
using catalogue::voceDellaSomma;
using dice::Die;
using dice::DieFace;
using dice::DieSize;
using dice::immagineDado;
using host::ScreenId;

namespace {

// Tests of the eleven sum screens, each built by a host that is made before a test row and dropped
// after it. Expected texts, pairs and picture places come from the catalogue entry for the sum,
// while the actual ones are read from the opened window: its controls, its accessible names, the
// focused widget and a grab of its pixels. Most tests run once for each sum from 2 to 12 through a
// shared data function. Pictures are recognised by comparing their pixels with the twelve large
// die images, and catalogue places are turned into pixels first, which holds only at scale 1.
const QColor kLightGreen(support::kVerdeChiaro);

// Rows are named by the sum itself, so a failure on the screen of 7 is reported under the tag "7".
// Tests that use this must fetch an int called "sum".
void addSums() {
    QTest::addColumn<int>("sum");
    for (int s = 2; s <= 12; ++s) {
        QTest::newRow(qPrintable(QString::number(s))) << s;
    }
}

// Which of the twelve large pictures an element shows, or nothing if it is none of them.
std::optional<DieFace> largeFaceOf(const toolkit::PictureElement* element) {
    for (Die die : {Die::First, Die::Second}) {
        for (int face = 1; face <= 6; ++face) {
            if (element->image() == immagineDado({die, face, DieSize::Large})) {
                return DieFace{die, face, DieSize::Large};
            }
        }
    }
    return std::nullopt;
}

// Catalogue places are in twips, 15 to a pixel, and the division drops any remainder: a left of 75
// gives 5.
QPoint pixels(const catalogue::Posto& p) {
    return {p.left / 15, p.top / 15};
}

// The point is relative to the image and may lie outside it, even at negative coordinates. The
// bounds test must come first, because pixel() may only be asked for a point inside.
bool opaque(const QImage& image, QPoint at) {
    return image.rect().contains(at) && qAlpha(image.pixel(at)) == 255;
}

}  // namespace

// Qt Test pairs each test with the function of the same name ending in _data, and calls init() and
// cleanup() around every row, so no row sees windows left by another.
class SumScreenTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init() { host_.make(app::everyScreen()); }
    void cleanup();

    void opensWithItsTexts_data() { addSums(); }
    void opensWithItsTexts();
    void tornaAndThePairsAreTheStops_data() { addSums(); }
    void tornaAndThePairsAreTheStops();
    void tornaClosesOnlyItsScreen();
    void picturesOfEachPair_data() { addSums(); }
    void picturesOfEachPair();
    void namesFollowColourAndFace();
    void wherePicturesMeet_data();
    void wherePicturesMeet();

  private:
    // Filled by init() and emptied by cleanup(); window and control pointers taken from it are
    // used within one row only.
    support::TestHost host_;
};

void SumScreenTests::initTestCase() {
    toolkit::installFontStandIns();
}

void SumScreenTests::cleanup() {
    host_.drop();
}

void SumScreenTests::opensWithItsTexts() {
    QFETCH(int, sum);
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum);
    QWidget* window = support::open(*host_, voce.schermo);
    QVERIFY(window);
    QVERIFY(window->isMaximized());
    QCOMPARE(window->windowTitle(), QString::fromUtf8(voce.titolo));
    QCOMPARE(window->palette().color(QPalette::Window), kLightGreen);

    // The order matches the label indexes: Label1(0) is the heading, Label1(1) the cases,
    // Label1(2) the probability.
    const char* const sentences[] = {voce.intestazione, voce.fraseCasi, voce.fraseProbabilita};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "Label1(" + QByteArray::number(i) + ")";
        auto* label = support::control<QLabel>(*host_, voce.schermo, name.constData());
        QVERIFY2(label, name.constData());
        QCOMPARE(label->text(), QString::fromUtf8(sentences[i]));
        QCOMPARE(label->palette().color(label->backgroundRole()), kLightGreen);
    }
    // The probability is heard as a voice says it; the label keeps its fraction.
    auto* probabilita = support::control<QLabel>(*host_, voce.schermo, "Label1(2)");
    const QString parlata = probabilita->accessibleName();
    QVERIFY2(!parlata.contains(u'/'), qPrintable(parlata));
    // The number of favourable cases is the number of pairs shown: the screen of 7 has six pairs,
    // so its spoken text must contain "6 su 36".
    QVERIFY2(parlata.contains(QStringLiteral("%1 su 36").arg(voce.coppie.size())),
             qPrintable(parlata));
    QVERIFY2(parlata.endsWith(QStringLiteral(" per cento")), qPrintable(parlata));
    QVERIFY(window->accessibleDescription().contains(parlata));
    QVERIFY(!window->accessibleDescription().contains(u'/'));
}

void SumScreenTests::tornaAndThePairsAreTheStops() {
    QFETCH(int, sum);
    const ScreenId screen = host::sumScreen(sum);
    QWidget* window = support::open(*host_, screen, support::Wait::Active);
    QVERIFY(window);
    auto* torna = support::control<QAbstractButton>(*host_, screen, "Ctorna");
    QVERIFY(torna);
    // Focus arrives only once the window is active, which the window system may grant late, so
    // this waits instead of checking once.
    QTRY_COMPARE(QApplication::focusWidget(), torna);
    QCOMPARE(torna->text(), QStringLiteral("Torna"));

    const auto nome = [](dice::DicePair c) {
        return QStringLiteral("dado giallo %1 e dado azzurro %2, somma %3")
            .arg(c.first)
            .arg(c.second)
            .arg(c.sum());
    };
    const auto coppie = voceDellaSomma(sum).coppie;
    int fermate = 0;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // The pairs share a single Tab stop, which on opening is the first pair; the others must
        // not accept Tab, or the count below would exceed one.
        if (child != torna && (child->focusPolicy() & Qt::TabFocus)) {
            ++fermate;
            QCOMPARE(child->accessibleName(), nome(coppie.front().coppia));
        }
    }
    QCOMPARE(fermate, 1);
    // The pairs in reading order, each with its place among them: Down goes to the next one
    // wherever it stands, Right too, Up back; Home and End to the first and the last.
    const auto posto = [] {
        return QAccessible::queryAccessibleInterface(QApplication::focusWidget())
            ->text(QAccessible::Description);
    };
    const int n = int(coppie.size());
    QTest::keyClick(torna, Qt::Key_Tab);
    for (int k = 0; k < n; ++k) {
        if (k > 0) {
            // Odd steps use Down and even ones Right, so both keys are shown to advance along the
            // same sequence. With six pairs the keys are Down, Right, Down, Right, Down; step 0
            // only checks where Tab landed.
            QTest::keyClick(QApplication::focusWidget(), k % 2 ? Qt::Key_Down : Qt::Key_Right);
        }
        QCOMPARE(QApplication::focusWidget()->accessibleName(),
                 nome(coppie[std::size_t(k)].coppia));
        QCOMPARE(posto(), QStringLiteral("%1 di %2").arg(k + 1).arg(n));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down on the last pair stays there instead of wrapping to the first. The one arg() fills both
    // %1 places, giving "6 di 6" for six pairs.
    QCOMPARE(posto(), QStringLiteral("%1 di %1").arg(n));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), nome(coppie.front().coppia));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(posto(), QStringLiteral("1 di %1").arg(n));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), nome(coppie.back().coppia));
    // With a single pair, as for 2, there is no last but one, and the index n - 2 would be
    // negative before its conversion to an unsigned type.
    if (n > 1) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->accessibleName(),
                 nome(coppie[std::size_t(n - 2)].coppia));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), torna);
}

void SumScreenTests::tornaClosesOnlyItsScreen() {
    host_->show(ScreenId::Form5);
    host_->show(host::sumScreen(4));
    host_->show(host::sumScreen(6));
    QWidget* four = host_->window(host::sumScreen(4));
    // Both other screens stay open during the click, so the checks after it can tell closing one
    // screen from closing them all.
    QVERIFY(QTest::qWaitForWindowExposed(four));

    QTest::mouseClick(support::control<QAbstractButton>(*host_, host::sumScreen(4), "Ctorna"),
                      Qt::LeftButton);
    QTRY_VERIFY(!host_->isOpen(host::sumScreen(4)));
    QVERIFY(host_->isOpen(host::sumScreen(6)));
    QVERIFY(host_->isOpen(ScreenId::Form5));

    // The next opening builds the screen afresh, with the same content.
    host_->show(host::sumScreen(4));
    QVERIFY(host_->isOpen(host::sumScreen(4)));
    auto* heading = support::control<QLabel>(*host_, host::sumScreen(4), "Label1(0)");
    QVERIFY(heading);
    QCOMPARE(heading->text(), QString::fromUtf8(voceDellaSomma(4).intestazione));
}

// Every pair shows its own two pictures at their places, passive, with nothing else besides.
void SumScreenTests::picturesOfEachPair() {
    QFETCH(int, sum);
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum);
    toolkit::ScreenWindow* window = support::open(*host_, voce.schermo);
    QVERIFY(window);
    // The places computed by pixels() are unscaled, so at another scale no picture would be found
    // where it is sought.
    QCOMPARE(window->scale(), 1.0);

    const auto elements = window->findChildren<toolkit::PictureElement*>();
    // Two pictures for each pair and no more; the loop below looks only for the expected ones and
    // would not notice an extra.
    QCOMPARE(elements.size(), qsizetype(2 * voce.coppie.size()));
    for (const CoppiaMostrata& c : voce.coppie) {
        const DieFace yellow{Die::First, c.coppia.first, DieSize::Large};
        const DieFace cyan{Die::Second, c.coppia.second, DieSize::Large};
        for (auto [face, place] : {std::pair{yellow, c.giallo}, std::pair{cyan, c.azzurro}}) {
            const QPoint at = pixels(place);
            // Sought by position first and identified by image afterwards, so a wrong face at the
            // right place fails on the face and an empty place fails by the name of the missing
            // die.
            const auto found = std::find_if(elements.begin(), elements.end(),
                                            [at](auto* e) { return e->pos() == at; });
            QVERIFY2(found != elements.end(), qPrintable(dice::nomeAccessibile(face)));
            toolkit::PictureElement* element = *found;
            QCOMPARE(largeFaceOf(element), std::optional(face));
            QCOMPARE(element->size(), QSize(85, 85));
            QCOMPARE(element->accessibleName(), dice::nomeAccessibile(face));
            QCOMPARE(element->focusPolicy(), Qt::NoFocus);
        }
    }
}

// A name stands for one colour and face on every screen, and the screen of 7, which shows every
// large picture once, uses all twelve names.
void SumScreenTests::namesFollowColourAndFace() {
    // Kept across all eleven screens: the first screen to use a name fixes its face, and each
    // later use is compared with it.
    QHash<QString, std::optional<DieFace>> faceOfName;
    for (int sum = 2; sum <= 12; ++sum) {
        toolkit::ScreenWindow* window = support::open(*host_, host::sumScreen(sum));
        QVERIFY(window);
        QSet<QString> onThisScreen;
        for (auto* element : window->findChildren<toolkit::PictureElement*>()) {
            const QString name = element->objectName();
            QVERIFY2(!onThisScreen.contains(name), qPrintable(name));
            onThisScreen.insert(name);
            const std::optional<DieFace> face = largeFaceOf(element);
            QVERIFY(face);
            if (faceOfName.contains(name)) {
                QVERIFY2(faceOfName.value(name) == face, qPrintable(name));
            }
            faceOfName.insert(name, face);
        }
        if (sum == 7) {
            QSet<QString> all;
            for (int i = 1; i <= 12; ++i) {
                all.insert(QStringLiteral("Image%1").arg(i));
            }
            QCOMPARE(onThisScreen, all);
        }
        // Each screen is unloaded before the next one opens, since a single host serves the whole
        // loop here.
        host_->unload(host::sumScreen(sum));
    }
    // The screen of 7 has already supplied Image1 to Image12, so a total of twelve means that no
    // other screen brings in a further name.
    QCOMPARE(faceOfName.size(), 12);
}

// The overlap flag applies to every pair on the screen, not just to one of them. The 75 twips of
// the first row are 5 pixels.
void SumScreenTests::wherePicturesMeet_data() {
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("overlap");
    QTest::newRow("5, overlapping by 75 twips") << 5 << true;
    QTest::newRow("9, overlapping and lower") << 9 << true;
    QTest::newRow("7, clear of each other") << 7 << false;
}

// Over the box of each pair, the grabbed screen shows the cyan die where its picture is opaque,
// the yellow die where only that one is, and the screen's green through both.
void SumScreenTests::wherePicturesMeet() {
    QFETCH(int, sum);
    QFETCH(bool, overlap);
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum);
    toolkit::ScreenWindow* window = support::open(*host_, voce.schermo);
    QVERIFY(window);
    QCOMPARE(window->scale(), 1.0);
    const QImage screen = window->grab().toImage();

    for (const CoppiaMostrata& c : voce.coppie) {
        const QImage& yellow = immagineDado({Die::First, c.coppia.first, DieSize::Large});
        const QImage& cyan = immagineDado({Die::Second, c.coppia.second, DieSize::Large});
        const QRect yellowBox(pixels(c.giallo), yellow.size());
        const QRect cyanBox(pixels(c.azzurro), cyan.size());
        // The smallest box holding both pictures, so it also takes in corners that belong to
        // neither, where the background must show.
        const QRect pair = yellowBox.united(cyanBox);
        int hidden = 0;
        for (int y = pair.top(); y <= pair.bottom(); ++y) {
            for (int x = pair.left(); x <= pair.right(); ++x) {
                const QPoint at(x, y);
                // Screen points become points within each picture: with a box at (40, 60), the
                // point (45, 62) becomes (5, 2). Points outside a picture are turned down by
                // opaque().
                const QPoint inYellow = at - yellowBox.topLeft();
                const QPoint inCyan = at - cyanBox.topLeft();
                QColor expected = kLightGreen;
                // Cyan is asked first because it lies in front. Only full opacity counts, so a
                // partly transparent pixel would be expected to show what is beneath it,
                // unblended.
                if (opaque(cyan, inCyan)) {
                    expected = cyan.pixelColor(inCyan);
                    // Adds one for each pixel where an opaque yellow point lies under an opaque
                    // cyan one.
                    hidden += opaque(yellow, inYellow);
                } else if (opaque(yellow, inYellow)) {
                    expected = yellow.pixelColor(inYellow);
                }
                if (screen.pixelColor(at).rgb() != expected.rgb()) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) of the pair (%3, %4) is %5, not %6")
                                         .arg(x)
                                         .arg(y)
                                         .arg(c.coppia.first)
                                         .arg(c.coppia.second)
                                         .arg(screen.pixelColor(at).name(), expected.name())));
                }
            }
        }
        // Counted afresh for each pair and checked both ways: some yellow must be covered where an
        // overlap is expected, and not one pixel where the dice stand clear. Boxes that meet only
        // in transparent corners do not count as overlapping.
        QCOMPARE(hidden > 0, overlap);
    }
}

QTEST_MAIN(SumScreenTests)
#include "sumscreen_tests.moc"
