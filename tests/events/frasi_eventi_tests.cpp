// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What "Eventi" says after each key that changes it, without a window: the pupil's steps are
// replayed on the choice, and the sentence of the last one is heard whole.
#include <QtTest>
#include <vector>

#include "screens/events/evento.h"
#include "screens/events/frasieventi.h"
#include "screens/events/sceltaeventi.h"
#include "tests/events/prontoperpulsante.h"

using events::Quale;
using events::SceltaEventi;

namespace {

// Steps as a pupil takes them: "A", "B", "contrario", "cancella", a ready-made event's button,
// or a pair "1,2"; the sentence is the one the last step says.
QString dopo(const QStringList& passi) {
    // Each call starts from a fresh choice, so a row depends on its own steps alone. The rows that
    // never press a key for A or B show that the choice begins on A with no pair in it.
    SceltaEventi s;
    QString detto;
    for (const QString& passo : passi) {
        if (passo == QLatin1String("A") || passo == QLatin1String("B")) {
            s.scegli(passo == QLatin1String("A") ? Quale::A : Quale::B);
            // Each branch changes the choice first and asks for the sentence afterwards, since the
            // sentence is built from the state it is handed. Every step overwrites the one before,
            // so only the last is returned.
            detto = events::fraseSceltaAttiva(s);
        } else if (passo == QLatin1String("contrario")) {
            s.contrario();
            detto = events::fraseContrario(s);
        } else if (passo == QLatin1String("cancella")) {
            s.cancella();
            detto = events::fraseCambiamento(s);
        } else if (passo.contains(QLatin1Char(','))) {
            // "1,2" splits at the comma into 1 and 2. This test has to come before the last
            // branch, which would take the text for a button's name.
            const int primo = passo.section(QLatin1Char(','), 0, 0).toInt();
            const int secondo = passo.section(QLatin1Char(','), 1, 1).toInt();
            s.cambia(primo, secondo);
            // The pair is passed along with the choice because the sentence opens with that pair's
            // own state, "scelto per A" or "non scelto".
            detto = events::fraseCoppia(s, primo, secondo);
        } else {
            // Whatever matched no branch above ends here as a button's name, so a misspelt step in
            // a row is looked up as an event.
            s.pronto(support::pronto(passo));
            detto = events::fraseCambiamento(s);
        }
    }
    return detto;
}

// Shared by the rows where both events hold cases; each row adds its own counts, left over 36 so
// that the sum can be followed.
const QString kRegola = QStringLiteral("P di A o B uguale P di A più P di B meno P di A e B: ");

}  // namespace

class FrasiEventiTests : public QObject {
    Q_OBJECT
  private slots:
    void whatEachStepSays_data() {
        QTest::addColumn<QStringList>("passi");
        QTest::addColumn<QString>("detto");
        QTest::newRow("a ready-made event, in lowest terms and per cent")
            << QStringList{"sommaPari"}
            << "Evento A, somma pari: 18 casi su 36, probabilità 1 su 2, cioè 50 per cento";
        // 1 / 36 is 2.77... per cent, said as "2,8": a decimal comma and one rounded digit.
        QTest::newRow("a pair chosen: its state first, then one case")
            << QStringList{"1,2"}
            << "scelto per A. Evento A: 1 caso su 36, probabilità 1 su 36, cioè 2,8 per cento";
        // Choosing a pair twice takes it out again, which leaves A empty.
        QTest::newRow("the same pair again: no longer chosen, the event impossible")
            << QStringList{"1,2", "1,2"}
            << "non scelto. Evento A: nessun caso, probabilità 0, cioè 0 per cento, evento "
               "impossibile";
        // 1 + 2 is odd, so the pair is not among the 18 even sums and makes 19. As 19 and 36 share
        // no divisor, the fraction stays as it is.
        QTest::newRow("a pair added to a ready-made event loses its name")
            << QStringList{"sommaPari", "1,2"}
            << "scelto per A. Evento A: 19 casi su 36, probabilità 19 su 36, cioè 52,8 per cento";
        // A 6 shows in 6 + 6 - 1 = 11 pairs, which leaves 36 - 11 = 25 for the contrary.
        QTest::newRow("the contrary: its formula, then the event")
            << QStringList{"almenoUn6", "contrario"}
            << "Evento contrario: 1 meno 11 su 36 uguale 25 su 36. Evento A, contrario di "
               "«almeno un 6»: 25 casi su 36, probabilità 25 su 36, cioè 69,4 per cento";
        QTest::newRow("the contrary of nothing is the certain event")
            << QStringList{"contrario"}
            << "Evento contrario: 1 meno 0 su 36 uguale 36 su 36. Evento A: 36 casi su 36, "
               "probabilità 1, cioè 100 per cento, evento certo";
        QTest::newRow("CANCELLA empties the event being chosen")
            << QStringList{"sommaPari", "cancella"}
            << "Evento A: nessun caso, probabilità 0, cioè 0 per cento, evento impossibile";
        QTest::newRow("the switch to an empty B says only which")
            << QStringList{"sommaPari", "B"} << "Stai scegliendo l'evento B";
        // All 6 doubles have an even sum, so B lies inside A: 6 cases in common, and 18 + 6 - 6 =
        // 18 in either.
        QTest::newRow("the switch back to A says A, and both together")
            << QStringList{"sommaPari", "B", "dadiUguali", "A"}
            << "Stai scegliendo l'evento A. Evento A, somma pari: 18 casi su 36, probabilità 1 "
               "su 2, cioè 50 per cento. A e B: 6 casi su 36, probabilità 6 su 36, cioè 1 su 6. "
               "A o B: 18 casi su 36, probabilità 18 su 36, cioè 1 su 2. A e B non sono "
               "incompatibili. " +
                   kRegola + "18 su 36 uguale 18 su 36 più 6 su 36 meno 6 su 36";
        // The sums above 9 are 3 + 2 + 1 = 6 pairs, and only (5, 5) among them has no 6. That
        // gives 5 in common and 11 + 6 - 5 = 12 in either. 5 su 36 has no lower terms, so no
        // "cioè" follows it.
        QTest::newRow("B chosen: A e B, A o B and the rule")
            << QStringList{"almenoUn6", "B", "sommaMaggioreDi9"}
            << "Evento B, somma maggiore di 9: 6 casi su 36, probabilità 1 su 6, cioè 16,7 per "
               "cento. A e B: 5 casi su 36, probabilità 5 su 36. A o B: 12 casi su 36, "
               "probabilità 12 su 36, cioè 1 su 3. A e B non sono incompatibili. " +
                   kRegola + "12 su 36 uguale 11 su 36 più 6 su 36 meno 5 su 36";
        // The contrary acts on B, the event being chosen, and turns its even sums into the 18 odd
        // ones. A keeps the even sums, so nothing is shared and the two together fill all 36.
        QTest::newRow("two events with no case in common are incompatible")
            << QStringList{"sommaPari", "B", "sommaPari", "contrario"}
            << "Evento contrario: 1 meno 18 su 36 uguale 18 su 36. Evento B, contrario di «somma "
               "pari»: 18 casi su 36, probabilità 1 su 2, cioè 50 per cento. A e B: 0 casi su 36, "
               "probabilità 0 su 36, cioè 0: evento impossibile. A o B: 36 casi su 36, probabilità "
               "36 su "
               "36, cioè 1: evento certo. A e B sono incompatibili. " +
                   kRegola + "36 su 36 uguale 18 su 36 più 18 su 36 meno 0 su 36";
        QTest::newRow("a pair in both events says so")
            << QStringList{"1,1", "B", "1,1"}
            << "scelto per A e per B. Evento B: 1 caso su 36, probabilità 1 su 36, cioè 2,8 per "
               "cento. A e B: 1 caso su 36, probabilità 1 su 36. A o B: 1 caso su 36, probabilità "
               "1 su 36. A e B non sono incompatibili. " +
                   kRegola + "1 su 36 uguale 1 su 36 più 1 su 36 meno 1 su 36";
    }
    void whatEachStepSays() {
        QFETCH(QStringList, passi);
        QFETCH(QString, detto);
        // The comparison is exact, so a changed comma, accent or rounding in a sentence fails its
        // row.
        QCOMPARE(dopo(passi), detto);
    }

    // A voice is handed no slash and no decimal beyond the first, whatever the pupil chose.
    void noSlashNorLongDecimals() {
        // Matches a comma with two digits after it: "2,78" is caught, "2,8" passes.
        const QRegularExpression lunghi(QStringLiteral("\\d,\\d\\d"));
        // Every ordered pair of ready-made events is tried, an event with itself included.
        for (const events::EventoPronto& a : events::kEventiPronti) {
            for (const events::EventoPronto& b : events::kEventiPronti) {
                SceltaEventi s;
                s.pronto(a);
                // The contrary is taken while A is still the event being chosen; after the switch
                // to B it would act on the other event.
                s.contrario();
                s.scegli(Quale::B);
                s.pronto(b);
                for (const QString& frase :
                     {events::fraseCambiamento(s), events::fraseContrario(s)}) {
                    QVERIFY2(!frase.contains(QLatin1Char('/')), qPrintable(frase));
                    QVERIFY2(!lunghi.match(frase).hasMatch(), qPrintable(frase));
                    // Makes sure the part about both events is in the sentence, so that the two
                    // checks above have read it too.
                    QVERIFY2(frase.contains(QLatin1String("A o B: ")), qPrintable(frase));
                }
            }
        }
    }

    void theThrowsAsOneList_data() {
        QTest::addColumn<std::vector<dice::DicePair>>("lanci");
        QTest::addColumn<QString>("detto");
        QTest::newRow("one") << std::vector<dice::DicePair>{{6, 1}} << "1 lancio: 6 e 1";
        // (3, 4) and (4, 3) are two different throws: neither the order in a pair nor the order of
        // the list may change.
        QTest::newRow("the yellow die first") << std::vector<dice::DicePair>{{3, 4}, {4, 3}, {6, 6}}
                                              << "3 lanci: 3 e 4, 4 e 3, 6 e 6";
    }
    void theThrowsAsOneList() {
        QFETCH(std::vector<dice::DicePair>, lanci);
        QFETCH(QString, detto);
        QCOMPARE(events::fraseLanci(lanci), detto);
    }
};

// Runs on a core application alone, so a test added here can't create a widget.
QTEST_GUILESS_MAIN(FrasiEventiTests)
#include "frasi_eventi_tests.moc"
