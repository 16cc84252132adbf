// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFont;

namespace toolkit {

// A control that draws at its designed size times a factor, for screens shrunk to fit small
// displays.
class Scalable {
  public:
    virtual ~Scalable() = default;
    virtual void setScale(double scale) = 0;
    // The designed font at the new scale, given before setScale. A control that draws its text
    // smaller to fit keeps it as the size it starts from, sets its font itself and returns true;
    // the others leave the font to the window.
    virtual bool takeDesignedFont(const QFont& /*font*/) { return false; }
};

}  // namespace toolkit
