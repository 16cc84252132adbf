// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/platform/lightpalette.h"

#include <QApplication>

namespace toolkit {

// Builds a palette in which the listed colours are fixed RGB values rather than the desktop's, and
// installs it for the whole application. The constructor fills its nine roles in all colour groups
// at once, the setColor calls without a group refine single roles, and those for Disabled come
// last because a call without a group would overwrite them.
QPalette lightPalette() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor face(239, 239, 239);
    const QColor greyText(190, 190, 190);
    // The arguments are told apart by position alone: window text, button, light, dark, mid, text,
    // bright text, base, window.
    QPalette pal(black, face, white, QColor(159, 159, 159), QColor(184, 184, 184), black, white,
                 white, face);
    pal.setColor(QPalette::Midlight, QColor(202, 202, 202));
    pal.setColor(QPalette::Shadow, QColor(118, 118, 118));
    pal.setColor(QPalette::Highlight, QColor(48, 140, 198));
    pal.setColor(QPalette::HighlightedText, white);
    pal.setColor(QPalette::Link, QColor(0, 0, 255));
    pal.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    pal.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    pal.setColor(QPalette::ToolTipText, black);
    pal.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Disabled, role, greyText);
    }
    pal.setColor(QPalette::Disabled, QPalette::Base, face);
    pal.setColor(QPalette::Disabled, QPalette::Dark, greyText);
    pal.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return pal;
}

// Belongs before buildScreen, whose makeControl takes fallback fills from the palette once, as it
// makes a control.
void installLightPalette() {
    QApplication::setPalette(lightPalette());
}

}  // namespace toolkit
