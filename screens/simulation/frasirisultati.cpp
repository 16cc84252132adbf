// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/frasirisultati.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <cstdlib>

#include "engine/statistiche.h"
#include "engine/testiparlati.h"
#include "screens/simulation/form1design.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/colouredbutton.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/sentencetable.h"
#include "toolkit/widgets/textbox.h"

namespace simulation {
namespace {

using toolkit::control;
using toolkit::TextBox;

constexpr int kCasi = 36;
constexpr double kMediaTeorica = 7.0;
// The deviation of the sum of two dice: the square root of 35 / 6.
const double kSqmTeorico = std::sqrt(35.0 / 6.0);
constexpr int kRigaMedia = design::kRighe;
constexpr int kRigaSqm = design::kRighe + 1;

constexpr std::array<const char*, design::kRighe> teoriche() {
    std::array<const char*, design::kRighe> nomi{};
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        nomi[i] = design::kRigheRisultato[i].teorica;
    }
    return nomi;
}
// The labels of the theoretical probabilities, row by row.
constexpr auto kTeoriche = design::kNome(teoriche());

int favorevoli(int somma) {
    return 6 - std::abs(7 - somma);
}

// The decimals a voice reads rightly.
constexpr int kDecimaliParlati = 3;

QLocale italiano() {
    return QLocale(QLocale::Italian, QLocale::Italy);
}

// From the caption on the left to the theoretical probability on the right.
toolkit::TwipsRect postoRiga(int i) {
    const toolkit::TwipsRect didascalia = design::postoDidascalia(i);
    return {didascalia.left, didascalia.top, 10680 + 1215 - didascalia.left, didascalia.height};
}

// The table of a window, made by preparaTabellaRisultati.
toolkit::SentenceTable* tabellaDi(toolkit::ScreenWindow* finestra) {
    return finestra ? finestra->findChild<toolkit::SentenceTable*>(QStringLiteral("risultati"))
                    : nullptr;
}

void aggiorna(toolkit::ScreenWindow* finestra, const ConteggiMostrati& conteggiMostrati) {
    toolkit::SentenceTable* tabella = tabellaDi(finestra);
    if (!tabella) {
        return;
    }
    const std::optional<engine::IstogrammaSomme> mostrati =
        conteggiMostrati ? conteggiMostrati() : std::nullopt;
    std::array<std::optional<quint64>, design::kRighe> volte{};
    quint64 lanci = 0;
    engine::IstogrammaSomme conteggi{};
    const bool tutti = mostrati.has_value();
    if (mostrati) {
        conteggi = *mostrati;
        for (std::size_t i = 0; i < design::kRighe; ++i) {
            volte[i] = conteggi[i + design::kPrimaSomma];
            lanci += conteggi[i + design::kPrimaSomma];
        }
    }
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        tabella->setSentence(int(i), fraseRiga(int(i) + design::kPrimaSomma, volte[i], lanci));
    }
    // From the counts the boxes show, not from a box's rounded digits.
    auto* media = control<TextBox>(finestra, design::kNome("Text3"));
    auto* sqm = control<TextBox>(finestra, design::kNome("Text4"));
    const auto valore = [&](TextBox* box) {
        return box->text().isEmpty() || !tutti ? std::nullopt : std::optional(conteggi);
    };
    tabella->setSentence(kRigaMedia, fraseMedia(valore(media)));
    tabella->setSentence(kRigaSqm, fraseSqm(valore(sqm)));
    for (auto [box, riga] : {std::pair{media, kRigaMedia}, std::pair{sqm, kRigaSqm}}) {
        const QString detta = box->text().isEmpty() ? QString() : tabella->row(riga)->sentence();
        if (!box->text().isEmpty() && box->accessibleDescription() != detta) {
            box->setAccessibleDescription(detta);
        }
    }
    // The throws box is a stop while it has something to say: the throws, or why there are none.
    auto* lanciSingoli = control<toolkit::DrawingSurface>(finestra, design::kNome("Picture1"));
    const bool nascosti =
        lanciSingoli->printedLines().empty() && lanci > engine::StatoSimulazione::kLanciTracciati;
    const QString perche = nascosti ? fraseLanciNonMostrati() : QString();
    if (lanciSingoli->accessibleDescription() != perche) {
        lanciSingoli->setAccessibleDescription(perche);
    }
    const bool fermata = nascosti || !lanciSingoli->printedLines().empty();
    lanciSingoli->setFocusPolicy(fermata ? Qt::StrongFocus : Qt::NoFocus);
}

// The boxes change one after another in one go; the table follows once, when they are done.
void aggiornaPresto(toolkit::ScreenWindow* finestra, const ConteggiMostrati& conteggi) {
    toolkit::SentenceTable* tabella = tabellaDi(finestra);
    if (!tabella || tabella->property("duedadi.inAttesa").toBool()) {
        return;
    }
    tabella->setProperty("duedadi.inAttesa", true);
    QTimer::singleShot(0, tabella, [finestra, tabella, conteggi] {
        tabella->setProperty("duedadi.inAttesa", false);
        aggiorna(finestra, conteggi);
    });
}

// A decimal as its box shows it, "0,15700", as the fraction of its digits, 15700 of 100000: its
// per cent then rounds as the digits shown do.
std::optional<std::pair<quint64, quint64>> frazioneMostrata(const QString& mostrato) {
    static const QRegularExpression kDecimale(QStringLiteral(R"(^(\d{1,6}),(\d{1,12})$)"));
    const QRegularExpressionMatch m = kDecimale.match(mostrato);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    quint64 tutto = 1;
    for (qsizetype k = 0; k < m.captured(2).size(); ++k) {
        tutto *= 10;
    }
    const quint64 parte = m.captured(1).toULongLong() * tutto + m.captured(2).toULongLong();
    return std::pair{parte, tutto};
}

// The boxes' own numbers as a voice says them: a count whole, its every digit even where the box
// shows it shortened, or in miliardi; a relative
// frequency in per cent as the rows say it, the mean and the deviation with three decimals.
void preparaFormeParlate(toolkit::ScreenWindow* finestra) {
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        control<TextBox>(finestra, design::kConteggi[i])->setSpokenForm([](const QString& shown) {
            bool ok = false;
            const quint64 volte = QLocale().toULongLong(shown, &ok);
            return ok ? engine::numeroParlato(volte) : engine::testoParlato(shown);
        });
        control<TextBox>(finestra, design::kFrequenze[i])->setSpokenForm([](const QString& shown) {
            const std::optional<std::pair<quint64, quint64>> f = frazioneMostrata(shown);
            return f ? engine::percentoParlato(f->first, f->second) : engine::testoParlato(shown);
        });
    }
    for (const toolkit::ControlName nome : {design::kNome("Text3"), design::kNome("Text4")}) {
        control<TextBox>(finestra, nome)->setSpokenForm([](const QString& shown) {
            bool letto = false;
            const double valore = QLocale(QLocale::Italian, QLocale::Italy).toDouble(shown, &letto);
            return letto ? engine::decimaleParlato(valore) : engine::testoParlato(shown);
        });
    }
}

// From here on a row's count takes longer to say than its per cent and its theory together.
constexpr quint64 kLanciConteggioLungo = 100'000;

// A long run's row: what a pupil compares first, the count last, where it can be left unheard.
QString rigaConPercentoPrima(int somma, quint64 volte, quint64 lanci, const QString& teoria) {
    return QStringLiteral("somma %1: %2; %3; %4")
        .arg(somma)
        .arg(engine::percentoParlato(volte, lanci), teoria, engine::volteSuLanci(volte, lanci));
}

}  // namespace

QString fraseRiga(int somma, std::optional<quint64> volte, quint64 lanci) {
    const QString teoria =
        QStringLiteral("in teoria ") + engine::probabilitaParlata(favorevoli(somma), kCasi);
    if (!volte || lanci == 0) {
        return QStringLiteral("somma %1: %2; %3")
            .arg(somma)
            .arg(QString::fromUtf8(design::kNessunRisultato), teoria);
    }
    if (lanci >= kLanciConteggioLungo) {
        return rigaConPercentoPrima(somma, *volte, lanci, teoria);
    }
    return QStringLiteral("somma %1: %2, %3; %4")
        .arg(somma)
        .arg(engine::volteSuLanci(*volte, lanci), engine::percentoParlato(*volte, lanci), teoria);
}

QString fraseMedia(const std::optional<engine::IstogrammaSomme>& conteggi) {
    const QString media =
        conteggi ? engine::testoMediaArrotondata(*conteggi, kDecimaliParlati, italiano())
                 : QString();
    if (media.isEmpty()) {
        return QStringLiteral("media: nessun risultato, in teoria ") +
               engine::decimaleParlato(kMediaTeorica);
    }
    return engine::confrontoParlato(QStringLiteral("media"), media, kMediaTeorica);
}

QString fraseSqm(const std::optional<engine::IstogrammaSomme>& conteggi) {
    const QString sqm =
        conteggi ? engine::testoSqmArrotondato(*conteggi, kDecimaliParlati, italiano()) : QString();
    if (sqm.isEmpty()) {
        return QStringLiteral("scarto quadratico medio: nessun risultato, in teoria ") +
               engine::decimaleParlato(kSqmTeorico);
    }
    return engine::confrontoParlato(QStringLiteral("scarto quadratico medio"), sqm, kSqmTeorico);
}

QString fraseLanciNonMostrati() {
    return QStringLiteral("da 85 lanci in su i singoli lanci non vengono mostrati");
}

std::function<void()> preparaTabellaRisultati(toolkit::ScreenWindow* finestra,
                                              ConteggiMostrati conteggi) {
    std::vector<toolkit::TwipsRect> righe;
    for (int i = 0; i < design::kRighe; ++i) {
        righe.push_back(postoRiga(i));
    }
    // The mean and the deviation: their line, from "La media è" to the deviation's box.
    righe.push_back({5640, 6960, 10200 + 975 - 5640, 375});
    righe.push_back({5640, 7440, 5760 + 5415 - 5640, 375});
    auto* tabella = new toolkit::SentenceTable(finestra, QStringLiteral("Risultati finali"), righe);
    tabella->setObjectName(QStringLiteral("risultati"));
    for (int r = 0; r < tabella->rowCount(); ++r) {
        tabella->row(r)->setObjectName(QStringLiteral("risultati(%1)").arg(r));
    }

    std::vector<TextBox*> caselle;
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        caselle.push_back(control<TextBox>(finestra, design::kConteggi[i]));
        caselle.push_back(control<TextBox>(finestra, design::kFrequenze[i]));
        // The theoretical probability as a voice says it; the label shows its seven places.
        const int somma = int(i) + design::kPrimaSomma;
        control<toolkit::Label>(finestra, kTeoriche[i])
            ->setAccessibleName(QStringLiteral("probabilità teorica ") +
                                engine::probabilitaParlata(favorevoli(somma), kCasi));
    }
    caselle.push_back(control<TextBox>(finestra, design::kNome("Text3")));
    caselle.push_back(control<TextBox>(finestra, design::kNome("Text4")));
    control<toolkit::Label>(finestra, design::kNome("Label9(1)"))
        ->setAccessibleName(
            QStringLiteral("La media teorica è %1, lo scarto quadratico medio "
                           "teorico è %2")
                .arg(engine::decimaleParlato(kMediaTeorica), engine::decimaleParlato(kSqmTeorico)));
    preparaFormeParlate(finestra);
    for (TextBox* box : caselle) {
        box->setFocusPolicy(Qt::NoFocus);
        // The table says "nessun risultato" for an empty box. The box saying it too would send a
        // reader an event a box at every emptying, all received before it speaks the focus that
        // comes with them.
        box->setSpokenWhenEmpty({});
        QObject::connect(box, &TextBox::textChanged, tabella,
                         [finestra, conteggi] { aggiornaPresto(finestra, conteggi); });
    }
    auto* lanciSingoli = control<toolkit::DrawingSurface>(finestra, design::kNome("Picture1"));
    lanciSingoli->setFocusPolicy(Qt::NoFocus);
    tabella->followInFocusOrder(
        control<toolkit::ColouredButton>(finestra, design::kNome("Command1")));
    aggiorna(finestra, conteggi);
    return [finestra = QPointer<toolkit::ScreenWindow>(finestra), conteggi] {
        if (finestra) {
            aggiornaPresto(finestra, conteggi);
        }
    };
}

}  // namespace simulation
