// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/resoconto.h"

#include "engine/statistiche.h"
#include "toolkit/chart/chartarithmetic.h"

namespace simulation {
namespace {

// favorevoli / 36 rounded half up to 7 decimals, in integers: no binary fraction to round wrong.
QString decimaleTeorico(int favorevoli, const QLocale& locale) {
    // Scaling by ten million before dividing keeps seven decimals in the integer, and adding 18,
    // half the divisor, rounds a half up. For 6 cases, 60000018 / 36 gives 1666667, written
    // "0,1666667".
    const qint64 milionesimi = (qint64(favorevoli) * 10'000'000 + 18) / 36;
    // The zero padding keeps the leading decimals: 1 case gives 277778, which must read
    // "0,0277778". The fixed "0" before the separator holds because no sum has more than 6 cases
    // in 36.
    return QStringLiteral("0%1%2")
        .arg(locale.decimalPoint())
        .arg(milionesimi, 7, 10, QLatin1Char('0'));
}

}  // namespace

QLocale localeItaliano() {
    return QLocale(QLocale::Italian, QLocale::Italy);
}

TestiResoconto testiResoconto(const Resoconto& resoconto, bool perLOcchio) {
    const QLocale locale = localeItaliano();
    // Only counts change form with perLOcchio; frequencies, mean and deviation read the same in a
    // file and on a page.
    const auto conteggio = [perLOcchio](quint64 c, const QLocale& l) {
        return perLOcchio ? engine::testoConteggioLeggibile(c, l) : engine::testoConteggio(c, l);
    };
    const engine::RisultatiLanci& r = resoconto.risultati;
    const engine::IstogrammaSomme somme = r.conteggi.somme();
    TestiResoconto t;
    for (int s = 2; s <= 12; ++s) {
        // Rows start at sum 2, so sum 7 is row 5, while somme is indexed by the sum itself.
        TestiResoconto::Riga& riga = t.righe[std::size_t(s - 2)];
        riga.somma = s;
        riga.volte = conteggio(somme[std::size_t(s)], locale);
        // The divisor is the throws made, not those asked for, so a stopped run still gives true
        // relative frequencies.
        riga.frequenza =
            engine::testoFrequenzaRelativaEsatta(somme[std::size_t(s)], r.lanciFatti, locale);
        riga.frazione = QStringLiteral("%1/36").arg(casiFavorevoli(s));
        riga.decimale = decimaleTeorico(casiFavorevoli(s), locale);
    }
    t.media = engine::testoMedia(somme, engine::kCifreMediaESqm, locale);
    t.sqm = engine::testoSqm(somme, engine::kCifreMediaESqm, locale);

    const int scelta = resoconto.sommaScelta;
    const auto punto = [&](quint64 lanci, const engine::ConteggiCoppie& conteggi) {
        const quint64 volte = conteggi.somma(scelta);
        t.punti.push_back({conteggio(lanci, locale), conteggio(volte, locale),
                           engine::testoFrequenzaRelativaEsatta(volte, lanci, locale)});
    };
    // Filled one for one in the order of r.punti, so that an index chosen by linePoints is valid
    // in both.
    std::vector<quint64> lanci;
    for (const engine::PuntoDiControllo& p : r.punti) {
        lanci.push_back(p.lanci);
    }
    const toolkit::LinePoints scelti = toolkit::linePoints(lanci, r.lanciFatti);
    for (const std::size_t i : scelti.checkpoints) {
        punto(r.punti[i].lanci, r.punti[i].conteggi);
    }
    // Adds the final state of the run as the closing point, from the overall counts instead of a
    // checkpoint's.
    if (scelti.endsWithDone) {
        punto(r.lanciFatti, r.conteggi);
    }
    t.lanci = conteggio(r.lanciTotali, locale);
    t.lanciFatti = conteggio(r.lanciFatti, locale);
    // An invalid date and time gives empty text here and in the hour.
    t.data = resoconto.quando.toString(QStringLiteral("dd/MM/yyyy"));
    t.ora = resoconto.quando.toString(QStringLiteral("HH:mm:ss"));
    return t;
}

QString testoFine(const Resoconto& resoconto, bool raggruppa) {
    QLocale locale = localeItaliano();
    if (!raggruppa) {
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    const engine::RisultatiLanci& r = resoconto.risultati;
    // Only exactly 1 takes the singular; zero reads "0 lanci".
    const QString fatti =
        locale.toString(r.lanciFatti) +
        (r.lanciFatti == 1 ? QStringLiteral(" lancio") : QStringLiteral(" lanci"));
    const QString totali = locale.toString(r.lanciTotali);
    switch (resoconto.fine) {
        case FineCorsa::Completa:
            return QStringLiteral("simulazione completa");
        case FineCorsa::Fermata:
            return QStringLiteral("simulazione fermata dopo %1 su %2").arg(fatti, totali);
        case FineCorsa::InCorso:
            return QStringLiteral("simulazione in corso: %1 su %2").arg(fatti, totali);
    }
    // Reached only if fine holds a value outside the enumeration; the sentence is then empty.
    return {};
}

}  // namespace simulation
