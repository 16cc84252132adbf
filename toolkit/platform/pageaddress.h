// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

namespace toolkit {

// Whether the address of the page the program runs in names this parameter ("?adatta"): in the
// page the address is the only command line there is. Always false outside a page.
bool pageAddressAsks(const QString& parameter);

}  // namespace toolkit
