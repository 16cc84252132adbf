// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/layout/fonts.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

#ifdef DUEDADI_CARRIED_FONTS
#include <QDirIterator>
#include <QFontDatabase>
#endif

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

namespace {

// The faces that stand in for each designed family, best first.
QStringList standIns(Family family) {
    switch (family) {
        // The designed sans is a narrow screen face: Liberation Sans Narrow matches its widths
        // within a few pixels a line, so captions fit their boxes as designed; plain Liberation
        // Sans is a fifth wider and would wrap or clip them.
        case Family::MsSansSerif:
            return {"Liberation Sans Narrow", "Liberation Sans", "DejaVu Sans"};
        // Liberation Serif shares its widths with the designed serif.
        case Family::TimesNewRoman:
            return {"Liberation Serif", "DejaVu Serif"};
        // Fat, rounded and bubbly, like the designed display face.
        case Family::SnapItc:
            return {"Cherry Bomb", "DejaVu Sans"};
        // A decorative serif in capitals: the designed face has no lower case either.
        case Family::Algerian:
            return {"Romande ADF Style Std", "Liberation Serif"};
    }
    return {};
}

}  // namespace

void installFontStandIns() {
    for (const Family family :
         {Family::MsSansSerif, Family::TimesNewRoman, Family::SnapItc, Family::Algerian}) {
        QFont::insertSubstitutions(familyName(family), standIns(family));
    }
#ifdef DUEDADI_CARRIED_FONTS
    // Windows and the browser have no Debian font packages: the stand-ins are carried inside.
    QDirIterator carried(QStringLiteral(":/duedadi/fonts"), QDir::Files);
    while (carried.hasNext()) {
        QFontDatabase::addApplicationFont(carried.next());
    }
#endif
    // The toolkit's default window font, which the note window prints in.
    QApplication::setFont(designFont({Family::MsSansSerif, 8.25}));
}

QFont designFont(const FontSpec& designed, double scale) {
    QFont font(familyName(designed.family));
#ifdef DUEDADI_CARRIED_FONTS
    // Windows has faces of its own under some designed names, which a substitution never
    // replaces: the stand-ins are asked for first, so every screen looks as it does on Debian.
    font.setFamilies(standIns(designed.family) << familyName(designed.family));
    // Light hinting, as fontconfig gives Debian: FreeType then keeps the faces' own advances
    // instead of rounding each letter to whole pixels, so lines are as wide as there.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    font.setPixelSize(std::max(1, int(std::lround(pixelSizeForPoints(designed.points) * scale))));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

}  // namespace toolkit
