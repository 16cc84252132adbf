// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/testiparlati.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// From here on espeak-ng says "bilioni", which a pupil of the middle school has never met; it
// reads a number of up to fourteen digits whole, and one of thousands, millions or milliards.
constexpr quint64 kMilleMiliardi = 1'000'000'000'000ULL;
constexpr quint64 kMiliardo = 1'000'000'000ULL;
constexpr quint64 kMilione = 1'000'000ULL;

// Fixed to Italian whatever the user's locale, because decimaleParlato looks for a comma when it
// strips zeros.
QLocale italiano() {
    QLocale l(QLocale::Italian, QLocale::Italy);
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

// "intere,decimali" with one decimal, rounded half up from its digits, without a trailing ",0".
QString unDecimale(const QString& intere, const QString& decimali) {
    QString cifre = intere + decimali.at(0);
    if (decimali.at(1) >= u'5') {
        qsizetype i = cifre.size() - 1;
        while (i >= 0 && cifre.at(i) == u'9') {
            cifre[i] = u'0';
            --i;
        }
        if (i < 0) {
            cifre.prepend(u'1');
        } else {
            cifre[i] = QChar(cifre.at(i).unicode() + 1);
        }
    }
    QString testo = cifre.chopped(1);
    if (cifre.back() != u'0') {
        testo += QLatin1Char(',');
        testo += cifre.back();
    }
    return testo;
}

}  // namespace

QString numeroParlato(quint64 numero) {
    if (numero < kMilleMiliardi) {
        return QString::number(numero);
    }
    // The thousands grouped, which the voice reads as it reads "3.066": tremila sessantasei.
    const QLocale raggruppato(QLocale::Italian, QLocale::Italy);
    QStringList parti{raggruppato.toString(numero / kMiliardo) + QStringLiteral(" miliardi")};
    const quint64 milioni = numero / kMilione % 1000;
    if (milioni > 0) {
        parti << (milioni == 1 ? QStringLiteral("1 milione")
                               : QStringLiteral("%1 milioni").arg(milioni));
    }
    if (const quint64 resto = numero % kMilione; resto > 0) {
        parti << raggruppato.toString(resto);
    }
    return parti.join(u' ');
}

QString volteParlate(quint64 volte) {
    return numeroParlato(volte) +
           (volte == 1 ? QStringLiteral(" volta") : QStringLiteral(" volte"));
}

QString volteSuLanci(quint64 volte, quint64 lanci) {
    return volteParlate(volte) + QStringLiteral(" su ") + numeroParlato(lanci);
}

QString decimaleParlato(double valore, int decimali) {
    if (!std::isfinite(valore)) {
        return italiano().toString(valore);
    }
    QString testo = italiano().toString(valore, 'f', decimali);
    // With no comma, as when decimali is 0, the zeros belong to the whole number: "30" must not
    // become "3".
    if (testo.contains(u',')) {
        while (testo.endsWith(u'0')) {
            testo.chop(1);
        }
        if (testo.endsWith(u',')) {
            testo.chop(1);
        }
    }
    // Also turns a rounded "-0" into "0".
    return testo == QLatin1String("-0") ? QStringLiteral("0") : testo;
}

QString percentoParlato(quint64 parte, quint64 tutto) {
    if (tutto == 0) {
        return QStringLiteral("0 per cento");
    }
    // Tenths of a per cent, half up: floor((2 * 1000 * parte + tutto) / (2 * tutto)).
    __extension__ typedef unsigned __int128 Largo;
    const auto decimi = quint64((Largo(2000) * parte + tutto) / (Largo(2) * tutto));
    if (decimi == 0 && parte > 0) {
        return QStringLiteral("meno di 0,1 per cento");
    }
    QString testo = QString::number(decimi / 10);
    if (decimi % 10 != 0) {
        testo += u',' + QString::number(decimi % 10);
    }
    return testo + QStringLiteral(" per cento");
}

QString probabilitaParlata(int favorevoli, int casi) {
    const int comune = std::gcd(favorevoli, casi);
    const int numeratore = comune ? favorevoli / comune : 0;
    const int denominatore = comune ? casi / comune : 1;
    const QString frazione = denominatore == 1
                                 ? QString::number(numeratore)
                                 : QStringLiteral("%1 su %2").arg(numeratore).arg(denominatore);
    return frazione + QStringLiteral(", cioè ") +
           percentoParlato(quint64(std::max(favorevoli, 0)), quint64(std::max(casi, 0)));
}

QString frequenzaParlata(quint64 volte, quint64 lanci, int favorevoli, int casi) {
    return percentoParlato(volte, lanci) + QStringLiteral("; in teoria ") +
           probabilitaParlata(favorevoli, casi);
}

QString confrontoParlato(const QString& nome, const QString& osservato, double teorico) {
    return QStringLiteral("%1 %2, in teoria %3").arg(nome, osservato, decimaleParlato(teorico));
}

QString testoParlato(const QString& testo) {
    // One pass, left to right, so that what one rule wrote is not read again by another.
    static const QRegularExpression kNumero(
        QStringLiteral(R"((\d+)\s*/\s*(\d+)|\d{1,3}(?:\.\d{3})+(?!\d)|(\d+),(\d+)|\d+)"));
    QString fuori;
    qsizetype dopo = 0;
    auto it = kNumero.globalMatch(testo);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        fuori += QStringView(testo).sliced(dopo, m.capturedStart() - dopo);
        dopo = m.capturedEnd();
        if (m.hasCaptured(1)) {
            fuori += m.captured(1) + QStringLiteral(" su ") + m.captured(2);
        } else if (m.hasCaptured(3)) {
            fuori += m.captured(4).size() <= 1 ? m.captured(0)
                                               : unDecimale(m.captured(3), m.captured(4));
        } else {
            bool ok = false;
            const quint64 n = QString(m.captured(0)).remove(u'.').toULongLong(&ok);
            // Grouped numbers too short to trip the voice keep their points, which it reads.
            const bool lungo = ok && n >= kMilleMiliardi;
            fuori += lungo ? numeroParlato(n) : m.captured(0);
        }
    }
    fuori += QStringView(testo).sliced(dopo);
    return fuori;
}

}  // namespace engine
