// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the simulation screen hands a screen reader's bridge as "SCEGLI ANCORA" empties it, in
// order: a reader weighs the events one after another, and speaks the focus only when it reaches
// it; and how much it hands over before a run's end is said. Run where the bridge is on, for only
// then do the widgets tell of their changes.
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>
#include <utility>
#include <vector>

#include "tests/simulation_screen/schermo.h"
#include "tests/support/timefactor.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/layout/fonts.h"

namespace {

using Evento = std::pair<QObject*, QAccessible::Event>;
std::vector<Evento>* ascoltati = nullptr;

void ascolta(QAccessibleEvent* evento) {
    if (ascoltati) {
        ascoltati->emplace_back(evento->object(), evento->type());
    }
}

bool diTesto(QAccessible::Event tipo) {
    return tipo == QAccessible::TextInserted || tipo == QAccessible::TextRemoved ||
           tipo == QAccessible::TextUpdated || tipo == QAccessible::TextCaretMoved ||
           tipo == QAccessible::TextSelectionChanged;
}

}  // namespace

class ResetEventsTests : public QObject, public schermo::Banco {
    Q_OBJECT

  private slots:
    // Before any box is made: the boxes hand what they let through to the handler before theirs.
    void initTestCase() {
        toolkit::installFontStandIns();
        QAccessible::installUpdateHandler(ascolta);
        // The bridge turns on once it has reached the accessibility bus, which a busy machine
        // can take seconds to answer.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "no accessibility bridge on this display",
                                  support::scaledMs(30'000));
    }
    void init() {
        prepara();
        usaLanci({{3, 4}, {2, 3}, {4, 5}, {6, 1}});
    }
    void cleanup() {
        ascoltati = nullptr;
        smonta();
    }

    void focusOnNFirst_data() {
        QTest::addColumn<QString>("n");
        QTest::newRow("a traced run") << "13";
        QTest::newRow("a run of a thousand") << "1000";
    }

    // The focus on n comes before anything the results tell; n's emptying tells nothing, and the
    // emptied count and frequency boxes no description: the table speaks for them.
    void focusOnNFirst() {
        QFETCH(QString, n);
        apri();
        esegui(n);
        attendiFine(10'000);
        QLineEdit* casellaN = casella("n");
        std::vector<Evento> eventi;
        ascoltati = &eventi;
        premi("Command2");
        QTRY_VERIFY(casellaN->hasFocus());
        QCoreApplication::processEvents();  // what the screen sends once its reset has returned
        ascoltati = nullptr;
        const auto fuoco =
            std::find(eventi.begin(), eventi.end(), Evento(casellaN, QAccessible::Focus));
        QVERIFY(fuoco != eventi.end());
        QList<QObject*> caselle;
        for (int riga = 0; riga < 11; ++riga) {
            caselle << casella(nomeConteggio(riga)) << casella(nomeFrequenza(riga));
        }
        const QList<QObject*> altre{casella("Text3"), casella("Text4"), picture1()};
        for (auto e = eventi.begin(); e != fuoco; ++e) {
            QVERIFY2(!caselle.contains(e->first) && !altre.contains(e->first),
                     qPrintable(QStringLiteral("%1 tells 0x%2 before the focus")
                                    .arg(e->first->objectName())
                                    .arg(int(e->second), 0, 16)));
        }
        for (const auto& [oggetto, tipo] : eventi) {
            QVERIFY2(!(oggetto == casellaN && diTesto(tipo)), "the emptying of n is told");
            QVERIFY2(!(caselle.contains(oggetto) && tipo == QAccessible::DescriptionChanged),
                     qPrintable(oggetto->objectName()));
        }
    }

    void theEndFollowsFewEvents_data() {
        QTest::addColumn<QString>("n");
        QTest::newRow("a traced run") << "13";
        QTest::newRow("a run of a thousand") << "1000";
    }

    // The end of a run is said at once, after what the boxes tell: Orca drops a notification that
    // reaches it while more than fifty events wait, as they would if each of the 24 boxes sent
    // its text, removed and inserted, one by one.
    void theEndFollowsFewEvents() {
        QFETCH(QString, n);
        apri();
        scriviN(n);
        std::vector<Evento> eventi;
        ascoltati = &eventi;
        premi("Command1");
        attendiFine(10'000);
        ascoltati = nullptr;
        QWidget* notifica = toolkit::announcementOf(finestra());
        QVERIFY(notifica);
        QVERIFY(notifica->isVisible());
        QVERIFY(notifica->accessibleName().startsWith(QStringLiteral("Simulazione terminata: ")));
        const auto mostrata =
            std::find(eventi.rbegin(), eventi.rend(), Evento(notifica, QAccessible::ObjectShow));
        QVERIFY(mostrata != eventi.rend());
        // Each change of text reaches a reader as two signals, the text removed and inserted.
        int prima = 0;
        for (auto e = mostrata.base(); e != eventi.begin(); --e) {
            const QAccessible::Event tipo = std::prev(e)->second;
            prima += tipo == QAccessible::TextUpdated ? 2 : 1;
        }
        QVERIFY2(prima < 50, qPrintable(QStringLiteral("%1 events before the end").arg(prima)));
        // Nothing of the results comes after it.
        QList<QObject*> caselle;
        for (int riga = 0; riga < 11; ++riga) {
            caselle << casella(nomeConteggio(riga)) << casella(nomeFrequenza(riga));
        }
        for (auto e = mostrata.base(); e != eventi.end(); ++e) {
            QVERIFY2(!caselle.contains(e->first), qPrintable(e->first->objectName()));
        }
    }
};

QTEST_MAIN(ResetEventsTests)
#include "reset_events_tests.moc"
