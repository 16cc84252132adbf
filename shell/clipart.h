#pragma once

#include <QImage>

namespace shell {

// The picture of two white dice tumbling, shown on the start menu and the two-dice screen.
// Drawn once, 128 x 111 pixels.
const QImage& clipArtDueDadi();

}  // namespace shell
