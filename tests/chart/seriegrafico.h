// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QWidget>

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
