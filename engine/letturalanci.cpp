// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/letturalanci.h"

#include <cmath>

namespace simulation {

namespace {

bool simileASpazio(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

class Scansione {
  public:
    Scansione(const QString& testo, const QLocale& locale)
        : testo_(testo),
          zero_(locale.zeroDigit().size() == 1 ? locale.zeroDigit().at(0) : QChar(u'0')),
          separatore_(locale.groupSeparator().size() == 1 ? locale.groupSeparator().at(0)
                                                          : QChar()) {}

    bool fine() const { return i_ == testo_.size(); }

    bool prendi(const QString& segno) {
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
        const int d = c - zero_.unicode();
        return d >= 0 && d <= 9 ? d : -1;
    }

    bool separatore() const {
        if (fine() || separatore_.isNull()) {
            return false;
        }
        const QChar c = testo_.at(i_);
        return c == separatore_ || (simileASpazio(separatore_) && simileASpazio(c)) ||
               (separatore_ == QChar(0x2019) && c == u'\'');
    }

    void avanza() { ++i_; }

  private:
    const QString& testo_;
    qsizetype i_ = 0;
    QChar zero_;
    QChar separatore_;
};

// 'c' for a digit, 's' for a separator.
QString formaDi(const QString& numero, QChar separatore) {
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
    campione.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString lunga = formaDi(campione.toString(5e307, 'f', 0), locale.groupSeparator().at(0));
    if (forma.count(u'c') > lunga.count(u'c')) {
        return true;  // beyond 308 digits only "too large" can follow
    }
    return !forma.startsWith(u's') && lunga.endsWith(forma);
}

}  // namespace

LetturaLanci leggiNumeroLanci(const QString& testo, const QLocale& locale) {
    const QString ripulito = testo.trimmed();
    if (ripulito.isEmpty()) {
        return {0, MotivoRifiuto::Vuoto};
    }
    Scansione s(ripulito, locale);
    const auto rifiuta = [](MotivoRifiuto m) { return LetturaLanci{0, m}; };

    bool negativo = false;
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
        if (!decimali) {
            return rifiuta(MotivoRifiuto::NonUnNumero);
        }
    }
    if (!s.fine() || (intere.isEmpty() && !decimali) ||
        (separatori && !raggruppamentoDelLocale(forma, locale))) {
        return rifiuta(MotivoRifiuto::NonUnNumero);
    }
    if (decimaliNonNulli) {
        return rifiuta(MotivoRifiuto::NonIntero);
    }

    qsizetype primaCifra = 0;
    while (primaCifra < intere.size() && intere.at(primaCifra) == u'0') {
        ++primaCifra;
    }
    const QStringView significative = QStringView(intere).sliced(primaCifra);
    if (negativo || significative.isEmpty()) {
        return rifiuta(MotivoRifiuto::MinoreDiUno);
    }
    if (significative.size() > 16) {
        return rifiuta(MotivoRifiuto::TroppoGrande);
    }
    const quint64 lanci = significative.toULongLong();
    if (lanci > kMassimoLanci) {
        return rifiuta(MotivoRifiuto::TroppoGrande);
    }
    return {lanci, std::nullopt};
}

QString regolaLanci() {
    return QStringLiteral("Scrivi un numero intero di lanci da 1 a %1, per esempio 1000.")
        .arg(QLocale(QLocale::Italian, QLocale::Italy).toString(kMassimoLanci));
}

QString messaggioRifiuto(MotivoRifiuto motivo) {
    QString motivoTesto;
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
    }
    return motivoTesto + u' ' + regolaLanci();
}

}  // namespace simulation
