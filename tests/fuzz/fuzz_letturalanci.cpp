// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary text into the reading of the number of throws, in several locales. Whatever is
// accepted must be, by a separate and simpler reading, a whole number from 1 to 2^53; plain
// digit strings must be accepted exactly when they are in range; a text holding a control of
// writing direction is refused for it and nothing else; of the rest, only blanks and invisible
// formatting read as empty.

#include "engine/letturalanci.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

[[noreturn]] void guasto(const char* cosa, const QString& testo, const QLocale& locale) {
    std::fprintf(stderr, "%s: \"%s\" in %s\n", cosa, testo.toUtf8().constData(),
                 locale.name().toUtf8().constData());
    std::abort();
}

// The text without invisible formatting, blanks, a plus sign, separators, zero decimals and leading
// zeros, with the locale's digits made ASCII: what is left must be the accepted number's own
// digits. Invisible formatting (Unicode's category Cf) left out, as the reading does first.
QString senzaFormattazione(const QString& testo) {
    QString t;
    for (QChar c : testo) {
        if (c.category() != QChar::Other_Format) {
            t += c;
        }
    }
    return t;
}

QString cifreEssenziali(const QString& testo, const QLocale& locale) {
    QString t = senzaFormattazione(testo).trimmed();
    for (const QString& piu : {locale.positiveSign(), QStringLiteral("+")}) {
        if (t.startsWith(piu)) {
            t = t.sliced(piu.size());
            break;
        }
    }
    const QString decimale = locale.decimalPoint();
    if (const qsizetype i = t.indexOf(decimale); i >= 0) {
        const QString decimali = t.sliced(i + decimale.size());
        for (QChar c : decimali) {
            if (c.digitValue() != 0) {
                return QStringLiteral("?");  // a fraction was accepted
            }
        }
        t.truncate(i);
    }
    const QChar zero = locale.zeroDigit().at(0);
    QString cifre;
    for (QChar c : t) {
        if (c >= u'0' && c <= u'9') {
            cifre += c;
        } else if (c.unicode() >= zero.unicode() && c.unicode() <= zero.unicode() + 9) {
            cifre += QChar(u'0' + (c.unicode() - zero.unicode()));
        } else if (!(c.isSpace() || c == locale.groupSeparator().at(0) || c == u'\'')) {
            return QStringLiteral("?");
        }
    }
    while (cifre.startsWith(u'0')) {
        cifre.remove(0, 1);
    }
    return cifre;
}

// The controls that make a box draw digits in another order than they are read, by their code
// points; the locale's own signs may hold one (Arabic's minus holds U+061C) and are left out.
bool cambiaOrdine(const QString& testo, const QLocale& locale) {
    QString t = testo;
    t.remove(locale.negativeSign()).remove(locale.positiveSign());
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
            u == 0x200F || u == 0x061C) {
            return true;
        }
    }
    return false;
}

bool soloCifreAscii(const QString& t) {
    if (t.isEmpty() || t.size() > 19) {
        return false;
    }
    for (QChar c : t) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    static const QLocale locali[] = {
        QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Hindi, QLocale::India),   QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Spanish, QLocale::Spain), QLocale::c(),
    };
    const QString testo =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(lunghezza));

    for (const QLocale& locale : locali) {
        const LetturaLanci lettura = leggiNumeroLanci(testo, locale);
        const bool direzione = cambiaOrdine(testo, locale);
        if ((lettura.rifiuto == MotivoRifiuto::Direzione) != direzione) {
            guasto("refused for its writing direction exactly when it holds a control of it", testo,
                   locale);
        }
        if (direzione) {
            continue;
        }
        if ((lettura.rifiuto == MotivoRifiuto::Vuoto) !=
            senzaFormattazione(testo).trimmed().isEmpty()) {
            guasto("empty exactly when nothing but blanks and invisible formatting was typed",
                   testo, locale);
        }
        if (lettura.accettata()) {
            if (lettura.lanci < 1 || lettura.lanci > kMassimoLanci) {
                guasto("accepted out of range", testo, locale);
            }
            if (cifreEssenziali(testo, locale) != QString::number(lettura.lanci)) {
                guasto("accepted a different number", testo, locale);
            }
            bool ok = false;
            const double secondoQt = locale.toDouble(testo, &ok);
            if (ok && secondoQt != static_cast<double>(lettura.lanci)) {
                guasto("Qt reads another number", testo, locale);
            }
        }
        if (soloCifreAscii(testo)) {
            const quint64 valore = testo.toULongLong();
            const bool inIntervallo = valore >= 1 && valore <= kMassimoLanci;
            if (lettura.accettata() != inIntervallo || (inIntervallo && lettura.lanci != valore)) {
                guasto("plain digits misread", testo, locale);
            }
        }
    }
    return 0;
}
