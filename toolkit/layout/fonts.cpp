// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/layout/fonts.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

#include "toolkit/layout/units.h"

namespace toolkit {

QString familyName(Family family) {
    switch (family) {
        case Family::MsSansSerif:
            return QStringLiteral("MS Sans Serif");
        case Family::TimesNewRoman:
            return QStringLiteral("Times New Roman");
        case Family::SnapItc:
            return QStringLiteral("Snap ITC");
        case Family::Algerian:
            return QStringLiteral("Algerian");
    }
    return {};
}

void installFontStandIns() {
    // The designed sans is a narrow screen face: Liberation Sans Narrow matches its widths within a
    // few pixels a line, so captions fit their boxes as designed; plain Liberation Sans is a fifth
    // wider and would wrap or clip them.
    QFont::insertSubstitutions(familyName(Family::MsSansSerif),
                               {"Liberation Sans Narrow", "Liberation Sans", "DejaVu Sans"});
    // Liberation Serif shares its widths with the designed serif.
    QFont::insertSubstitutions(familyName(Family::TimesNewRoman),
                               {"Liberation Serif", "DejaVu Serif"});
    // Fat, rounded and bubbly, like the designed display face.
    QFont::insertSubstitutions(familyName(Family::SnapItc), {"Cherry Bomb", "DejaVu Sans"});
    // A decorative serif in capitals: the designed face has no lower case either.
    QFont::insertSubstitutions(familyName(Family::Algerian),
                               {"Romande ADF Style Std", "Liberation Serif"});
    // The toolkit's default window font, which the note window prints in.
    QApplication::setFont(designFont({Family::MsSansSerif, 8.25}));
}

QFont designFont(const FontSpec& designed, double scale) {
    QFont font(familyName(designed.family));
    font.setPixelSize(std::max(1, int(std::lround(pixelSizeForPoints(designed.points) * scale))));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

}  // namespace toolkit
