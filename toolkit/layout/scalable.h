// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// A control that draws at its designed size times a factor, for screens shrunk to fit small
// displays.
class Scalable {
  public:
    virtual ~Scalable() = default;
    virtual void setScale(double scale) = 0;
};

}  // namespace toolkit
