// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QtTest>
#include <vector>

#include "screens/common/foglio.h"
#include "tests/save_print/corsa.h"

// The words of a one-page PDF where Poppler finds them, in the page's own units, and what they
// must keep to: inside the page's margins, none over another.
namespace parole {

struct Parola {
    QString testo;
    QRectF dove;  // in tenths of a millimetre of the sheet
};

inline std::vector<Parola> paroleDelPdf(const QString& pdf) {
    const QString html = QString::fromUtf8(corsa::esegui(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression kPagina(
        QStringLiteral(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
    static const QRegularExpression kParola(QStringLiteral(
        R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    const QRegularExpressionMatch pagina = kPagina.match(html);
    if (!pagina.hasMatch()) {
        qWarning("no page in the PDF %s", qUtf8Printable(pdf));
        return {};
    }
    const double sx = common::kLarghezzaPagina / pagina.captured(1).toDouble();
    const double sy = common::kAltezzaPagina / pagina.captured(2).toDouble();
    std::vector<Parola> parole;
    for (QRegularExpressionMatchIterator i = kParola.globalMatch(html); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        parole.push_back(
            {m.captured(5),
             QRectF(QPointF(m.captured(1).toDouble() * sx, m.captured(2).toDouble() * sy),
                    QPointF(m.captured(3).toDouble() * sx, m.captured(4).toDouble() * sy))});
    }
    return parole;
}

// The page's printable part: its margins of 15 mm at the sides and top, the names' line last.
inline QRectF dentroIMargini() {
    return QRectF(QPointF(common::kIntestazione.left(), common::kIntestazione.top()),
                  QPointF(common::kIntestazione.left() + common::kIntestazione.width(),
                          common::kFirme.top() + common::kFirme.height()));
}

// Every word of the page inside its margins, and no two words drawn over one another.
inline void verificaParole(const std::vector<Parola>& parole) {
    // Poppler rounds its boxes; half a tenth of a millimetre is no text across a margin.
    constexpr double kArrotondato = 0.5;
    const QRectF margini =
        dentroIMargini().adjusted(-kArrotondato, -kArrotondato, kArrotondato, kArrotondato);
    QVERIFY(parole.size() > 50);
    const auto come = [](const Parola& p) {
        return QStringLiteral("«%1» at %2, %3 to %4, %5")
            .arg(p.testo)
            .arg(p.dove.left(), 0, 'f', 1)
            .arg(p.dove.top(), 0, 'f', 1)
            .arg(p.dove.right(), 0, 'f', 1)
            .arg(p.dove.bottom(), 0, 'f', 1);
    };
    for (std::size_t i = 0; i < parole.size(); ++i) {
        QVERIFY2(margini.contains(parole[i].dove), qPrintable(come(parole[i])));
        for (std::size_t j = i + 1; j < parole.size(); ++j) {
            const QRectF insieme = parole[i].dove.intersected(parole[j].dove);
            QVERIFY2(insieme.width() <= kArrotondato || insieme.height() <= kArrotondato,
                     qPrintable(come(parole[i]) + QStringLiteral(" over ") + come(parole[j])));
        }
    }
}

// Every word drawn whole, none cut by the edge of the room it was drawn in: Poppler reads a
// clipped word whole, but its first and its last letter then leave no ink on the picture.
inline void verificaInchiostro(const QString& pdf, const std::vector<Parola>& parole) {
    constexpr int kDpi = 150;
    const QString radice = pdf + QStringLiteral("-inchiostro");
    corsa::esegui(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, radice});
    const QImage pagina(radice + QStringLiteral(".png"));
    QVERIFY(!pagina.isNull());
    const double sx = pagina.width() / double(common::kLarghezzaPagina);
    const double sy = pagina.height() / double(common::kAltezzaPagina);
    const auto inchiostro = [&](const QRectF& parte) {
        const QRect r =
            QRectF(parte.left() * sx, parte.top() * sy, parte.width() * sx, parte.height() * sy)
                .toAlignedRect()
                .intersected(pagina.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (qGray(pagina.pixel(x, y)) < 160) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const Parola& p : parole) {
        const qsizetype n = std::max<qsizetype>(1, p.testo.size());
        const QRectF& d = p.dove;
        // The page's vertical words are read from the bottom up.
        const bool verticale = n >= 3 && d.height() > 1.5 * d.width();
        const QRectF prima = verticale
                                 ? QRectF(d.left(), d.bottom() - d.height() / double(n), d.width(),
                                          d.height() / double(n))
                                 : QRectF(d.left(), d.top(), d.width() / double(n), d.height());
        const QRectF ultima = verticale
                                  ? QRectF(d.left(), d.top(), d.width(), d.height() / double(n))
                                  : QRectF(d.right() - d.width() / double(n), d.top(),
                                           d.width() / double(n), d.height());
        QVERIFY2(inchiostro(prima) && inchiostro(ultima),
                 qPrintable(QStringLiteral("«%1» is cut, at %2, %3")
                                .arg(p.testo)
                                .arg(d.left(), 0, 'f', 0)
                                .arg(d.top(), 0, 'f', 0)));
    }
}

}  // namespace parole
