// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Screen readers meet the toolkit's widgets as what they show, not as the plain panels and labels
// Qt would otherwise report: a screen as a window, a die picture as an image, pairs of pictures
// as groups or table cells, boxes and the drawing surface as text, an announcement as a
// notification.
void installAccessibleRoles();

}  // namespace toolkit
