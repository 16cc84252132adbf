// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The choice of two events on "Eventi" without any window: the contrary and its name, what a
// change forgets, the throws one at a time and what each says of the events.
#include <QtTest>

#include "screens/events/evento.h"
#include "screens/events/sceltaeventi.h"
#include "tests/events/prontoperpulsante.h"

using events::Evento;
using events::Quale;
using events::SceltaEventi;

namespace {}  // namespace

class SceltaEventiTests : public QObject {
    Q_OBJECT
  private slots:
    // EVENTO CONTRARIO pressed again and again: the cases flip, the name wraps once and comes
    // back, and the count before each press is kept.
    void theContraryAndItsName_data() {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("nome");
        QTest::newRow("a ready-made event") << "sommaPari"
                                            << "somma pari";
        QTest::newRow("chosen by hand") << ""
                                        << "";
    }
    void theContraryAndItsName() {
        QFETCH(QString, pulsante);
        QFETCH(QString, nome);
        SceltaEventi s;
        if (pulsante.isEmpty()) {
            s.cambia(1, 1);
            s.cambia(2, 3);
        } else {
            s.pronto(support::pronto(pulsante));
        }
        const Evento prima = s.evento(Quale::A);
        QCOMPARE(s.scelta(Quale::A).nome, nome);
        QCOMPARE(s.scelta(Quale::A).contrarioDi, std::nullopt);

        s.contrario();
        QCOMPARE(s.evento(Quale::A), prima.contrario());
        QCOMPARE(s.scelta(Quale::A).nome,
                 nome.isEmpty() ? QString() : QStringLiteral("contrario di «%1»").arg(nome));
        QCOMPARE(s.scelta(Quale::A).contrarioDi, std::optional(prima.casi()));

        s.contrario();
        QCOMPARE(s.evento(Quale::A), prima);
        QCOMPARE(s.scelta(Quale::A).nome, nome);
        QCOMPARE(s.scelta(Quale::A).contrarioDi, std::optional(36 - prima.casi()));
        // B was never touched.
        QVERIFY(s.evento(Quale::B).vuoto());
        QCOMPARE(s.scelta(Quale::B).nome, QString());
    }

    // A name in guillemets of its own is still wrapped, not taken for a contrary.
    void nomeContrario_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("contrario");
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("a name") << "almeno un 6"
                                << "contrario di «almeno un 6»";
        QTest::newRow("a contrary") << "contrario di «almeno un 6»"
                                    << "almeno un 6";
        QTest::newRow("guillemets of its own") << "«x»"
                                               << "contrario di ««x»»";
    }
    void nomeContrario() {
        QFETCH(QString, nome);
        QFETCH(QString, contrario);
        QCOMPARE(events::nomeContrario(nome), contrario);
    }

    // The event being chosen takes every change; any change forgets the throws and the name, and
    // tells how many throws it took out of the tally.
    void aChangeForgetsTheThrows() {
        SceltaEventi s;
        s.pronto(support::pronto("almenoUn6"));
        QCOMPARE(s.azzerati(), quint64(0));
        s.scegli(Quale::B);
        s.pronto(support::pronto("dadiUguali"));
        s.lancio(6, 6);
        s.lancio(1, 2);
        QCOMPARE(s.lanci(), quint64(2));
        QCOMPARE(s.volte(Quale::A), quint64(1));
        QCOMPARE(s.volte(Quale::B), quint64(1));
        QCOMPARE(s.lanciFatti(), (std::vector<dice::DicePair>{{6, 6}, {1, 2}}));
        // Choosing which event to change changes no event.
        s.scegli(Quale::B);
        QCOMPARE(s.lanci(), quint64(2));
        QCOMPARE(s.azzerati(), quint64(0));

        s.cambia(1, 2);
        QCOMPARE(s.azzerati(), quint64(2));
        QVERIFY(s.lanciFatti().empty());
        QCOMPARE(s.attivo(), Quale::B);
        QVERIFY(s.evento(Quale::B).contiene(1, 2));
        QCOMPARE(s.evento(Quale::B).casi(), 7);
        QCOMPARE(s.scelta(Quale::B).nome, QString());
        QCOMPARE(s.scelta(Quale::A).nome, QStringLiteral("almeno un 6"));
        QCOMPARE(s.lanci(), quint64(0));
        QCOMPARE(s.volte(Quale::A), quint64(0));
        // The last throw is still known, for the screen to hide.
        QCOMPARE(s.ultimo(), std::optional(dice::DicePair{1, 2}));

        // A second change finds no tally to clear; a throw after it starts the next one.
        s.contrario();
        QCOMPARE(s.azzerati(), quint64(0));
        s.lancio(3, 4);
        QCOMPARE(s.azzerati(), quint64(0));
        QCOMPARE(s.lanciFatti(), (std::vector<dice::DicePair>{{3, 4}}));
        s.cancella();
        QCOMPARE(s.azzerati(), quint64(1));
        QVERIFY(s.evento(Quale::B).vuoto());
        QVERIFY(!s.evento(Quale::A).vuoto());
        s.ricomincia();
        QCOMPARE(s.azzerati(), quint64(0));
        QVERIFY(s.evento(Quale::A).vuoto());
        QCOMPARE(s.attivo(), Quale::A);
        QCOMPARE(s.ultimo(), std::nullopt);
    }

    // What a throw says of the events chosen.
    void whatAThrowSays_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("secondo");
        QTest::addColumn<QString>("esito");
        QTest::newRow("none chosen")
            << ""
            << "" << 1 << 1 << "scegli un evento per sapere se si verifica";
        QTest::newRow("A alone, it happened") << "almenoUn6"
                                              << "" << 6 << 1 << "A si è verificato";
        QTest::newRow("A alone, it did not") << "almenoUn6"
                                             << "" << 2 << 1 << "A non si è verificato";
        QTest::newRow("B alone") << ""
                                 << "dadiUguali" << 4 << 4 << "B si è verificato";
        QTest::newRow("both") << "almenoUn6"
                              << "dadiUguali" << 6 << 6 << "A e B si sono verificati tutti e due";
        QTest::newRow("A, not B") << "almenoUn6"
                                  << "dadiUguali" << 6 << 2 << "A si è verificato, B no";
        QTest::newRow("B, not A") << "almenoUn6"
                                  << "dadiUguali" << 3 << 3 << "B si è verificato, A no";
        QTest::newRow("neither") << "almenoUn6"
                                 << "dadiUguali" << 1 << 2 << "né A né B si sono verificati";
    }
    void whatAThrowSays() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, primo);
        QFETCH(int, secondo);
        QFETCH(QString, esito);
        SceltaEventi s;
        QCOMPARE(s.esitoUltimo(), QString());
        if (!a.isEmpty()) {
            s.pronto(support::pronto(a));
        }
        s.scegli(Quale::B);
        if (!b.isEmpty()) {
            s.pronto(support::pronto(b));
        }
        s.lancio(primo, secondo);
        QCOMPARE(s.esitoUltimo(), esito);
        QCOMPARE(s.lanci(), quint64(1));
    }
};

QTEST_GUILESS_MAIN(SceltaEventiTests)
#include "scelta_eventi_tests.moc"
