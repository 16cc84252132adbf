// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pressing the three buttons with scripted dice: where each text lands, what Picture1 shows, the
// states Ready and Shown, and a refused n.
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <tuple>

#include "engine/statistiche.h"
#include "screens/simulation/frasirisultati.h"
#include "tests/simulation_screen/schermo.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/sentencetable.h"
#include "toolkit/widgets/textbox.h"

using host::ScreenHost;
using host::ScreenId;
using namespace schermo;

namespace {

// Seven throws, so that a column of twelve never repeats the one before it.
const Lanci kSette{{1, 2}, {3, 4}, {5, 6}, {6, 6}, {2, 1}, {4, 4}, {6, 3}};

QString testoDi(const std::pair<int, int>& lancio) {
    return QStringLiteral("%1 %2").arg(lancio.first).arg(lancio.second);
}

QStringList vuoti() {
    return QStringList(24, QString());
}

QMessageBox* rifiuto() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

}  // namespace

class RunTests : public QObject, public schermo::Banco {
    Q_OBJECT

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() {
        prepara();
        usaLanci(kSette);
    }
    void cleanup() { smonta(); }

    // Sums 7, 5, 9, 7.
    void workedExample() {
        usaLanci({{3, 4}, {2, 3}, {4, 5}, {6, 1}});
        apri();
        esegui("4");
        QStringList attesi;
        for (int s = 2; s <= 12; ++s) {
            const int volte = s == 7 ? 2 : (s == 5 || s == 9) ? 1 : 0;
            attesi << QString::number(volte) << QStringList{"0,00000", "0,25000", "0,50000"}[volte];
        }
        attesi << "7"
               << "1,4142136";
        QCOMPARE(risultati(), attesi);
    }

    // The mean and the deviation boxes show what fits; the whole value is their tooltip, and a
    // screen reader reads it with three decimals as their description, until the boxes are
    // emptied.
    void fullValueOfMeanAndDeviation() {
        usaLanci({{3, 4}, {2, 3}, {4, 5}, {6, 1}, {1, 1}, {6, 5}});
        simulation::Form1& form = apri();
        esegui("6");
        for (const auto& [nome, intero, detto] :
             {std::tuple{"Text3", form.stato().testoMediaCompleto(), "6,833"},
              std::tuple{"Text4", form.stato().testoSqmCompleto(), "2,853"}}) {
            QLineEdit* box = casella(nome);
            QVERIFY(intero.size() > box->text().size());
            QVERIFY(intero.startsWith(box->text().chopped(1)));
            QCOMPARE(box->toolTip(), intero);
            QCOMPARE(box->accessibleDescription(), QString::fromUtf8(detto));
        }
        // 41 / 6 and the square root of 329 / 6 - (41 / 6)^2.
        QVERIFY(casella("Text3")->toolTip().startsWith("6,83333333333333"));
        QVERIFY(casella("Text4")->toolTip().startsWith("2,85287379477"));
        premi("Command2");
        QVERIFY(casella("Text3")->toolTip().isEmpty());
        QVERIFY(casella("Text4")->accessibleDescription().isEmpty());
    }

    // Every text a screen reader can get of the screen after a run, its boxes' text among them,
    // has at most four decimals: a voice reads a fifth as part of one long number.
    void aReaderGetsNoLongDecimals() {
        usaLanci({{3, 4}, {2, 3}, {4, 5}, {6, 1}, {1, 1}, {6, 5}});
        apri();
        esegui("6");
        QTRY_VERIFY(!casella("Text4")->accessibleDescription().startsWith(u'2'));
        static const QRegularExpression kLunghi(QStringLiteral(R"(\d,\d{5,})"));
        QStringList letti;
        QList<QAccessibleInterface*> daLeggere{QAccessible::queryAccessibleInterface(finestra())};
        while (!daLeggere.isEmpty()) {
            QAccessibleInterface* a = daLeggere.takeLast();
            for (const auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
                letti << a->text(t);
            }
            if (QAccessibleTextInterface* testo = a->textInterface()) {
                letti << testo->text(0, testo->characterCount());
            }
            for (int i = 0; i < a->childCount(); ++i) {
                daLeggere << a->child(i);
            }
        }
        for (const QString& letto : letti) {
            QVERIFY2(!kLunghi.match(letto).hasMatch(), qPrintable(letto));
        }
    }

    // What a box's text is read as, a shown value at a time.
    void aBoxIsReadInItsSpokenForm_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mostrato");
        QTest::addColumn<QString>("letto");
        QTest::newRow("a count") << "text1(5)"
                                 << "186"
                                 << "186";
        QTest::newRow("a count in miliardi") << "text1(5)"
                                             << "3066712345678"
                                             << "3.066 miliardi 712 milioni 345.678";
        QTest::newRow("a frequency") << "Text2(5)"
                                     << "0,15700"
                                     << "15,7 per cento";
        QTest::newRow("a rare frequency") << "Text2(0)"
                                          << "0,00036"
                                          << "meno di 0,1 per cento";
        QTest::newRow("no frequency") << "Text2(0)"
                                      << "0,00000"
                                      << "0 per cento";
        QTest::newRow("the mean") << "Text3"
                                  << "7,0173"
                                  << "7,017";
        QTest::newRow("the deviation") << "Text4"
                                       << "2,3594014"
                                       << "2,359";
        QTest::newRow("empty") << "Text4"
                               << ""
                               << "";
    }
    void aBoxIsReadInItsSpokenForm() {
        QFETCH(QString, nome);
        QFETCH(QString, mostrato);
        QFETCH(QString, letto);
        apri();
        QLineEdit* box = casella(nome);
        box->setText(mostrato);
        QCOMPARE(box->text(), mostrato);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QAccessibleTextInterface* testo = a->textInterface();
        QVERIFY(testo);
        QCOMPARE(testo->text(0, testo->characterCount()), letto);
        int inizio = -1;
        int fine = -1;
        QCOMPARE(testo->textAtOffset(0, QAccessible::LineBoundary, &inizio, &fine), letto);
        QCOMPARE(fine, int(letto.size()));
        QCOMPARE(a->text(QAccessible::Value), letto);
    }

    // A count too long for its box is shown shortened; a reader gets it whole, in miliardi.
    void aShortenedCountIsReadWhole() {
        apri();
        auto* box = qobject_cast<toolkit::TextBox*>(casella("text1(5)"));
        QVERIFY(box);
        box->showWholeOr(QStringLiteral("3.066.712.345.678"), QStringLiteral("3,07 bilioni"), 100);
        QCOMPARE(box->text(), QStringLiteral("3,07 bilioni"));
        QAccessibleTextInterface* testo =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(testo);
        QCOMPARE(testo->text(0, testo->characterCount()),
                 QStringLiteral("3.066 miliardi 712 milioni 345.678"));
        // Shown by itself, the same text no longer stands for the count before.
        box->showText(QStringLiteral("3,07 bilioni"));
        QVERIFY(!testo->text(0, testo->characterCount()).contains(QStringLiteral("miliardi")));
    }

    // The counts of a column read one way: where a count of the column needs its short form,
    // every box shows its own, every digit still in its tooltip; alone, the smallest of them
    // fits whole. A small run's counts are every digit, as designed.
    void aColumnOfCountsReadsOneWay_data() {
        QTest::addColumn<quint64>("lanci");
        QTest::addColumn<bool>("corti");
        QTest::addColumn<bool>("minimaIntera");  // the smallest count, alone in its column
        QTest::newRow("a thousand million throws") << quint64(1'000'000'000) << true << true;
        QTest::newRow("a hundred thousand million") << quint64(100'000'000'000) << true << false;
        QTest::newRow("a million throws") << quint64(1'000'000) << false << true;
        QTest::newRow("a hundred thousand") << quint64(100'000) << false << true;
    }
    void aColumnOfCountsReadsOneWay() {
        QFETCH(quint64, lanci);
        QFETCH(bool, corti);
        QFETCH(bool, minimaIntera);
        apri();
        std::array<toolkit::TextBox*, 11> caselle{};
        std::array<quint64, 11> volte{};
        for (int r = 0; r < 11; ++r) {
            caselle[std::size_t(r)] = qobject_cast<toolkit::TextBox*>(casella(nomeConteggio(r)));
            QVERIFY(caselle[std::size_t(r)]);
            // The sum s falls 6 - |7 - s| times in 36.
            volte[std::size_t(r)] = lanci * quint64(6 - std::abs(5 - r)) / 36;
        }
        const auto intera = [&] {
            return caselle[0]->text() == engine::testoConteggioLeggibile(volte[0]);
        };
        Form1::mostraConteggio(caselle[0], volte[0]);
        QCOMPARE(intera(), minimaIntera);
        for (int r = 1; r < 11; ++r) {
            Form1::mostraConteggio(caselle[std::size_t(r)], volte[std::size_t(r)]);
        }
        for (int r = 0; r < 11; ++r) {
            toolkit::TextBox* box = caselle[std::size_t(r)];
            const quint64 v = volte[std::size_t(r)];
            const QString tutte = engine::testoConteggioLeggibile(v);
            QCOMPARE(box->text(), corti ? engine::testoConteggioBreve(v) : tutte);
            QCOMPARE(box->toolTip(), box->text() == tutte ? QString() : tutte);
            QCOMPARE(box->wholeText(), tutte);
            if (v < 1'000'000) {
                QCOMPARE(box->text(), QString::number(v));
            }
        }
        // The column chooses again as one: emptied but for its smallest, that one is whole.
        for (int r = 1; r < 11; ++r) {
            caselle[std::size_t(r)]->clear();
        }
        Form1::mostraConteggio(caselle[0], volte[0]);
        QCOMPARE(intera(), minimaIntera);
        QCOMPARE(caselle[0]->toolTip().isEmpty(), minimaIntera);
    }

    // What a screen reader hears of a row comes from the run's counts, not from the box's text,
    // which may be a short form or anything written over it.
    void aRowIsSaidFromTheCounts() {
        apri();
        esegui("7");
        const auto frase = [this](int r) {
            auto* tabella = controllo<toolkit::SentenceTable>(QStringLiteral("risultati"));
            return tabella ? tabella->row(r)->sentence() : QString();
        };
        const engine::ConteggiCoppie attesi = contaLanci(kSette, 7);
        for (int r = 0; r < 11; ++r) {
            QTRY_COMPARE(frase(r), fraseRiga(r + 2, attesi.somma(r + 2), 7));
        }
        auto* box = qobject_cast<toolkit::TextBox*>(casella(nomeConteggio(5)));
        box->showText(QStringLiteral("999"));
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(frase(5), fraseRiga(7, attesi.somma(7), 7));
        // Emptied, the rows have no result to say.
        premi("Command2");
        QTRY_COMPARE(frase(5), fraseRiga(7, std::nullopt, 0));
    }

    void traceTwelveToAColumn_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("disegnati");
        QTest::addColumn<QPointF>("ultimo");
        QTest::newRow("12, one column") << 12 << 12 << QPointF(100, 2800);
        QTest::newRow("13 opens the second column") << 13 << 13 << QPointF(800, 50);
        QTest::newRow("84, seven full columns") << 84 << 84 << QPointF(4300, 2800);
        QTest::newRow("85, nothing drawn") << 85 << 0 << QPointF();
        QTest::newRow("1") << 1 << 1 << QPointF(100, 50);
    }

    // Throw k in column (k - 1) div 12 and row (k - 1) mod 12, each pair whole inside the box.
    void traceTwelveToAColumn() {
        QFETCH(int, n);
        QFETCH(int, disegnati);
        QFETCH(QPointF, ultimo);
        apri();
        esegui(QString::number(n));
        attendiFine();
        const auto& righe = picture1()->printedLines();
        QCOMPARE(int(righe.size()), disegnati);
        const QFontMetricsF metriche(toolkit::designFont({toolkit::Family::MsSansSerif, 8.25}));
        const double larghezzaInterna = 4695 - 2 * toolkit::kTwipsPerPixel;
        for (int k = 1; k <= disegnati; ++k) {
            const auto& riga = righe[std::size_t(k - 1)];
            QCOMPARE(riga.at, QPointF(100 + 700 * ((k - 1) / 12), 50 + 250 * ((k - 1) % 12)));
            QCOMPARE(riga.text, testoDi(kSette[(k - 1) % kSette.size()]));
            QVERIFY(riga.at.x() + toolkit::twipsFromPixels(metriche.horizontalAdvance(riga.text)) <
                    larghezzaInterna);
        }
        if (disegnati) {
            QCOMPARE(righe.back().at, ultimo);
        }
        QCOMPARE(sommaConteggi(), n);
    }

    // Shown: n disabled with its number, the button still there for another run, every box full.
    void shownAfterARun_data() {
        QTest::addColumn<QString>("n");
        QTest::newRow("traced") << "50";
        QTest::newRow("not traced") << "85";
        QTest::newRow("with grouping") << "1.000";
    }

    void shownAfterARun() {
        QFETCH(QString, n);
        simulation::Form1& form = apri();
        esegui(n);
        attendiFine();
        QVERIFY(!casella("n")->isEnabled());
        QCOMPARE(casella("n")->text(), n);
        QVERIFY(controllo("Command1")->isEnabled());
        for (const QString& testo : risultati()) {
            QVERIFY(!testo.isEmpty());
        }
        const qint64 lanci = QLocale().toLongLong(n);
        QCOMPARE(sommaConteggi(), lanci);
        QCOMPARE(form.stato().conteggi().totale(), quint64(lanci));
    }

    // A double click is two runs of n, and the second shows alone.
    void doubleClickShowsOneCleanRun() {
        apri();
        scriviN("13");
        auto* visualizza = controllo<QAbstractButton>("Command1");
        QSignalSpy premuto(visualizza, &QAbstractButton::clicked);
        // Through the window, as the window system delivers it: press, release, press, release.
        QTest::mouseDClick(finestra()->windowHandle(), Qt::LeftButton, {},
                           visualizza->mapTo(finestra(), visualizza->rect().center()));
        QCOMPARE(premuto.count(), 2);
        QCOMPARE(int(picture1()->printedLines().size()), 13);
        QCOMPARE(sommaConteggi(), 13);
    }

    // Typed into a result box, a text stays until the next run overwrites it.
    void resultBoxesAreReadByNothing() {
        simulation::Form1& form = apri();
        esegui("20");
        const QStringList dopoLaCorsa = risultati();
        QTest::keyClicks(casella(nomeConteggio(5)), "99");
        QTest::keyClicks(casella("Text3"), "x");
        QCOMPARE(form.stato().conteggi().totale(), quint64(20));
        QCOMPARE(casella(nomeConteggio(5))->text().size(), dopoLaCorsa[10].size() + 2);
        QVERIFY(casella(nomeConteggio(5))->text().contains("99"));
        premi("Command1");
        QCOMPARE(risultati(), dopoLaCorsa);
    }

    void scegliAncoraBringsBackReady() {
        simulation::Form1& form = apri();
        esegui("13");
        premi("Command2");
        QVERIFY(picture1()->printedLines().empty());
        QCOMPARE(picture1()->textCursor(), QPointF(0, 0));
        QCOMPARE(risultati(), vuoti());
        QCOMPARE(form.stato().conteggi().totale(), quint64(0));
        QLineEdit* n = casella("n");
        QVERIFY(n->isEnabled());
        QVERIFY(n->text().isEmpty());
        QTRY_VERIFY(n->hasFocus());

        QTest::keyClicks(n, "5");
        premi("Command1");
        QCOMPARE(sommaConteggi(), 5);
        QCOMPARE(int(picture1()->printedLines().size()), 5);
    }

    // From the two-dice screen and back to it; the reopened screen is Ready over zero counts.
    void tornaZeroesClosesAndReopensReady() {
        host().show(ScreenId::Form4);
        QTest::mouseClick(
            (host().window(ScreenId::Form4))->findChild<QAbstractButton*>("simulazione"),
            Qt::LeftButton);
        QTRY_VERIFY(host().isOpen(ScreenId::Form1));
        simulation::Form1& form = apri();
        QTest::keyClicks(QApplication::focusWidget(), "13");
        premi("Command1");
        QCOMPARE(sommaConteggi(), 13);

        premi("Command3");
        QVERIFY(!host().isOpen(ScreenId::Form1));
        QCOMPARE(form.stato().conteggi().totale(), quint64(0));
        QVERIFY(host().window(ScreenId::Form4)->isVisible());

        apri();
        QCOMPARE(risultati(), vuoti());
        QVERIFY(picture1()->printedLines().empty());
        QVERIFY(casella("n")->isEnabled());
        QVERIFY(casella("n")->text().isEmpty());
        QTRY_VERIFY(casella("n")->hasFocus());
    }

    // Closed by the window system after a run: the next run still counts only its own throws.
    void closedByTheWindowSystem() {
        apri();
        esegui("30");
        finestra()->close();
        QVERIFY(!host().isOpen(ScreenId::Form1));
        apri();
        QCOMPARE(risultati(), vuoti());
        esegui("12");
        QCOMPARE(sommaConteggi(), 12);
    }

    void refusedN_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<MotivoRifiuto>("motivo");
        QTest::newRow("empty") << "" << MotivoRifiuto::Vuoto;
        QTest::newRow("letters") << "abc" << MotivoRifiuto::NonUnNumero;
        QTest::newRow("exponent") << "1e3" << MotivoRifiuto::NonUnNumero;
        QTest::newRow("a point as decimal separator") << "84.5" << MotivoRifiuto::NonUnNumero;
        QTest::newRow("fraction") << "10,5" << MotivoRifiuto::Virgola;
        QTest::newRow("zero") << "0" << MotivoRifiuto::MinoreDiUno;
        QTest::newRow("negative") << "-5" << MotivoRifiuto::MinoreDiUno;
        QTest::newRow("one beyond 2^53") << "9007199254740993" << MotivoRifiuto::TroppoGrande;
    }

    // The reason in a dialog over an unchanged screen; then n is selected, ready to retype.
    void refusedN() {
        QFETCH(QString, testo);
        QFETCH(MotivoRifiuto, motivo);
        simulation::Form1& form = apri();
        QTest::keyClicks(casella("Text3"), "appunto");
        const QStringList prima = risultati();
        scriviN(testo);
        premi("Command1");

        QTRY_VERIFY(rifiuto());
        QCOMPARE(rifiuto()->text(), messaggioRifiuto(motivo));
        QVERIFY(motivo == MotivoRifiuto::Virgola ||
                rifiuto()->text().contains("al massimo nove milioni di miliardi"));
        QCOMPARE(rifiuto()->parentWidget(), finestra());
        QCOMPARE(risultati(), prima);
        QVERIFY(picture1()->printedLines().empty());
        QCOMPARE(form.stato().conteggi().totale(), quint64(0));

        QTest::mouseClick(rifiuto()->button(QMessageBox::Ok), Qt::LeftButton);
        QLineEdit* n = casella("n");
        QTRY_VERIFY(n->hasFocus());
        QVERIFY(n->isEnabled());
        QCOMPARE(n->text(), testo);
        QCOMPARE(n->selectedText(), testo);

        QTest::keyClicks(n, "7");
        QCOMPARE(n->text(), QStringLiteral("7"));
        premi("Command1");
        QCOMPARE(sommaConteggi(), 7);
    }

    // n as a pupil types or pastes it, then Enter: accepted runs count exactly n, refusals say
    // why. 0 throws: refused for the reason given.
    void typedThenEnter_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("incollato");
        QTest::addColumn<quint64>("lanci");
        QTest::addColumn<MotivoRifiuto>("motivo");
        const auto si = MotivoRifiuto::Vuoto;  // unused for an accepted text
        QTest::newRow("digits") << "12" << false << quint64(12) << si;
        QTest::newRow("dots") << "1.000" << false << quint64(1000) << si;
        QTest::newRow("spaces") << "1 000" << false << quint64(1000) << si;
        QTest::newRow("no-break spaces")
            << QStringLiteral("1\u00A0000\u00A0000") << true << quint64(1000000) << si;
        QTest::newRow("thin spaces") << QStringLiteral("1\u2009000") << true << quint64(1000) << si;
        QTest::newRow("invisible characters")
            << QStringLiteral("\u200B1.000\u2060") << true << quint64(1000) << si;
        // The box shows "1000"; the digits are 0001.
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202E0001") << true << quint64(0) << MotivoRifiuto::Direzione;
        QTest::newRow("comma") << "1,000" << false << quint64(0) << MotivoRifiuto::Virgola;
        QTest::newRow("a paste of 40 000 characters")
            << QString(40'000, u'7') << true << quint64(0) << MotivoRifiuto::TroppoLungo;
        QTest::newRow("2^53") << "9.007.199.254.740.992" << false << (quint64(1) << 53) << si;
        QTest::newRow("2^53 + 1") << "9007199254740993" << false << quint64(0)
                                  << MotivoRifiuto::TroppoGrande;
    }

    void typedThenEnter() {
        QFETCH(QString, testo);
        QFETCH(bool, incollato);
        QFETCH(quint64, lanci);
        QFETCH(MotivoRifiuto, motivo);
        usaLanci(kSette);
        simulation::Form1& form = apri();
        QLineEdit* n = casella("n");
        n->clear();
        if (incollato) {
            QGuiApplication::clipboard()->setText(testo);
            QTest::keyClick(n, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(n, testo);
        }
        // The box holds all of it, never a cut that would read as another number.
        QCOMPARE(n->text(), testo);
        QTest::keyClick(n, Qt::Key_Return);

        if (lanci == 0) {
            QTRY_VERIFY(rifiuto());
            QCOMPARE(rifiuto()->text(), messaggioRifiuto(motivo));
            QVERIFY(!form.inCorso());
            QCOMPARE(form.stato().conteggi().totale(), quint64(0));
            QTest::mouseClick(rifiuto()->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        if (lanci > 1'000'000) {
            // Started: stopped again at once, as "SCEGLI ANCORA" does.
            QVERIFY(form.inCorso());
            QCOMPARE(form.risultati().lanciTotali, lanci);
            premi("Command2");
            QVERIFY(!form.inCorso());
            return;
        }
        attendiFine();
        QCOMPARE(sommaConteggi(), qint64(lanci));
        QCOMPARE(form.stato().conteggi().totale(), lanci);
    }
};

QTEST_MAIN(RunTests)

#include "run_tests.moc"
