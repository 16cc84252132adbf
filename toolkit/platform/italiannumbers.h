// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Numbers are read and written the Italian way, a decimal comma and "." between thousands,
// whatever language the system is set to: every caption and theoretical value on the screens is
// written so, and a lab PC set to English must not read "1.000" as one throw.
void useItalianNumbers();

}  // namespace toolkit
