// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/testieventi.h"

#include <QLocale>
#include <numeric>

#include "engine/testiparlati.h"
#include "screens/events/evento.h"

namespace events {
namespace {

// The minus and the equals of the lesson's formulas, as the screen shows them and as they are said.
const QString kMeno = QStringLiteral(" \u2212 ");

QString suCasi(int favorevoli) {
    return QStringLiteral("%1 su %2").arg(favorevoli).arg(kCasi);
}

// Whole tenths of a per cent, or ten-millionths, of favorevoli / 36, half up.
qint64 arrotondato(int favorevoli, qint64 unita) {
    // Adding half of the divisor 72 before the whole division rounds half up without fractions.
    // For 11 cases and unita 1000: (22000 + 36) / 72 gives 306, which percento writes as 30,6.
    return (2 * qint64(favorevoli) * unita + kCasi) / (2 * kCasi);
}

// Writes a whole number with its last `cifre` digits after the comma: 306 with one digit becomes
// "30,6". The value must not be negative.
QString conDecimali(qint64 valore, int cifre) {
    qint64 scala = 1;
    for (int i = 0; i < cifre; ++i) {
        scala *= 10;
    }
    // The remainder is padded with zeros on the left, or 1 case in 36, which is 277778
    // ten-millionths, would read "0,277778" instead of "0,0277778".
    return QStringLiteral("%1,%2")
        .arg(valore / scala)
        .arg(valore % scala, cifre, 10, QLatin1Char('0'));
}

QString ridottaParlata(int favorevoli) {
    // 18 cases give "1/2" and so "1 su 2"; 0 and 36 have no slash to replace and stay "0" and "1".
    return frazioneRidotta(favorevoli).replace(QLatin1Char('/'), QStringLiteral(" su "));
}

bool siRiduce(int favorevoli) {
    // gcd(0, 36) is 36, so no case counts as reducible too and the sentence goes on with "cioè 0";
    // 11 has gcd 1 and gets no second form.
    return std::gcd(favorevoli, kCasi) != 1;
}

QString volte(quint64 n) {
    return n == 1 ? QStringLiteral("1 volta") : QStringLiteral("%1 volte").arg(n);
}

QString lanci(quint64 n) {
    return n == 1 ? QStringLiteral("1 lancio") : QStringLiteral("%1 lanci").arg(n);
}

}  // namespace

QString frazione(int favorevoli) {
    return QStringLiteral("%1/%2").arg(favorevoli).arg(kCasi);
}

QString frazioneRidotta(int favorevoli) {
    // The two ends are whole numbers: the general path below would write them "0/1" and "1/1".
    if (favorevoli == 0 || favorevoli == kCasi) {
        return QString::number(favorevoli / kCasi);
    }
    const int d = std::gcd(favorevoli, kCasi);
    return QStringLiteral("%1/%2").arg(favorevoli / d).arg(kCasi / d);
}

QString decimale(int favorevoli) {
    return conDecimali(arrotondato(favorevoli, 10'000'000), 7);
}

QString percento(int favorevoli) {
    return conDecimali(arrotondato(favorevoli, 1000), 1) + QLatin1Char('%');
}

QString percentoParlato(int favorevoli) {
    return engine::percentoParlato(quint64(favorevoli), kCasi);
}

// Long division: the whole part first, then one more digit each time round. lanci must be above 0,
// as it divides. For 2 throws out of 3 to two places the digits are 6 and 6 with remainder 2, and
// since twice 2 is not below 3 the result goes up to 67.
quint64 rapportoArrotondato(quint64 volte, quint64 lanci, int cifre) {
    // Digit by digit: the remainder stays below lanci, at most 2^53, so ten times it fits.
    quint64 valore = volte / lanci;
    quint64 resto = volte % lanci;
    for (int i = 0; i < cifre; ++i) {
        resto *= 10;
        valore = valore * 10 + resto / lanci;
        resto %= lanci;
    }
    return 2 * resto >= lanci ? valore + 1 : valore;
}

QString frequenza(quint64 volte, quint64 lanci) {
    // The two sevens must stay equal: the first fixes how many digits the whole number carries,
    // the second where the comma goes back in.
    return conDecimali(qint64(rapportoArrotondato(volte, lanci, 7)), 7);
}

// Both forms share one pattern but not their figures: the screen gets Italian grouping for the
// counts and seven decimals, the voice gets wording from the engine. favorevoli serves the spoken
// form alone, for the theoretical probability. lanci must be above 0, as frequenza divides by it.
Testo testoFrequenza(const QString& prima, quint64 volte, quint64 lanci, int favorevoli) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const QString testo = QStringLiteral("%1 %2 lanci: %3, frequenza %4")
                              .arg(prima, italiano.toString(lanci),
                                   volte == 1 ? QStringLiteral("1 volta")
                                              : italiano.toString(volte) + QStringLiteral(" volte"),
                                   frequenza(volte, lanci));
    const QString parlato =
        QStringLiteral("%1 %2 lanci: %3, frequenza %4")
            .arg(prima, engine::numeroParlato(lanci), engine::volteParlate(volte),
                 engine::frequenzaParlata(volte, lanci, favorevoli, kCasi));
    return {testo, parlato};
}

namespace {

// No case is the impossible event, all of them the certain one, whichever event it is.
Testo conQuale(Testo t, int favorevoli) {
    if (favorevoli == 0 || favorevoli == kCasi) {
        const QString quale = favorevoli == 0 ? QStringLiteral(": evento impossibile")
                                              : QStringLiteral(": evento certo");
        t.mostrato += quale;
        t.parlato += quale;
    }
    return t;
}

}  // namespace

Testo testoCasi(int favorevoli) {
    const QString testo = QStringLiteral("Casi favorevoli: ") + suCasi(favorevoli);
    return {testo, testo};
}

Testo testoProbabilita(int favorevoli) {
    Testo t{QStringLiteral("La probabilità è ") + frazione(favorevoli),
            QStringLiteral("La probabilità è ") + suCasi(favorevoli)};
    if (siRiduce(favorevoli)) {
        t.mostrato += QStringLiteral(" cioè ") + frazioneRidotta(favorevoli);
        t.parlato += QStringLiteral(", cioè ") + ridottaParlata(favorevoli);
    }
    // Comes last so that the verdict closes the sentence: "La probabilità è 0/36 cioè 0: evento
    // impossibile".
    return conQuale(t, favorevoli);
}

Testo testoDecimali(int favorevoli) {
    return {QStringLiteral("in decimali %1, in percentuale %2")
                .arg(decimale(favorevoli), percento(favorevoli)),
            QStringLiteral("in percentuale ") + percentoParlato(favorevoli)};
}

Testo testoContrario(int prima) {
    const int dopo = kCasi - prima;
    // From 11 cases dopo is 36 - 11 = 25. The spoken form has words where the written one has the
    // minus, the equals sign and the slashes.
    return {
        QStringLiteral("Evento contrario: 1") + kMeno + frazione(prima) + QStringLiteral(" = ") +
            frazione(dopo),
        QStringLiteral("Evento contrario: 1 meno %1 uguale %2").arg(suCasi(prima), suCasi(dopo))};
}

Testo testoInsieme(const QString& nome, int favorevoli) {
    // The singular is needed for exactly one case; 0 takes the plural, "0 casi su 36".
    const QString casi = favorevoli == 1
                             ? QStringLiteral("1 caso su %1").arg(kCasi)
                             : QStringLiteral("%1 casi su %2").arg(favorevoli).arg(kCasi);
    Testo t{QStringLiteral("%1: %2, probabilità %3").arg(nome, casi, frazione(favorevoli)),
            QStringLiteral("%1: %2, probabilità %3").arg(nome, casi, suCasi(favorevoli))};
    if (siRiduce(favorevoli)) {
        t.mostrato += QStringLiteral(" cioè ") + frazioneRidotta(favorevoli);
        t.parlato += QStringLiteral(", cioè ") + ridottaParlata(favorevoli);
    }
    return conQuale(t, favorevoli);
}

// The last argument is written first: 18, 6, 4, 20 give "20/36 = 18/36 + 6/36 − 4/36". The sum is
// not worked out here, so the caller's counts must already satisfy o = a + b - e.
Testo testoVerifica(int a, int b, int e, int o) {
    return {frazione(o) + QStringLiteral(" = ") + frazione(a) + QStringLiteral(" + ") +
                frazione(b) + kMeno + frazione(e),
            QStringLiteral("%1 uguale %2 più %3 meno %4")
                .arg(suCasi(o), suCasi(a), suCasi(b), suCasi(e))};
}

// The parameters are not called volte and lanci as in the header, because those names would hide
// the two helpers that choose between singular and plural here.
Testo testoVolte(const QString& evento, quint64 volteA, quint64 lanciFatti) {
    const QString testo =
        QStringLiteral("%1 si è verificato %2 su %3").arg(evento, volte(volteA), lanci(lanciFatti));
    return {testo, testo};
}

QString statoCoppia(bool perA, bool perB) {
    if (perA && perB) {
        return QStringLiteral(", scelto per A e per B");
    }
    // With both already handled above, just one of the two can be true here, so perA alone decides
    // the text.
    if (perA || perB) {
        return perA ? QStringLiteral(", scelto per A") : QStringLiteral(", scelto per B");
    }
    return QStringLiteral(", non scelto");
}

}  // namespace events
