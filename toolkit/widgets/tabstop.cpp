// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/tabstop.h"

#include "toolkit/widgets/picturegroup.h"

namespace toolkit {

// Qt orders only widgets that take the focus, and a grid lets only its current group take it: the
// groups are chained while each can, then given back the policies they had.
void placeGridInTabOrder(PictureGrid* grid, QWidget* before, QWidget* after) {
    std::vector<Qt::FocusPolicy> policies;
    for (PictureGroup* g : grid->groups()) {
        policies.push_back(g->focusPolicy());
        g->setFocusPolicy(Qt::TabFocus);
    }
    QWidget* previous = before;
    for (PictureGroup* g : grid->groups()) {
        QWidget::setTabOrder(previous, g);
        previous = g;
    }
    QWidget::setTabOrder(previous, after);
    for (std::size_t i = 0; i < policies.size(); ++i) {
        grid->groups()[i]->setFocusPolicy(policies[i]);
    }
}

}  // namespace toolkit
