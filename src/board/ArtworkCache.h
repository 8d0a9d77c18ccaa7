#pragma once

#include "board/Artwork.h"
#include "rules/Texts.h"

#include <QPainter>
#include <QPixmap>
#include <functional>
#include <tuple>
#include <variant>

// The picture cache behind the artwork. A picture is known by what it shows (one key type per
// family of pictures, with the fields that make two pictures differ), its size and the screen's
// device pixel ratio.
namespace korvi::art::detail {

struct PegKey
{
    int colour;
    auto fields() const { return std::tuple(colour); }
};
struct KeyPegKey
{
    KeyPeg peg;
    auto fields() const { return std::tuple(int(peg)); }
};
struct DigitKey
{
    int index;
    auto fields() const { return std::tuple(index); }
};
struct ButtonKey
{
    ButtonRole role;
    ButtonLook look;
    Language language;
    auto fields() const { return std::tuple(int(role), int(look), int(language)); }
};
struct MenuBarKey
{
    int button;
    bool down;
    Language language;
    auto fields() const { return std::tuple(button, down, int(language)); }
};
struct MenuItemKey
{
    TextId word;
    ItemLook look;
    Language language;
    auto fields() const { return std::tuple(int(word), int(look), int(language)); }
};
struct SeparatorKey
{
    auto fields() const { return std::tuple(); }
};
struct BackgroundKey
{
    Background which;
    auto fields() const { return std::tuple(int(which)); }
};
struct PreviewKey
{
    BoardStyle style;
    auto fields() const { return std::tuple(int(style)); }
};
struct IconKey
{
    auto fields() const { return std::tuple(); }
};

using Subject = std::variant<PegKey, KeyPegKey, DigitKey, ButtonKey, MenuBarKey, MenuItemKey, SeparatorKey,
                             BackgroundKey, PreviewKey, IconKey>;

enum class Keep { Yes, No };
using Paint = std::function<void(QPainter&, const QRectF&)>;

// Paints a picture once per key at the primary screen's ratio; later requests share that pixmap.
// A picture seen only once (the splash) is painted when asked and not kept, so it does not stay
// in memory for the whole run. An empty size gives a null pixmap.
QPixmap cached(const Subject& subject, QSize size, const Paint& paint, Keep keep = Keep::Yes);

} // namespace korvi::art::detail
