// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "toolkit/chart/chartarithmetic.h"
#include "toolkit/chart/frequencychart.h"

// A chart window's plots as Qt Charts holds them, for the suites of every screen with a chart:
// what it drew is read from its series, not from what the screen meant to draw.

inline QChart* chart(QWidget* finestra, const char* vista) {
    auto* view = finestra->findChild<QChartView*>(QString::fromLatin1(vista));
    return view ? view->chart() : nullptr;
}

// The bars of every outcome but the chosen one, then the chosen one's alone.
inline QList<QBarSet*> barre(QWidget* finestra) {
    const auto serie = chart(finestra, "frequenze")->series();
    return qobject_cast<QAbstractBarSeries*>(serie.at(0))->barSets();
}

// The height of an outcome's bar, whichever set draws it.
inline double barra(QWidget* finestra, int i) {
    double h = 0.0;
    for (QBarSet* set : barre(finestra)) {
        h += set->at(i);
    }
    return h;
}

inline QLineSeries* linea(QWidget* finestra, const char* vista, int quale) {
    return qobject_cast<QLineSeries*>(chart(finestra, vista)->series().at(quale));
}

// The lower plot: the band, the probability, a line per run, the marks off the top and bottom.
inline QAreaSeries* fascia(QWidget* finestra) {
    return qobject_cast<QAreaSeries*>(chart(finestra, "legge")->series().at(0));
}

inline QLineSeries* teoria(QWidget* finestra) {
    return linea(finestra, "legge", 1);
}

// The visible lines of runs, oldest first.
inline QList<QLineSeries*> corse(QWidget* finestra) {
    QList<QLineSeries*> visibili;
    const auto serie = chart(finestra, "legge")->series();
    for (int i = 2; i < 2 + toolkit::FrequencyChart::kRuns; ++i) {
        auto* l = qobject_cast<QLineSeries*>(serie.at(i));
        if (l && l->isVisible()) {
            visibili << l;
        }
    }
    return visibili;
}

inline QWidget* vistaGrafico(QWidget* finestra) {
    return finestra->findChild<QWidget*>(QStringLiteral("grafico"));
}

inline toolkit::FrequencyChart* grafico(QWidget* finestra) {
    return toolkit::asFrequencyChart(vistaGrafico(finestra));
}

// The lower plot's vertical axis that is shown: the frequency's, or the gap's.
inline QAbstractAxis* asseVerticale(QWidget* finestra) {
    for (QAbstractAxis* asse : chart(finestra, "legge")->axes(Qt::Vertical)) {
        if (asse->isVisible()) {
            return asse;
        }
    }
    return nullptr;
}

// Whether the lines of the gap view say what the frequencies said: a point lies inside the
// band drawn under it exactly when its frequency lies inside the band of probability p. The
// band is drawn at every point of a line, so the edges are read at the point's own throws.
inline bool scartiComeFrequenze(QWidget* finestra, double p,
                                const QList<QList<QPointF>>& frequenze) {
    const QList<QLineSeries*> linee = corse(finestra);
    const QList<QPointF> sopra = fascia(finestra)->upperSeries()->points();
    const QList<QPointF> sotto = fascia(finestra)->lowerSeries()->points();
    if (linee.size() != frequenze.size()) {
        return false;
    }
    for (qsizetype l = 0; l < linee.size(); ++l) {
        const QList<QPointF> punti = linee[l]->points();
        if (punti.size() != frequenze[l].size()) {
            return false;
        }
        for (qsizetype i = 0; i < punti.size(); ++i) {
            const double k = punti[i].x();
            const auto a = std::find_if(sopra.begin(), sopra.end(),
                                        [k](const QPointF& q) { return q.x() == k; });
            const auto b = std::find_if(sotto.begin(), sotto.end(),
                                        [k](const QPointF& q) { return q.x() == k; });
            if (a == sopra.end() || b == sotto.end() || k != frequenze[l][i].x()) {
                return false;
            }
            const bool dentro = punti[i].y() >= b->y() - 1e-9 && punti[i].y() <= a->y() + 1e-9;
            if (dentro != toolkit::insideBand(p, quint64(k), frequenze[l][i].y())) {
                return false;
            }
        }
    }
    return true;
}

// A button pressed as a pupil does: a click, or Space with the focus on it.
inline void premiInterruttore(QWidget* bottone, bool perTasto) {
    if (perTasto) {
        bottone->setFocus();
        QTest::keyClick(bottone, Qt::Key_Space);
    } else {
        QTest::mouseClick(bottone, Qt::LeftButton);
    }
}
