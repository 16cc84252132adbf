// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <algorithm>

namespace toolkit {

// The part of `all` from `start` to `end` as a screen reader asks for it: -1 for the end, and
// offsets beyond the text held to it.
inline QString textBetween(const QString& all, int start, int end) {
    const int size = int(all.size());
    start = std::clamp(start, 0, size);
    end = end < 0 ? size : std::clamp(end, start, size);
    return all.mid(start, end - start);
}

// Where line `line` of `text` starts, its lines parted by '\n'; past the last, 0.
inline int lineStart(const QString& text, int line) {
    int offset = 0;
    for (int i = 0; i < line && offset >= 0; ++i) {
        offset = int(text.indexOf(QLatin1Char('\n'), offset));
        offset = offset < 0 ? -1 : offset + 1;
    }
    return std::max(0, offset);
}

}  // namespace toolkit
