// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's walk over a grid of pictures, without any widget: which keys are the grid's, and
// where each leads in a full table, in one with short rows and in a list, stopping at the edges.
#include <QTest>
#include <algorithm>

#include "toolkit/widgets/gridwalk.h"

using toolkit::GridKey;
using toolkit::GridPlace;

// Feeds tables of rows to gridKeyOf, which turns a key and its modifiers into a GridKey or
// nothing, and to gridWalk, which takes a cell's index and a GridKey and gives the index to go to.
// The rows name cells by row and column, so righe lays them out in a list, indice finds the start
// in it, and the index that comes back is looked up there and compared as a place. GridKey and
// GridPlace are declared as meta-types because they travel through QTest columns.
Q_DECLARE_METATYPE(GridKey)
Q_DECLARE_METATYPE(GridPlace)

namespace {

// Every cell of `rows` rows, row r holding lengths[r] cells from column 0, in reading order.
std::vector<GridPlace> righe(const std::vector<int>& lunghezze) {
    std::vector<GridPlace> celle;
    for (int r = 0; r < int(lunghezze.size()); ++r) {
        // A row of length 0 adds no cell but still uses up its number. {4, 2, 4} gives ten cells,
        // of which row 1 takes indices 4 and 5.
        for (int c = 0; c < lunghezze[std::size_t(r)]; ++c) {
            celle.push_back({r, c});
        }
    }
    return celle;
}

// Searches from the front and gives -1 for a place the list does not hold; in the six by six table
// {2, 3} is at 2 * 6 + 3 = 15.
int indice(const std::vector<GridPlace>& celle, GridPlace p) {
    const auto at = std::find(celle.begin(), celle.end(), p);
    return at == celle.end() ? -1 : int(at - celle.begin());
}

const std::vector<int> kSeiPerSei{6, 6, 6, 6, 6, 6};

}  // namespace

class GridWalkTests : public QObject {
    Q_OBJECT
  private slots:
    void whichKeysAreTheGrids_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("atteso");  // -1: not the grid's
        const int nessuno = int(Qt::NoModifier);
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Left") << int(Qt::Key_Left) << nessuno << int(GridKey::Left);
        QTest::newRow("Right") << int(Qt::Key_Right) << nessuno << int(GridKey::Right);
        QTest::newRow("Up") << int(Qt::Key_Up) << nessuno << int(GridKey::Up);
        QTest::newRow("Down") << int(Qt::Key_Down) << nessuno << int(GridKey::Down);
        // Qt marks keys from the keypad with KeypadModifier, which must not turn them into keys
        // the grid refuses.
        QTest::newRow("the keypad's Down")
            << int(Qt::Key_Down) << int(Qt::KeypadModifier) << int(GridKey::Down);
        QTest::newRow("Home") << int(Qt::Key_Home) << nessuno << int(GridKey::RowStart);
        QTest::newRow("End") << int(Qt::Key_End) << nessuno << int(GridKey::RowEnd);
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << int(GridKey::First);
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << int(GridKey::Last);
        QTest::newRow("Ctrl+End on the keypad")
            << int(Qt::Key_End) << int(Qt::ControlModifier | Qt::KeypadModifier)
            << int(GridKey::Last);
        // Ctrl belongs to the grid with Home and End, not with an arrow; Alt takes a key away from
        // it even when Ctrl is held too.
        QTest::newRow("Ctrl+Right is not") << int(Qt::Key_Right) << ctrl << -1;
        QTest::newRow("Alt+Left is not") << int(Qt::Key_Left) << int(Qt::AltModifier) << -1;
        QTest::newRow("Ctrl+Alt+Home is not")
            << int(Qt::Key_Home) << int(Qt::ControlModifier | Qt::AltModifier) << -1;
        QTest::newRow("Tab is not") << int(Qt::Key_Tab) << nessuno << -1;
        QTest::newRow("Space is not") << int(Qt::Key_Space) << nessuno << -1;
        QTest::newRow("Page Down is not") << int(Qt::Key_PageDown) << nessuno << -1;
    }
    void whichKeysAreTheGrids() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, atteso);
        const std::optional<GridKey> k = toolkit::gridKeyOf(key, Qt::KeyboardModifiers(modifiers));
        // Presence is compared before the value: -1 expects no key at all, which works only while
        // no GridKey has a negative value.
        QCOMPARE(k.has_value(), atteso >= 0);
        if (k) {
            QCOMPARE(int(*k), atteso);
        }
    }

    // From a cell, one key: a table walks rows and columns, stops at its edges and never wraps
    // into the next row; a short row takes a move across its end at its last cell.
    void whereAKeyLeads_data() {
        QTest::addColumn<std::vector<int>>("forma");
        QTest::addColumn<bool>("tabella");
        QTest::addColumn<GridPlace>("da");
        QTest::addColumn<GridKey>("tasto");
        QTest::addColumn<GridPlace>("a");
        // Parameters put tabella last so that table rows can leave it out, but the values are
        // streamed in the order of the columns above. QTest matches them by position and type, so
        // both orders must change together.
        const auto riga = [](const char* nome, std::vector<int> forma, GridPlace da, GridKey k,
                             GridPlace a, bool tabella = true) {
            QTest::newRow(nome) << forma << tabella << da << k << a;
        };
        riga("right", kSeiPerSei, {2, 3}, GridKey::Right, {2, 4});
        riga("left", kSeiPerSei, {2, 3}, GridKey::Left, {2, 2});
        riga("up", kSeiPerSei, {2, 3}, GridKey::Up, {1, 3});
        riga("down", kSeiPerSei, {2, 3}, GridKey::Down, {3, 3});
        riga("right at a row's end stays", kSeiPerSei, {1, 5}, GridKey::Right, {1, 5});
        riga("left at a row's start stays", kSeiPerSei, {3, 0}, GridKey::Left, {3, 0});
        riga("up on the top row stays", kSeiPerSei, {0, 4}, GridKey::Up, {0, 4});
        riga("down on the bottom row stays", kSeiPerSei, {5, 1}, GridKey::Down, {5, 1});
        riga("Home: the row's first", kSeiPerSei, {3, 4}, GridKey::RowStart, {3, 0});
        riga("End: the row's last", kSeiPerSei, {3, 1}, GridKey::RowEnd, {3, 5});
        riga("Ctrl+Home: the first cell", kSeiPerSei, {4, 4}, GridKey::First, {0, 0});
        riga("Ctrl+End: the last cell", kSeiPerSei, {1, 2}, GridKey::Last, {5, 5});
        riga("Ctrl+End on the last cell stays", kSeiPerSei, {5, 5}, GridKey::Last, {5, 5});
        // Row 1 has no column 3, so the move ends on its last cell: index 3 leads to index 5, not
        // to 7.
        riga("down into a short row", {4, 2, 4}, {0, 3}, GridKey::Down, {1, 1});
        riga("End of a short row", {4, 2, 4}, {1, 0}, GridKey::RowEnd, {1, 1});
        riga("right at a short row's end stays", {4, 2, 4}, {1, 1}, GridKey::Right, {1, 1});
        riga("Ctrl+End of a short last row", {4, 4, 1}, {0, 2}, GridKey::Last, {2, 0});
        // With tabella false a row's end is no edge: in {3, 3} index 2 leads to index 3, which is
        // {1, 0}.
        riga("a list: right at a row's end goes on", {3, 3}, {0, 2}, GridKey::Right, {1, 0}, false);
        riga("a list: up is the one before", {3, 3}, {1, 0}, GridKey::Up, {0, 2}, false);
        riga("a list: Home is the first", {3, 3}, {1, 2}, GridKey::RowStart, {0, 0}, false);
        riga("a list: End is the last", {3, 3}, {0, 1}, GridKey::RowEnd, {1, 2}, false);
        riga("a list: the last stays", {3, 3}, {1, 2}, GridKey::Down, {1, 2}, false);
    }
    void whereAKeyLeads() {
        QFETCH(std::vector<int>, forma);
        QFETCH(bool, tabella);
        QFETCH(GridPlace, da);
        QFETCH(GridKey, tasto);
        QFETCH(GridPlace, a);
        const std::vector<GridPlace> celle = righe(forma);
        const int partenza = indice(celle, da);
        // A start that forma does not hold gives -1 and ends the test here, before gridWalk is
        // handed an index that is no cell.
        QVERIFY(partenza >= 0);
        const int arrivo = toolkit::gridWalk(celle, partenza, tasto, tabella);
        QVERIFY(arrivo >= 0 && arrivo < int(celle.size()));
        QCOMPARE(celle[std::size_t(arrivo)], a);
    }

    // Held down, an arrow crosses the table to its edge and stays there: no key sequence ever
    // leads out of the grid or into a cell that is not there.
    void aKeyHeldStopsAtTheEdge_data() {
        QTest::addColumn<GridKey>("tasto");
        QTest::addColumn<GridPlace>("bordo");
        QTest::newRow("right") << GridKey::Right << GridPlace{2, 5};
        QTest::newRow("left") << GridKey::Left << GridPlace{2, 0};
        QTest::newRow("up") << GridKey::Up << GridPlace{0, 3};
        QTest::newRow("down") << GridKey::Down << GridPlace{5, 3};
    }
    void aKeyHeldStopsAtTheEdge() {
        QFETCH(GridKey, tasto);
        QFETCH(GridPlace, bordo);
        const std::vector<GridPlace> celle = righe(kSeiPerSei);
        int qui = indice(celle, {2, 3});
        // From {2, 3} no edge is more than three steps away, so at least seven of the ten presses
        // must leave the place as it is.
        for (int volta = 0; volta < 10; ++volta) {
            qui = toolkit::gridWalk(celle, qui, tasto, true);
        }
        QCOMPARE(celle[std::size_t(qui)], bordo);
    }
};

// No application object is created: the walk is worked out from plain values and needs no event
// loop.
QTEST_APPLESS_MAIN(GridWalkTests)
#include "gridwalk_tests.moc"
