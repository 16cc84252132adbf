// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPalette>
#include <QtTest>

#include "host/screenid.h"
#include "screens/menu/form17.h"
#include "screens/simulation/form1design.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

// A dark desktop scheme: light text on dark grey, as a dark platform theme hands it to Qt.
inline QPalette darkDesktopPalette() {
    const QColor text(230, 230, 230);
    const QColor greyed(120, 120, 120);
    QPalette pal(text, QColor(60, 60, 60), QColor(90, 90, 90), QColor(20, 20, 20),
                 QColor(40, 40, 40), text, Qt::white, QColor(30, 30, 30), QColor(45, 45, 45));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Disabled, role, greyed);
    }
    return pal;
}

// Puts into a screen what a lesson would: the note printed, a run of 50 throws.
inline void fillAsInALesson(host::ScreenId id, toolkit::ScreenWindow* window) {
    if (id == host::ScreenId::Form17) {
        menu::stampaNota(window);
    }
    if (id == host::ScreenId::Form1) {
        auto* n = toolkit::control<QLineEdit>(window, simulation::design::kNome("n"));
        n->setFocus();
        QTest::keyClicks(n, "50");
        QTest::mouseClick(
            toolkit::control<QAbstractButton>(window, simulation::design::kNome("Command1")),
            Qt::LeftButton);
    }
}
