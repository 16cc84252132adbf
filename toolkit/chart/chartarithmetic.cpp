// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/chartarithmetic.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

double bandHalfWidth(double p, double throws) {
    return kZ95 * std::sqrt(p * (1.0 - p) / throws);
}

bool insideBand(double p, quint64 throws, double frequency) {
    return throws > 0 && std::abs(frequency - p) <= bandHalfWidth(p, double(throws));
}

double roundStep(double span, int parts) {
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    return 10.0 * power;
}

FrequencyScale barsScale(double highest) {
    const double step = highest <= 0.2 ? 0.05 : highest <= 0.45 ? 0.1 : 0.2;
    const double top = std::min(1.0, std::ceil(highest * 1.05 / step) * step);
    return {.bottom = 0.0, .top = std::max(top, step), .step = step};
}

FrequencyScale scaleAround(double lowest, double highest) {
    const double span = std::max(highest - lowest, 0.01);
    lowest = std::max(0.0, lowest - span * 0.08);
    highest = std::min(1.0, highest + span * 0.08);
    const double step = std::clamp(roundStep(highest - lowest, 8), 0.001, 0.2);
    const double bottom = std::max(0.0, std::floor(lowest / step + 1e-9) * step);
    const double top = std::min(1.0, std::ceil(highest / step - 1e-9) * step);
    return {.bottom = bottom, .top = std::max(top, bottom + step), .step = step};
}

FrequencyScale scaleAbout(double centre, double spread) {
    const double step = roundStep(2.2 * spread, 6);
    return {.bottom = std::max(0.0, std::floor((centre - 1.1 * spread) / step) * step),
            .top = std::min(1.0, std::ceil((centre + 1.1 * spread) / step) * step),
            .step = step};
}

LinePoints linePoints(std::span<const quint64> throws, quint64 done) {
    LinePoints points;
    quint64 last = 0;
    for (std::size_t i = 0; i < throws.size(); ++i) {
        if (throws[i] > last && throws[i] <= done) {
            points.checkpoints.push_back(i);
            last = throws[i];
        }
    }
    points.endsWithDone = done > last;
    return points;
}

// Beyond a hundred thousand, every power of ten would not leave its label room to be read, nor
// every hundredth beyond a billion; minor lines between them would not fall on round numbers.
ThrowsAxis throwsAxis(quint64 end) {
    const double decades = std::log10(double(end));
    const double base = decades <= 5 ? 10.0 : decades <= 9 ? 100.0 : 1e4;
    return {.base = base, .minorTicks = base > 10.0 ? 0 : 8};
}

std::vector<double> bandThrows(quint64 end, int perDecade, std::span<const double> alsoAt) {
    const double decades = std::log10(double(end));
    std::vector<double> at;
    const int steps = std::max(1, int(std::ceil(decades * perDecade)));
    for (int s = 0; s <= steps; ++s) {
        at.push_back(std::min(double(end), std::pow(10.0, decades * s / steps)));
    }
    at.insert(at.end(), alsoAt.begin(), alsoAt.end());
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

}  // namespace toolkit
