// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/layout/design.h"

class QDialog;
class QWidget;

namespace toolkit {

// What the screens write their captions in: a dialog's text is as large.
inline constexpr FontSpec kDialogFont{Family::MsSansSerif, 12};

// A dialog over `window` is read from as far away as the screen: in the screens' face and at
// their captions' size times the scale of the screen `window` is or belongs to, first opened as
// much larger as the screen's free area holds, its lists' columns wide enough for their headings.
// The same reaches every dialog it opens itself, such as its question before a file is replaced.
// Call before it is shown.
void dressLikeScreen(QDialog* dialog, const QWidget* window);

}  // namespace toolkit
