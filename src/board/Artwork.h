#pragma once

#include "rules/LiveSettings.h"
#include "rules/Peg.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace korvi::art {

// Every picture Korvi shows is painted here, once per (role, size, language, device pixel
// ratio), and cached; only the splash, seen once, is painted without being kept. Sizes are logical pixels; pictures are painted at the device pixel ratio
// of the primary screen so they stay sharp on high-dpi screens.

QPixmap pegPicture(int colour);    // 22 x 22; colour 1 is the empty hole; 0 gives a null pixmap
QPixmap dragPicture(int colour);   // 32 x 32, what the pointer shows while a peg is dragged
QPixmap keyPegPicture(KeyPeg peg); // 15 x 13; black, white, blank (an empty key hole)
QPixmap clockDigit(int index);     // 13 x 23; 0..9, 10 is the dash

enum class ButtonRole { Validate, Shuffle };
enum class ButtonLook { Normal, Hover, Pressed };
QPixmap buttonPicture(ButtonRole role, ButtonLook look, Language language, QSize size);

// Menu-bar buttons: 0 game, 1 options, 2 help; 85 x 19.
QPixmap menuBarButton(int button, bool down, Language language);

// Drop-down items: menu 0 game (3 items), 1 options (4), 2 help (2); 95 x 20.
enum class ItemLook { Normal, Highlighted, Greyed };
QPixmap menuItemPicture(int menu, int item, ItemLook look, Language language);
QPixmap menuSeparator(); // 95 x 20

enum class Background { NormalBoard, CompactBoard, PoolWindow, ColourWindow, HighScore, Splash, About, Farewell };
QPixmap background(Background which, QSize size);

// Previews of the two board styles for the options dialog: a blue board, a pink colour window
// and, for style B, a yellow pool window.
QPixmap stylePreview(BoardStyle style, QSize size);

// The window icon.
QPixmap appIcon(int size);

} // namespace korvi::art
