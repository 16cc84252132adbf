// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "host/screenid.h"
#include "screens/catalogue/casifavorevoli.h"

using namespace catalogue;

namespace {

// Checks the table of favourable cases for the sums 2 to 12 without opening a window: the texts
// and pairs of the entries, the fractions in the probability sentences and the places of the
// pictures. What each entry should hold is worked out from the sum by arithmetic, so the table is
// compared with something independent of it. The tests that run once per sum share the rows built
// by entryOfEachSum_data and fetch the entry through the sum. Places and sizes are in twips
// throughout.
constexpr int kPicture = 1275;  // twips, a large die picture

struct Box {
    int left, top, width, height;
    // The comparisons are strict, so boxes that only share an edge do not meet: beside a box at
    // left 0 and 1275 wide, one at left 1275 is clear and one at 1274 meets it.
    bool meets(const Box& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
               o.top < top + height;
    }
};

Box picture(const Posto& p) {
    return {p.left, p.top, kPicture, kPicture};
}

// Bytes that are not valid UTF-8 become U+FFFD here, which is the character probabilitySentence
// looks for.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

class CasiFavorevoliTests : public QObject {
    Q_OBJECT
  private slots:
    void entryOfEachSum_data();
    void entryOfEachSum();
    void everyCaseStandsOnce();
    void sevenUsesEveryLargePictureOnce();
    void probabilitySentence_data();
    void probabilitySentence();
    void layoutOfEachScreen_data();
    void layoutOfEachScreen();
};

void CasiFavorevoliTests::entryOfEachSum_data() {
    QTest::addColumn<int>("sum");
    for (int s = 2; s <= 12; ++s) {
        QTest::newRow(qPrintable(QString::number(s))) << s;
    }
}

// Increasing order of the sum, and the pairs of s are the ordered pairs adding up to s, by
// increasing first die.
void CasiFavorevoliTests::entryOfEachSum() {
    QFETCH(int, sum);
    const VoceCasiFavorevoli& voce = CasiFavorevoli.at(std::size_t(sum - 2));
    QCOMPARE(voce.somma, sum);
    // The addresses are compared, not the contents: the lookup has to return the table's own
    // entry, and an equal copy would fail.
    QCOMPARE(&voceDellaSomma(sum), &voce);
    QCOMPARE(voce.schermo, host::sumScreen(sum));
    QCOMPARE(text(voce.pulsante), QStringLiteral("C%1").arg(sum));
    QCOMPARE(text(voce.titolo), QStringLiteral("Numero %1").arg(sum));
    QVERIFY(text(voce.intestazione).endsWith(QStringLiteral("numero %1").arg(sum)));
    QVERIFY(text(voce.fraseCasi).endsWith(QStringLiteral("numero %1").arg(sum)));

    std::vector<std::pair<int, int>> expected;
    for (int a = 1; a <= 6; ++a) {
        // The second die must be a face as well. For 4, a = 1, 2, 3 give (1, 3), (2, 2), (3, 1),
        // while a = 4 would leave 0 and is skipped.
        if (sum - a >= 1 && sum - a <= 6) {
            expected.emplace_back(a, sum - a);
        }
    }
    std::vector<std::pair<int, int>> shown;
    for (const CoppiaMostrata& c : voce.coppie) {
        shown.emplace_back(c.coppia.first, c.coppia.second);
    }
    QCOMPARE(shown, expected);
    // The count falls by one for each step away from 7: six pairs for 7, three for 4, one for 2
    // and for 12.
    QCOMPARE(int(voce.coppie.size()), 6 - std::abs(sum - 7));
}

void CasiFavorevoliTests::everyCaseStandsOnce() {
    // Indexed directly by face, so row and column 0 stay unused. A failed QVERIFY leaves the test,
    // so a face out of range never reaches the increment.
    int seen[7][7] = {};
    for (const VoceCasiFavorevoli& voce : CasiFavorevoli) {
        for (const CoppiaMostrata& c : voce.coppie) {
            QVERIFY(c.coppia.first >= 1 && c.coppia.first <= 6);
            QVERIFY(c.coppia.second >= 1 && c.coppia.second <= 6);
            ++seen[c.coppia.first][c.coppia.second];
        }
    }
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            // A missing pair (0) and a repeated one (2) both fail. The order counts, so (1, 2) and
            // (2, 1) are separate cases.
            QVERIFY2(seen[a][b] == 1,
                     qPrintable(
                         QStringLiteral("(%1, %2) stands %3 times").arg(a).arg(b).arg(seen[a][b])));
        }
    }
}

void CasiFavorevoliTests::sevenUsesEveryLargePictureOnce() {
    std::array<int, 7> yellow{}, cyan{};
    // The pairs of 7 run from (1, 6) to (6, 1), so each face turns up once on the yellow die and
    // once on the cyan one.
    for (const CoppiaMostrata& c : voceDellaSomma(7).coppie) {
        ++yellow.at(std::size_t(c.coppia.first));
        ++cyan.at(std::size_t(c.coppia.second));
    }
    for (int face = 1; face <= 6; ++face) {
        QCOMPARE(yellow.at(std::size_t(face)), 1);
        QCOMPARE(cyan.at(std::size_t(face)), 1);
    }
}

// Qt Test finds the rows of a test by the _data suffix, so sharing them takes a function of this
// name.
void CasiFavorevoliTests::probabilitySentence_data() {
    entryOfEachSum_data();
}

// The cases over 36, then after "cioè" the reduced fraction when there is one; the words around
// them may differ in spacing but the letters must be the accented ones.
void CasiFavorevoliTests::probabilitySentence() {
    QFETCH(int, sum);
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum);
    const QString sentence = text(voce.fraseProbabilita);
    QVERIFY(!sentence.contains(QChar::ReplacementCharacter));
    QVERIFY(sentence.startsWith(QStringLiteral("Quindi la probabilit\u00e0 che esca il numero ")));
    QVERIFY(text(voce.fraseCasi).startsWith(QStringLiteral("Vi ")));

    const int cases = int(voce.coppie.size());
    // For 4 there are 3 cases and the divisor is 3, so 3/36 must be followed by 1/12. For 6 there
    // are 5 cases and the divisor is 1, so 5/36 stands alone, as it does for 8; 2 and 12 have 1/36
    // alone.
    const int common = std::gcd(cases, 36);
    QList<QPair<int, int>> fractions;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("(\\d+)/(\\d+)")).globalMatch(sentence)) {
        fractions.append({m.captured(1).toInt(), m.captured(2).toInt()});
    }

    QVERIFY(!fractions.isEmpty());
    QCOMPARE(fractions.first(), qMakePair(cases, 36));
    const qsizetype cioe = sentence.indexOf(QStringLiteral("cio\u00e8"));
    if (common == 1) {
        QCOMPARE(fractions.size(), 1);
        QCOMPARE(cioe, -1);
    } else {
        QCOMPARE(fractions.size(), 2);
        QCOMPARE(fractions.last(), qMakePair(cases / common, 36 / common));
        // The word must stand between the two fractions: after the first "/36" and before the last
        // slash, which belongs to the reduced one.
        QVERIFY(cioe > sentence.indexOf(QStringLiteral("/36")));
        QVERIFY(cioe < sentence.lastIndexOf(QLatin1Char('/')));
    }
}

void CasiFavorevoliTests::layoutOfEachScreen_data() {
    entryOfEachSum_data();
}

// Only the two pictures of one pair may meet, the cyan one a little right of and level with or
// below the yellow one; pairs run left to right within a row, and row 1 comes before row 2.
void CasiFavorevoliTests::layoutOfEachScreen() {
    QFETCH(int, sum);
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum);
    const Impaginazione& p = voce.posti;

    // The number beside each box says whom it belongs to. The texts and the back button have a
    // negative number each, and the two pictures of a pair share the pair's index, so the final
    // loop can let those two overlap and nothing else.
    std::vector<std::pair<Box, int>> boxes{
        {{p.intestazione.left, p.intestazione.top, 7215, 975}, -1},
        {{p.fraseCasi.left, p.fraseCasi.top, 7215, 1095}, -2},
        {{p.fraseProbabilita.left, p.fraseProbabilita.top, 7215, 975}, -3},
        {{p.torna.left, p.torna.top, 2415, 855}, -4},
    };
    const CoppiaMostrata* previous = nullptr;
    for (std::size_t i = 0; i < voce.coppie.size(); ++i) {
        const CoppiaMostrata& c = voce.coppie[i];
        const int dx = c.azzurro.left - c.giallo.left;
        const int dy = c.azzurro.top - c.giallo.top;
        // With pictures 1275 wide, a step of 1200 makes the boxes overlap by 75, while 1320 and
        // 1440 leave gaps of 45 and 165.
        QVERIFY2(dx == 1200 || dx == 1320 || dx == 1440, qPrintable(QString::number(dx)));
        QVERIFY2(dy == 0 || dy == 120 || dy == 240, qPrintable(QString::number(dy)));
        QVERIFY(c.riga == 1 || c.riga == 2);
        if (previous) {
            QVERIFY(c.riga >= previous->riga);
            if (c.riga == previous->riga) {
                // This settles only the order within the row; that neighbouring pairs do not
                // overlap is left to the loop over the boxes.
                QVERIFY(c.giallo.left > previous->azzurro.left);
            } else {
                QVERIFY(c.giallo.top > previous->giallo.top);
            }
        }
        previous = &c;
        boxes.push_back({picture(c.giallo), int(i)});
        boxes.push_back({picture(c.azzurro), int(i)});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].second != boxes[j].second) {
                QVERIFY2(!boxes[i].first.meets(boxes[j].first),
                         qPrintable(QStringLiteral("controls %1 and %2 overlap").arg(i).arg(j)));
            }
        }
    }
}

// No application object is created, so a test added here cannot build widgets.
QTEST_APPLESS_MAIN(CasiFavorevoliTests)
#include "casifavorevoli_tests.moc"
