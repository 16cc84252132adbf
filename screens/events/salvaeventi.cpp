// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/salvaeventi.h"

#include "screens/common/salvataggio.h"
#include "screens/events/paginaeventi.h"
#include "screens/events/testieventi.h"

namespace events {
namespace {

// For the columns that tell whether a pair belongs to A or to B.
QString si(bool vero) {
    return vero ? QStringLiteral("sì") : QStringLiteral("no");
}

}  // namespace

// The rows come in the order A, B, "A e B", "A o B". With `soloScelti` an event without cases is
// left out, so there are none, one or four rows; without it A and B are there even when empty, so
// two or four. The last field is the index of the event in r.nomi and r.contrarioDi, and stays
// empty for the two combined events, which have no entry there.
std::vector<EventoMostrato> eventiMostrati(const ResocontoEventi& r, bool soloScelti) {
    const Evento& a = r.eventi[0];
    const Evento& b = r.eventi[1];
    std::vector<EventoMostrato> mostrati;
    if (!soloScelti || !a.vuoto()) {
        mostrati.push_back({QStringLiteral("A"), a, 0});
    }
    if (!soloScelti || !b.vuoto()) {
        mostrati.push_back({QStringLiteral("B"), b, 1});
    }
    // Needed whatever `soloScelti` says: with B empty, "A o B" would only repeat A and "A e B"
    // would have no case.
    if (!a.vuoto() && !b.vuoto()) {
        mostrati.push_back({QStringLiteral("A e B"), a.e(b), std::nullopt});
        mostrati.push_back({QStringLiteral("A o B"), a.o(b), std::nullopt});
    }
    return mostrati;
}

// Shows the reduced fraction only when it differs: 18 cases out of 36 get both forms, joined by
// "cioè", while 5 out of 36 cannot be reduced and is written once.
QString probabilitaFrazione(int casi) {
    const QString f = frazione(casi);
    const QString ridotta = frazioneRidotta(casi);
    return ridotta == f ? f : QStringLiteral("%1 cioè %2").arg(f, ridotta);
}

// Builds one sheet of several tables, each with its own headings and an empty row before the next,
// so rows differ in length. The throws and the simulation appear only if they were made; the
// events, the 36 pairs and the date are there in any case.
QByteArray csvDegliEventi(const ResocontoEventi& r) {
    std::vector<QStringList> righe;
    righe.push_back(
        {QStringLiteral("evento"), QStringLiteral("nome"), QStringLiteral("casi favorevoli"),
         QStringLiteral("casi possibili"), QStringLiteral("probabilità (frazione)"),
         QStringLiteral("probabilità (decimale)"), QStringLiteral("probabilità (per cento)"),
         QStringLiteral("evento contrario")});
    // Asks for unchosen events too, so A and B keep their rows with 0 cases.
    for (const EventoMostrato& m : eventiMostrati(r, false)) {
        const int casi = m.evento.casi();
        QString contrario;
        // The index must be tested first: "A e B" and "A o B" have none, and their cell stays
        // empty.
        if (m.scelto && r.contrarioDi.at(*m.scelto).has_value()) {
            contrario = testoContrario(r.contrarioDi.at(*m.scelto).value()).mostrato;
        }
        righe.push_back({m.nome, m.scelto ? r.nomi.at(*m.scelto) : QString(), QString::number(casi),
                         QString::number(kCasi), probabilitaFrazione(casi), decimale(casi),
                         percento(casi), contrario});
    }
    righe.push_back({});
    righe.push_back({QStringLiteral("dado giallo"), QStringLiteral("dado azzurro"),
                     QStringLiteral("somma"), QStringLiteral("evento A"),
                     QStringLiteral("evento B")});
    // The dice are told apart, so 3 and 4 is a different row from 4 and 3, and the rows are as
    // many as the possible cases.
    for (int primo = 1; primo <= kFacce; ++primo) {
        for (int secondo = 1; secondo <= kFacce; ++secondo) {
            righe.push_back({QString::number(primo), QString::number(secondo),
                             QString::number(primo + secondo),
                             si(r.eventi[0].contiene(primo, secondo)),
                             si(r.eventi[1].contiene(primo, secondo))});
        }
    }
    if (r.lanci > 0) {
        righe.push_back({});
        righe.push_back({QStringLiteral("lanci uno alla volta"), QString::number(r.lanci)});
        righe.push_back({QStringLiteral("evento"), QStringLiteral("volte")});
        for (std::size_t i = 0; i < 2; ++i) {
            // An event without cases gets no count here, yet keeps its column in the list of
            // throws below, with "no" in each row.
            if (!r.eventi[i].vuoto()) {
                righe.push_back({i == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                                 QString::number(r.volte[i])});
            }
        }
        // Each throw, for a pupil to count again or to chart in the spreadsheet.
        righe.push_back({});
        righe.push_back({QStringLiteral("lancio"), QStringLiteral("dado giallo"),
                         QStringLiteral("dado azzurro"), QStringLiteral("somma"),
                         QStringLiteral("evento A"), QStringLiteral("evento B")});
        // Throws are numbered from 1 for the reader, the first being index 0.
        for (std::size_t k = 0; k < r.lanciFatti.size(); ++k) {
            const dice::DicePair l = r.lanciFatti[k];
            righe.push_back({QString::number(k + 1), QString::number(l.first),
                             QString::number(l.second), QString::number(l.sum()),
                             si(r.eventi[0].contiene(l.first, l.second)),
                             si(r.eventi[1].contiene(l.first, l.second))});
        }
    }
    if (r.simulati > 0) {
        righe.push_back({});
        // QString::number puts no separators between thousands, unlike the printed page, so a
        // spreadsheet can read the count as a number.
        righe.push_back({QStringLiteral("lanci simulati"), QString::number(r.simulati)});
        righe.push_back({QStringLiteral("esito"), r.esitoSimulazione});
        righe.push_back({QStringLiteral("evento"), QStringLiteral("volte"),
                         QStringLiteral("frequenza relativa"),
                         QStringLiteral("probabilità (decimale)")});
        // Only chosen events are listed, so with none chosen the headings stand alone.
        for (const EventoMostrato& m : eventiMostrati(r, true)) {
            const quint64 volte = run::contaIn(m.evento.celle(), r.conteggi);
            // The division by r.simulati is sound because this block runs only when it is above
            // zero.
            righe.push_back({m.nome, QString::number(volte), frequenza(volte, r.simulati),
                             decimale(m.evento.casi())});
        }
    }
    righe.push_back({});
    righe.push_back({QStringLiteral("data"), r.quando.toString(QStringLiteral("dd/MM/yyyy"))});
    righe.push_back({QStringLiteral("ora"), r.quando.toString(QStringLiteral("HH:mm:ss"))});
    return common::testoCsv(righe);
}

// Hyphens in the date, where the CSV has slashes, because a slash would be taken as a folder
// separator in a file name.
QString nomeProposto(const ResocontoEventi& r) {
    return QStringLiteral("due dadi, eventi, %1")
        .arg(r.quando.toString(QStringLiteral("dd-MM-yyyy")));
}

// Each function holds its own copy of `adesso`, since the reference may be gone by the time it is
// called. The report is asked for only then, so each format shows the events and throws of the
// moment it is made, not those of when this was set up. The picture is made at twice the size on
// the screen.
common::Contenuti contenutiDegliEventi(const std::function<ResocontoEventi()>& adesso) {
    return {[adesso] { return csvDegliEventi(adesso()); },
            [adesso] { return immagineTavola(adesso().eventi, 2.0); },
            QStringLiteral("Immagine della tabella (*.png)"),
            [adesso] { return pdfDegliEventi(adesso()); },
            [adesso](QPainter& painter, const QRectF& foglio) {
                disegnaPaginaEventi(painter, foglio, adesso());
            }};
}

}  // namespace events
