// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/frasirisultati.h"

#include "screens/simulation/form1design.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/textbox.h"

namespace simulation {
namespace {

std::size_t riga(int somma) {
    return std::size_t(somma - design::kPrimaSomma);
}

QString teorica(int somma) {
    return QStringLiteral("probabilità teorica %1")
        .arg(QLatin1String(design::kRigheRisultato.at(riga(somma)).probabilita));
}

QString didascalia(int somma) {
    return QString::fromUtf8(design::kDidascalie.at(riga(somma)).testo());
}

}  // namespace

FraseRiga fraseConteggio(int somma, const QString& frequenza) {
    if (frequenza.isEmpty()) {
        return {didascalia(somma), QStringLiteral("volte")};
    }
    return {didascalia(somma),
            QStringLiteral("volte, frequenza relativa %1, %2").arg(frequenza, teorica(somma))};
}

FraseRiga fraseFrequenza(int somma, const QString& conteggio) {
    return {QStringLiteral("%1 %2 volte, frequenza relativa").arg(didascalia(somma), conteggio),
            teorica(somma)};
}

void descriviRiga(toolkit::ScreenWindow* finestra, PostoTesto posto) {
    if (posto.tipo != PostoTesto::Tipo::Conteggio &&
        posto.tipo != PostoTesto::Tipo::FrequenzaRelativa) {
        return;
    }
    auto* conteggio =
        toolkit::control<toolkit::TextBox>(finestra, design::kConteggi.at(riga(posto.somma)));
    auto* frequenza =
        toolkit::control<toolkit::TextBox>(finestra, design::kFrequenze.at(riga(posto.somma)));
    if (!conteggio || !frequenza) {
        return;
    }
    const FraseRiga c = fraseConteggio(posto.somma, frequenza->text());
    conteggio->setSpokenSentence(c.prima, c.dopo);
    if (!frequenza->text().isEmpty()) {
        const FraseRiga f = fraseFrequenza(posto.somma, conteggio->text());
        frequenza->setSpokenSentence(f.prima, f.dopo);
    }
}

}  // namespace simulation
