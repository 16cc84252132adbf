// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/frasieventi.h"

#include <QStringList>

#include "engine/testiparlati.h"
#include "screens/events/testieventi.h"

namespace events {
namespace {

// Builds the sentences a voice reads for the choice of events and for the throws, joining
// fragments with this separator. Those about the choice read the counts afresh from the
// SceltaEventi they are given and keep nothing between calls, so a change must be made there
// before its sentence is asked for. They go through a shared path: the active event first, then
// what A and B make together. The sentences for throws depend only on the span passed in.
const QString kFine = QStringLiteral(". ");

QString casiSu(int casi) {
    if (casi == 0) {
        return QStringLiteral("nessun caso");
    }
    return casi == 1 ? QStringLiteral("1 caso su %1").arg(kCasi)
                     : QStringLiteral("%1 casi su %2").arg(casi).arg(kCasi);
}

// Only the two extremes get a remark: 0 cases and all 36. Any other count gives an empty string,
// so the sentence ends at the probability.
QString certoOImpossibile(int casi) {
    if (casi == 0) {
        return QStringLiteral(", evento impossibile");
    }
    return casi == kCasi ? QStringLiteral(", evento certo") : QString();
}

QString dellAttivo(const SceltaEventi& scelta) {
    const Quale q = scelta.attivo();
    return fraseEvento(q, scelta.scelta(q).nome, scelta.evento(q).casi());
}

// The event being chosen, then what the two make together once both have cases.
QString conInsieme(const SceltaEventi& scelta, QString frase) {
    const QString insieme = fraseInsieme(scelta.evento(Quale::A), scelta.evento(Quale::B));
    if (!insieme.isEmpty()) {
        frase += kFine + insieme;
    }
    return frase;
}

}  // namespace

QString fraseEvento(Quale q, const QString& nome, int casi) {
    const QString chi = QStringLiteral("Evento ") + nomeEvento(q) +
                        (nome.isEmpty() ? QString() : QStringLiteral(", ") + nome);
    // The four texts go in with one arg call, which substitutes them in a single pass, so a
    // percent sign inside a name is not taken for a placeholder.
    return QStringLiteral("%1: %2, probabilità %3%4")
        .arg(chi, casiSu(casi), engine::probabilitaParlata(casi, kCasi), certoOImpossibile(casi));
}

// Empty when either event has no cases, which callers take as nothing to add. With A "somma pari"
// (18 cases) and B "i due dadi sono uguali" (6), e is 6 and o is 18, and the check reads 18 + 6 -
// 6 = 18.
QString fraseInsieme(const Evento& a, const Evento& b) {
    if (a.vuoto() || b.vuoto()) {
        return {};
    }
    const int e = a.e(b).casi();
    const int o = a.o(b).casi();
    return QStringList{
        testoInsieme(QStringLiteral("A e B"), e).parlato,
        testoInsieme(QStringLiteral("A o B"), o).parlato,
        e == 0 ? QStringLiteral("A e B sono incompatibili")
               : QStringLiteral("A e B non sono incompatibili"),
        kRegolaParlata + QStringLiteral(": ") + testoVerifica(a.casi(), b.casi(), e, o).parlato}
        .join(kFine);
}

QString fraseCambiamento(const SceltaEventi& scelta) {
    return conInsieme(scelta, dellAttivo(scelta));
}

QString fraseCoppia(const SceltaEventi& scelta, int primo, int secondo) {
    const bool perA = scelta.evento(Quale::A).contiene(primo, secondo);
    const bool perB = scelta.evento(Quale::B).contiene(primo, secondo);
    // statoCoppia is what the pair's name ends with: ", scelto per A".
    return statoCoppia(perA, perB).mid(2) + kFine + fraseCambiamento(scelta);
}

// The formula comes first only if the active choice holds a contrarioDi; otherwise this is the
// plain change sentence.
QString fraseContrario(const SceltaEventi& scelta) {
    const std::optional<int> prima = scelta.scelta(scelta.attivo()).contrarioDi;
    const QString formula = prima ? testoContrario(*prima).parlato + kFine : QString();
    return formula + fraseCambiamento(scelta);
}

QString fraseSceltaAttiva(const SceltaEventi& scelta) {
    const Quale q = scelta.attivo();
    QString frase = QStringLiteral("Stai scegliendo l'evento ") + nomeEvento(q);
    // An event still without cases is only named, not read out as impossible.
    if (!scelta.evento(q).vuoto()) {
        frase += kFine + conInsieme(scelta, dellAttivo(scelta));
    }
    return frase;
}

QString elencoLanci(std::span<const dice::DicePair> lanci) {
    QStringList coppie;
    for (const dice::DicePair& l : lanci) {
        coppie << QStringLiteral("%1 e %2").arg(l.first).arg(l.second);
    }
    return coppie.join(QStringLiteral(", "));
}

// An empty span gives "0 lanci: " with nothing after it.
QString fraseLanci(std::span<const dice::DicePair> lanci) {
    const QString quanti = lanci.size() == 1 ? QStringLiteral("1 lancio")
                                             : QStringLiteral("%1 lanci").arg(lanci.size());
    return quanti + QStringLiteral(": ") + elencoLanci(lanci);
}

}  // namespace events
