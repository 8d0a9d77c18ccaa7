#pragma once

#include "board/BoardLayout.h"

#include <QFont>

namespace korvi {

// The windows name "Arial", "MS Sans Serif" and "Comic Sans MS"; these map them to the metric
// look-alikes that are installed, so the texts fit the boxes they were laid out for. Call once at
// start, before any window is built.
void installFontSubstitutions();

// The QFont for a label font of the board tables (point sizes as given, e.g. 14.25).
QFont labelFont(const LabelFont& font);

} // namespace korvi
