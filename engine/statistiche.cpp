// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/statistiche.h"

#include <gmpxx.h>

#include <array>
#include <cmath>

namespace engine {

namespace {

// Turns the counts of a run into text for a locale, and the mean and deviation also into doubles,
// with the rounding decided on GMP integers so that no floating-point error can change a digit.
// Mean and deviation go from the histogram through exact sums to a pair sqrt(a) / b, then to ASCII
// decimals, and last to the locale's digits. Shares and short counts need no root: they round one
// integer fraction x / d half up as floor((2x + d) / 2d).
mpz_class intero(quint64 x) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof x, 0, 0, &x);
    return z;
}

mpz_class potenzaDi10(unsigned long esponente) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, esponente);
    return p;
}

// The mean and the deviation are both sqrt(a) / b: the mean with a = S1^2.
struct Radice {
    mpz_class a;
    mpz_class b;
};

// n counts the throws, s1 adds up their sums and s2 the squares of those. One throw of 2 and one
// of 12 give n = 2, s1 = 14, s2 = 148. A 64-bit count times up to 144 can overflow, hence the big
// integers.
struct Somme {
    quint64 n = 0;
    mpz_class s1;
    mpz_class s2;
};

Somme somme(const IstogrammaSomme& conteggi) {
    Somme r;
    for (std::size_t s = 0; s < conteggi.size(); ++s) {
        r.n += conteggi[s];
        r.s1 += intero(conteggi[s]) * static_cast<unsigned long>(s);
        r.s2 += intero(conteggi[s]) * static_cast<unsigned long>(s * s);
    }
    return r;
}

Radice media(const Somme& s) {
    return {s.s1 * s.s1, intero(s.n)};
}

// The variance s2 / n - (s1 / n)^2 over the denominator n^2, dividing by n and not by n - 1; it is
// never negative. With n = 2, s1 = 14 and s2 = 148, a = 296 - 196 = 100 and b = 2: a deviation of
// 5.
Radice sqm(const Somme& s) {
    return {intero(s.n) * s.s2 - s.s1 * s.s1, intero(s.n)};
}

// Whether sqrt(a) / b >= 10^e.
bool almeno(const Radice& x, long e) {
    // Both sides are non-negative and compared squared, so no root is needed; for a negative e the
    // power of ten moves to the other side and stays an integer.
    if (e >= 0) {
        return x.a >= x.b * x.b * potenzaDi10(static_cast<unsigned long>(2 * e));
    }
    return x.a * potenzaDi10(static_cast<unsigned long>(-2 * e)) >= x.b * x.b;
}

QString conDecimali(const Radice& x, long p);

// sqrt(a) / b rounded half up to `cifre` significant digits, in plain ASCII decimals without
// trailing zeros.
QString decimali(const Radice& x, int cifre) {
    // Zero has no leading digit: almeno would fail for every e and the first loop below would not
    // end.
    if (x.a == 0) {
        return QStringLiteral("0");
    }
    // The decimal exponent: a guess in doubles, then made exact.
    long e = std::lround(std::floor(std::log10(std::sqrt(x.a.get_d()) / x.b.get_d())));
    while (!almeno(x, e)) {
        --e;
    }
    while (almeno(x, e + 1)) {
        ++e;
    }
    // With the leading digit at 10^e, the last digit kept is at place cifre - 1 - e. For 1234 and
    // three digits, e = 3 and p = -1, which gives 1230.
    return conDecimali(x, cifre - 1 - e);
}

// sqrt(a) / b rounded half up to `p` places after the point (before it, when negative), in plain
// ASCII decimals without trailing zeros.
QString conDecimali(const Radice& x, long p) {
    // m = floor(sqrt(a) * 10^p / b + 1/2) = floor((floor(2 sqrt(N)) + D) / 2D) with
    // sqrt(N) / D = sqrt(a) * 10^p / b.
    mpz_class n = x.a;
    mpz_class d = x.b;
    if (p >= 0) {
        n *= potenzaDi10(static_cast<unsigned long>(2 * p));
    } else {
        d *= potenzaDi10(static_cast<unsigned long>(-p));
    }
    mpz_class doppiaRadice;
    mpz_class quattroN = 4 * n;
    mpz_sqrt(doppiaRadice.get_mpz_t(), quattroN.get_mpz_t());
    mpz_class m;
    mpz_class numeratore = doppiaRadice + d;
    mpz_class denominatore = 2 * d;
    mpz_fdiv_q(m.get_mpz_t(), numeratore.get_mpz_t(), denominatore.get_mpz_t());

    std::string cifreM = m.get_str();
    if (m == 0) {
        return QStringLiteral("0");
    }
    if (p <= 0) {
        return QString::fromStdString(cifreM + std::string(std::size_t(-p), '0'));
    }
    // Zeros go in front until one digit stands before the point: m = 5 with p = 2 becomes 005,
    // then 0.05.
    if (cifreM.size() <= std::size_t(p)) {
        cifreM.insert(0, std::size_t(p) + 1 - cifreM.size(), '0');
    }
    std::string testo = cifreM.substr(0, cifreM.size() - std::size_t(p)) + '.' +
                        cifreM.substr(cifreM.size() - std::size_t(p));
    while (testo.back() == '0') {
        testo.pop_back();
    }
    if (testo.back() == '.') {
        testo.pop_back();
    }
    return QString::fromStdString(testo);
}

// ASCII digits and point in the locale's own.
QString nelLocale(const QString& ascii, const QLocale& locale) {
    const QString zero = locale.zeroDigit();
    QString testo;
    for (QChar c : ascii) {
        if (c == u'.') {
            testo += locale.decimalPoint();
        } else if (zero.size() == 1) {
            // The decimal digits of a script are consecutive in Unicode: 7 with the zero U+0660
            // becomes U+0667.
            testo += QChar(char16_t(zero.at(0).unicode() + (c.unicode() - u'0')));
        } else {
            testo += c;
        }
    }
    return testo;
}

}  // namespace

QString testoConteggio(quint64 conteggio, const QLocale& locale) {
    return nelLocale(QString::number(conteggio), locale);
}

QString testoConteggioLeggibile(quint64 conteggio, const QLocale& locale) {
    QString cifre = QString::number(conteggio);
    if (cifre.size() >= 7) {
        const QString separatore = locale.groupSeparator();
        for (qsizetype i = cifre.size() - 3; i > 0; i -= 3) {
            cifre.insert(i, u'\x01');
        }
        return nelLocale(cifre, locale).replace(u'\x01', separatore);
    }
    return nelLocale(cifre, locale);
}

QString testoConteggioBreve(quint64 conteggio, const QLocale& locale) {
    struct Potenza {
        quint64 valore;
        const char* nome;
    };
    static constexpr std::array kPotenze{Potenza{1'000'000ULL, " mln"},
                                         Potenza{1'000'000'000ULL, " mld"},
                                         Potenza{1'000'000'000'000ULL, " bilioni"}};
    if (conteggio < kPotenze.front().valore) {
        return testoConteggio(conteggio, locale);
    }
    std::size_t k = 0;
    while (k + 1 < kPotenze.size() && conteggio >= kPotenze[k + 1].valore) {
        ++k;
    }
    const mpz_class c = intero(conteggio);
    for (;; ++k) {
        // Rounded half up on the integers to three significant digits of c / unita; 999,5 mln
        // becomes 1,00 mld.
        const mpz_class unita = intero(kPotenze[k].valore);
        // Two decimals below 10 units, one below 100, none from there on: 12,345,678 has one, so r
        // = 123 and the text is 12.3 mln before the locale's digits.
        int decimali = 2;
        for (mpz_class soglia = 10 * unita; c >= soglia && decimali > 0; soglia *= 10) {
            --decimali;
        }
        mpz_class scala = 1;
        for (int d = 0; d < decimali; ++d) {
            scala *= 10;
        }
        const mpz_class numeratore = 2 * c * scala + unita;
        const mpz_class denominatore = 2 * unita;
        mpz_class r;
        mpz_fdiv_q(r.get_mpz_t(), numeratore.get_mpz_t(), denominatore.get_mpz_t());
        if (r >= 1000 * scala && k + 1 < kPotenze.size()) {
            continue;
        }
        std::string cifre = r.get_str();
        if (decimali > 0) {
            cifre.insert(cifre.size() - std::size_t(decimali), 1, '.');
        }
        return nelLocale(QString::fromStdString(cifre), locale) + QLatin1String(kPotenze[k].nome);
    }
}

QString testoFrequenzaRelativaEsatta(quint64 conteggio, quint64 lanci, const QLocale& locale) {
    return testoQuota(conteggio, lanci, 5, locale);
}

QString testoQuota(quint64 parte, quint64 tutto, int cifre, const QLocale& locale) {
    if (tutto == 0 || cifre < 0) {
        return {};
    }
    const mpz_class n = intero(tutto);
    const mpz_class numeratore =
        2 * intero(parte) * potenzaDi10(static_cast<unsigned long>(cifre)) + n;
    const mpz_class denominatore = 2 * n;
    mpz_class r;
    mpz_fdiv_q(r.get_mpz_t(), numeratore.get_mpz_t(), denominatore.get_mpz_t());
    std::string testo = r.get_str();
    const auto lunghezza = std::size_t(cifre) + 1;
    // 1 of 1000 with five digits gives r = 100, padded to 000100 and then 0.00100; trailing zeros
    // stay here.
    if (testo.size() < lunghezza) {
        testo.insert(0, lunghezza - testo.size(), '0');
    }
    if (cifre > 0) {
        testo.insert(testo.size() - std::size_t(cifre), 1, '.');
    }
    return nelLocale(QString::fromStdString(testo), locale);
}

QString testoMedia(const IstogrammaSomme& conteggi, int cifre, const QLocale& locale) {
    const Somme s = somme(conteggi);
    return s.n == 0 ? QString() : nelLocale(decimali(media(s), cifre), locale);
}

QString testoSqm(const IstogrammaSomme& conteggi, int cifre, const QLocale& locale) {
    const Somme s = somme(conteggi);
    return s.n == 0 ? QString() : nelLocale(decimali(sqm(s), cifre), locale);
}

// Counts places after the point, not significant digits: with 3, a mean of 7.01523 reads 7.015,
// where testoMedia gives 7.02.
QString testoMediaArrotondata(const IstogrammaSomme& conteggi, int decimali,
                              const QLocale& locale) {
    const Somme s = somme(conteggi);
    // The denominator is n, so without this test a histogram of no throws would divide by zero in
    // conDecimali.
    return s.n == 0 ? QString() : nelLocale(conDecimali(media(s), decimali), locale);
}

QString testoSqmArrotondato(const IstogrammaSomme& conteggi, int decimali, const QLocale& locale) {
    const Somme s = somme(conteggi);
    return s.n == 0 ? QString() : nelLocale(conDecimali(sqm(s), decimali), locale);
}

double valoreMedia(const IstogrammaSomme& conteggi) {
    const Somme s = somme(conteggi);
    return s.n == 0 ? 0.0 : decimali(media(s), 20).toDouble();
}

double valoreSqm(const IstogrammaSomme& conteggi) {
    const Somme s = somme(conteggi);
    return s.n == 0 ? 0.0 : decimali(sqm(s), 20).toDouble();
}

}  // namespace engine
