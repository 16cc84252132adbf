// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/letturalanci.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Treated as one class, so that a plain space typed at the keyboard passes where the locale groups
// with a no-break or thin one.
bool simileASpazio(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x2009) || c == QChar(0x202F);
}

// What reorders the characters around it when the box draws them.
bool cambiaDirezione(QChar c) {
    switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            // The marks: left-to-right, right-to-left and Arabic letter.
            return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
    }
}

// Drops the format characters (category Cf), such as a zero-width space that came along with
// pasted text. The direction marks are in this category too, so cambiaDirezione has to look at the
// text before this runs.
QString senzaInvisibili(const QString& testo) {
    QString visibile;
    visibile.reserve(testo.size());
    for (QChar c : testo) {
        if (c.category() != QChar::Other_Format) {
            visibile += c;
        }
    }
    return visibile;
}

// A cursor over the cleaned text. cifra and separatore only look at the next character and leave
// the move to avanza, while prendi moves by itself on a match. It keeps a reference, so the text
// must outlive it.
class Scansione {
  public:
    // A zero digit or separator that is not a single UTF-16 unit cannot be compared with one
    // QChar: the digit falls back to ASCII, the separator to null, which separatore takes as none.
    Scansione(const QString& testo, const QLocale& locale)
        : testo_(testo),
          zero_(locale.zeroDigit().size() == 1 ? locale.zeroDigit().at(0) : QChar(u'0')),
          separatore_(locale.groupSeparator().size() == 1 ? locale.groupSeparator().at(0)
                                                          : QChar()) {}

    bool fine() const { return i_ == testo_.size(); }

    bool prendi(const QString& segno) {
        // Every text starts with an empty string, so without the first test a locale lacking a
        // sign would seem to match it anywhere.
        if (segno.isEmpty() || !QStringView(testo_).sliced(i_).startsWith(segno)) {
            return false;
        }
        i_ += segno.size();
        return true;
    }

    // 0-9, or -1 when the next character is no digit.
    int cifra() const {
        if (fine()) {
            return -1;
        }
        const char16_t c = testo_.at(i_).unicode();
        if (c >= u'0' && c <= u'9') {
            return c - u'0';
        }
        // The locale's digits are taken to follow its zero in order: with U+0660 as zero, U+0663
        // gives 3.
        const int d = c - zero_.unicode();
        return d >= 0 && d <= 9 ? d : -1;
    }

    // The locale's separator, or a space-like one; whichever comes first, the number keeps to.
    bool separatore() {
        if (fine()) {
            return false;
        }
        const QChar c = testo_.at(i_);
        // Beside the exact character, any space-like one stands for a space-like separator, and
        // the straight apostrophe for U+2019.
        const bool delLocale =
            !separatore_.isNull() &&
            (c == separatore_ || (simileASpazio(separatore_) && simileASpazio(c)) ||
             (separatore_ == QChar(0x2019) && c == u'\''));
        const bool spazio = simileASpazio(c);
        if (!delLocale && !spazio) {
            return false;
        }
        // The first separator fixes the kind for the whole number. Where the locale groups with a
        // point, the space in "1.000 000" is refused, the scan stops there and the text is no
        // number.
        const Tipo tipo = delLocale ? Tipo::DelLocale : Tipo::Spazio;
        if (tipo_ == Tipo::Nessuno) {
            tipo_ = tipo;
        }
        return tipo_ == tipo;
    }

    void avanza() { ++i_; }

  private:
    enum class Tipo { Nessuno, DelLocale, Spazio };

    const QString& testo_;
    qsizetype i_ = 0;
    QChar zero_;
    QChar separatore_;
    Tipo tipo_ = Tipo::Nessuno;
};

// 'c' for a digit, 's' for a separator.
QString formaDi(const QString& numero, QChar separatore) {
    // Whatever is not the separator counts as a digit, so the number passed in must hold nothing
    // else.
    QString forma;
    for (QChar c : numero) {
        forma += c == separatore ? u's' : u'c';
    }
    return forma;
}

// Where the locale puts its separators, read off the longest number it writes without an exponent:
// the integer part must end like that one.
bool raggruppamentoDelLocale(const QString& forma, const QLocale& locale) {
    if (locale.numberOptions() & QLocale::RejectGroupSeparator ||
        locale.groupSeparator().size() != 1) {
        return false;
    }
    QLocale campione = locale;
    // With the separators omitted the sample would show no groups, and no grouped number could
    // match it.
    campione.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString lunga = formaDi(campione.toString(5e307, 'f', 0), locale.groupSeparator().at(0));
    if (forma.count(u'c') > lunga.count(u'c')) {
        return true;  // beyond 308 digits only "too large" can follow
    }
    // With groups of three, "1.000.000" gives "cscccsccc", an ending of the sample, while "10.00"
    // gives "ccscc", which is not. A leading separator is excluded apart, because "sccc" is an
    // ending too.
    return !forma.startsWith(u's') && lunga.endsWith(forma);
}

}  // namespace

// Checks on the whole text come first, then one scan of sign, digits and decimals, then the range.
// The first failing check decides the message, so their order matters.
LetturaLanci leggiNumeroLanci(const QString& testo, const QLocale& locale) {
    // The locale's own signs may hold a mark (Arabic's minus does).
    QString senzaSegni = testo;
    senzaSegni.remove(locale.negativeSign()).remove(locale.positiveSign());
    // Has to precede senzaInvisibili, which would remove these characters and leave digits in an
    // order other than the one seen.
    if (std::any_of(senzaSegni.begin(), senzaSegni.end(), cambiaDirezione)) {
        return {0, MotivoRifiuto::Direzione};
    }
    // Trimming comes second, so that spaces next to an invisible character at either end go as
    // well.
    const QString ripulito = senzaInvisibili(testo).trimmed();
    if (ripulito.isEmpty()) {
        return {0, MotivoRifiuto::Vuoto};
    }
    if (ripulito.size() > kCaratteriMassimi) {
        return {0, MotivoRifiuto::TroppoLungo};
    }
    // Refused in every locale, whether the comma would group or mark decimals: "1,000" and "1,5"
    // get the same answer. Below, a decimal point can therefore only be some other sign.
    if (ripulito.contains(u',')) {
        return {0, MotivoRifiuto::Virgola};
    }
    Scansione s(ripulito, locale);
    const auto rifiuta = [](MotivoRifiuto m) { return LetturaLanci{0, m}; };

    bool negativo = false;
    // The cleaned text has lost any mark the locale's sign carries, so such a sign is caught by
    // the plain hyphen or U+2212. A minus is only noted here: "-abc" is still reported as no
    // number, and "-5" as less than one.
    if (s.prendi(locale.negativeSign()) || s.prendi(QStringLiteral("-")) ||
        s.prendi(QString(QChar(0x2212)))) {
        negativo = true;
    } else if (!s.prendi(locale.positiveSign())) {
        s.prendi(QStringLiteral("+"));
    }

    QString intere;  // ASCII digits
    QString forma;
    bool separatori = false;
    for (;;) {
        // Digits are rewritten in ASCII for the conversion below, while forma records where the
        // separators stood.
        if (const int d = s.cifra(); d >= 0) {
            intere += QChar(u'0' + d);
            forma += u'c';
        } else if (s.separatore()) {
            separatori = true;
            forma += u's';
        } else {
            break;
        }
        s.avanza();
    }

    bool decimali = false;
    bool decimaliNonNulli = false;
    if (s.prendi(locale.decimalPoint())) {
        for (int d = s.cifra(); d >= 0; d = s.cifra()) {
            decimali = true;
            decimaliNonNulli = decimaliNonNulli || d != 0;
            s.avanza();
        }
        // A decimal point needs a digit after it: "12." is no number, though "12.0" is read as 12
        // where the point marks decimals.
        if (!decimali) {
            return rifiuta(MotivoRifiuto::NonUnNumero);
        }
    }
    // Anything left over, such as a letter or a second sign, ends here. Decimals without an
    // integer part pass, so that ".5" is refused as not whole and ".0" as less than one.
    if (!s.fine() || (intere.isEmpty() && !decimali) ||
        (separatori && !raggruppamentoDelLocale(forma, locale))) {
        return rifiuta(MotivoRifiuto::NonUnNumero);
    }
    if (decimaliNonNulli) {
        return rifiuta(MotivoRifiuto::NonIntero);
    }

    // Leading zeros go before the length is measured, so "00000000000000001000" is still 1000.
    // Nothing left means the number was zero.
    qsizetype primaCifra = 0;
    while (primaCifra < intere.size() && intere.at(primaCifra) == u'0') {
        ++primaCifra;
    }
    const QStringView significative = QStringView(intere).sliced(primaCifra);
    if (negativo || significative.isEmpty()) {
        return rifiuta(MotivoRifiuto::MinoreDiUno);
    }
    // Sixteen digits are at most 9,999,999,999,999,999, which fits in 64 bits, so the conversion
    // cannot overflow; the exact limit is tested after it.
    if (significative.size() > 16) {
        return rifiuta(MotivoRifiuto::TroppoGrande);
    }
    const quint64 lanci = significative.toULongLong();
    if (lanci > kMassimoLanci) {
        return rifiuta(MotivoRifiuto::TroppoGrande);
    }
    // An empty reason marks success; each refusal carries 0 and its reason.
    return {lanci, std::nullopt};
}

// 2^53 is 9.007.199.254.740.992: the pupil reads the round figure below it.
QString regolaLanci() {
    return QStringLiteral(
        "Scrivi un numero intero di lanci, almeno 1 e al massimo nove milioni di miliardi, per "
        "esempio 1000 o 1.000.000.");
}

QString messaggioRifiuto(MotivoRifiuto motivo) {
    QString motivoTesto;
    // Each case gives only the reason, and the rule is appended at the end.
    switch (motivo) {
        case MotivoRifiuto::Vuoto:
            motivoTesto = QStringLiteral("Non hai ancora scritto quanti lanci vuoi fare.");
            break;
        case MotivoRifiuto::NonUnNumero:
            motivoTesto = QStringLiteral(
                "Quello che hai scritto non è un numero: usa solo le cifre, senza lettere o altri "
                "segni.");
            break;
        case MotivoRifiuto::NonIntero:
            motivoTesto = QStringLiteral(
                "Il numero che hai scritto ha una parte dopo la virgola, ma i lanci si contano uno "
                "per uno.");
            break;
        case MotivoRifiuto::MinoreDiUno:
            motivoTesto = QStringLiteral(
                "Il numero che hai scritto è zero o è negativo: bisogna fare almeno un lancio.");
            break;
        case MotivoRifiuto::TroppoGrande:
            motivoTesto = QStringLiteral(
                "Il numero che hai scritto è troppo grande: sono troppi lanci anche per il "
                "computer.");
            break;
        case MotivoRifiuto::Virgola:
            // Returns at once, because this text already holds the rule and an example.
            return QStringLiteral(
                "Il numero dei lanci è intero: scrivilo senza virgola, per esempio 1000 o 1.000.");
        case MotivoRifiuto::TroppoLungo:
            motivoTesto = QStringLiteral(
                "Il testo che hai scritto o incollato è troppo lungo per un numero di lanci: "
                "non è stato letto.");
            break;
        case MotivoRifiuto::Direzione:
            motivoTesto = QStringLiteral(
                "Nel testo che hai scritto o incollato ci sono segni invisibili che cambiano "
                "l'ordine in cui si vedono le cifre: non è stato letto.");
            break;
    }
    return motivoTesto + u' ' + regolaLanci();
}

}  // namespace engine
