// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/common/staticscreen.h"

namespace catalogue {

// "Casi favorevoli": one button for each sum from 2 to 12.
extern const common::StaticScreenDesign kForm5;

}  // namespace catalogue
