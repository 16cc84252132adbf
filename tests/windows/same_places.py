#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays the screenshots of the Windows build beside the Debian build's, taken by the same walk of
tests/windows/real_windows.sh on displays of the same size:
    same_places.py DEBIAN_FOLDER WINDOWS_FOLDER NAME...
For each NAME.png, both must be of one size and show the same shapes in the same places: every
part of the screen that is not its background colour (a button, a box, a picture, a chart) is a
shape, and each shape of one must lie in the other within a pixel or two. The text inside them
may differ (the faces are hinted differently, and the numbers of a run are its own); small marks
on the background, a glyph or a dot, are left out. How many pixels differ at all is printed, and
a picture of where they differ is left as WINDOWS_FOLDER/difference-NAME.png for looking at.
"""
import collections
import pathlib
import re
import subprocess
import sys

# A shape is at least this many pixels: less is a glyph or a mark, not a control.
SMALLEST = 400
# How far an edge of a shape may move between the two builds, in pixels.
MOVE = 2


def magick(*arguments):
    return subprocess.run(["convert", *map(str, arguments)], check=True, capture_output=True,
                          text=True).stdout


def size(picture):
    return magick(picture, "-format", "%wx%h", "info:").strip()


def background(picture):
    """The colour that covers most of the picture."""
    counts = collections.Counter()
    for line in magick(picture, "-format", "%c", "histogram:info:-").splitlines():
        found = re.match(r"\s*(\d+):.*(#[0-9A-Fa-f]{6})", line)
        if found:
            counts[found.group(2).upper()] += int(found.group(1))
    return counts.most_common(1)[0][0]


def shapes(picture):
    """The bounding boxes (left, top, right, bottom) of the parts not of the background colour."""
    colour = background(picture)
    out = magick(picture, "-alpha", "off", "-fill", "black", "+opaque", colour, "-fill", "white",
                 "-opaque", colour, "-define", "connected-components:verbose=true",
                 "-define", "connected-components:area-threshold=%d" % SMALLEST,
                 "-connected-components", "8", "null:")
    boxes = []
    for line in out.splitlines():
        found = re.match(r"\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) \S+ (\d+) (\S+)", line)
        if found and found.group(6) in ("srgb(0,0,0)", "gray(0)", "black"):
            w, h, x, y, area = (int(found.group(i)) for i in range(1, 6))
            if area >= SMALLEST:
                boxes.append((x, y, x + w, y + h))
    return colour, sorted(boxes)


def near(a, b):
    return all(abs(p - q) <= MOVE for p, q in zip(a, b))


def describe(box):
    return "%dx%d at (%d, %d)" % (box[2] - box[0], box[3] - box[1], box[0], box[1])


def compare(debian, windows, name):
    problems = []
    d_picture, w_picture = debian / (name + ".png"), windows / (name + ".png")
    for picture in (d_picture, w_picture):
        if not picture.is_file():
            return ["no screenshot %s" % picture]
    if size(d_picture) != size(w_picture):
        return ["the sizes differ: %s on Debian, %s on Windows" % (size(d_picture), size(w_picture))]
    d_colour, d_boxes = shapes(d_picture)
    w_colour, w_boxes = shapes(w_picture)
    if d_colour != w_colour:
        problems.append("the background is %s on Debian, %s on Windows" % (d_colour, w_colour))
    for box in d_boxes:
        if not any(near(box, other) for other in w_boxes):
            problems.append("the shape %s on Debian is not in the same place on Windows" % describe(box))
    for box in w_boxes:
        if not any(near(box, other) for other in d_boxes):
            problems.append("the shape %s on Windows is not in the same place on Debian" % describe(box))
    difference = windows / ("difference-%s.png" % name)
    result = subprocess.run(["compare", "-metric", "AE", str(d_picture), str(w_picture), str(difference)],
                            capture_output=True, text=True)
    print("%s: %s, %d shapes in the same places; %s pixels differ (%s)" %
          (name, size(d_picture), len(d_boxes), result.stderr.strip(), difference.name))
    return problems


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    debian, windows = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    failed = False
    for name in sys.argv[3:]:
        for problem in compare(debian, windows, name):
            print("FAIL: %s: %s" % (name, problem))
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
