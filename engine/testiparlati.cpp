// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/testiparlati.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// espeak-ng reads whole numbers of up to fourteen digits as numbers.
constexpr quint64 kPrimoTroppoLungo = 100'000'000'000'000ULL;
constexpr quint64 kBilione = 1'000'000'000'000ULL;

QLocale italiano() {
    QLocale l(QLocale::Italian, QLocale::Italy);
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

}  // namespace

QString numeroParlato(quint64 numero) {
    if (numero < kPrimoTroppoLungo) {
        return QString::number(numero);
    }
    const quint64 resto = numero % kBilione;
    const QString bilioni = QStringLiteral("%1 bilioni").arg(numero / kBilione);
    return resto == 0 ? bilioni : bilioni + u' ' + QString::number(resto);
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

QString percentoParlato(double quota) {
    const double percento = quota * 100.0;
    if (percento > 0.0 && percento < 0.05) {
        return QStringLiteral("meno di 0,1 per cento");
    }
    return decimaleParlato(percento, 1) + QStringLiteral(" per cento");
}

QString probabilitaParlata(int favorevoli, int casi) {
    const int comune = std::gcd(favorevoli, casi);
    const int numeratore = comune ? favorevoli / comune : 0;
    const int denominatore = comune ? casi / comune : 1;
    const QString frazione = denominatore == 1
                                 ? QString::number(numeratore)
                                 : QStringLiteral("%1 su %2").arg(numeratore).arg(denominatore);
    const double quota = casi ? double(favorevoli) / double(casi) : 0.0;
    return frazione + QStringLiteral(", cioè ") + percentoParlato(quota);
}

QString frequenzaParlata(double frequenza, int favorevoli, int casi) {
    return percentoParlato(frequenza) + QStringLiteral("; in teoria ") +
           probabilitaParlata(favorevoli, casi);
}

QString confrontoParlato(const QString& nome, double osservato, double teorico) {
    return QStringLiteral("%1 %2, in teoria %3")
        .arg(nome, decimaleParlato(osservato), decimaleParlato(teorico));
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
            if (m.captured(4).size() <= 1) {
                fuori += m.captured(0);
            } else {
                fuori +=
                    decimaleParlato(QString(m.captured(3) + u'.' + m.captured(4)).toDouble(), 1);
            }
        } else {
            bool ok = false;
            const quint64 n = QString(m.captured(0)).remove(u'.').toULongLong(&ok);
            // Grouped numbers too short to trip the voice keep their points, which it reads.
            const bool lungo = ok && n >= kPrimoTroppoLungo;
            fuori += lungo ? numeroParlato(n) : m.captured(0);
        }
    }
    fuori += QStringView(testo).sliced(dopo);
    return fuori;
}

}  // namespace engine
