#pragma once

#include "rules/BoardModel.h"
#include "rules/LiveSettings.h"

#include <QSizeF>

namespace korvi {

// Only a screen more than 1000 pixels wide and more than 700 high honours the saved style;
// any smaller screen gets the compact board.
inline BoardKind chooseBoard(QSizeF screenPixels, BoardStyle style)
{
    if (screenPixels.height() > 700 && screenPixels.width() > 1000)
        return style == BoardStyle::A ? BoardKind::Normal : BoardKind::Compact;
    return BoardKind::Compact;
}

} // namespace korvi
