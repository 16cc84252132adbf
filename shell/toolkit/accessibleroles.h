// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Screen readers meet a screen as a window and a die picture as an image, not as a plain panel
// and a text label, which is what Qt would otherwise report for these two widget classes.
void installAccessibleRoles();

}  // namespace toolkit
