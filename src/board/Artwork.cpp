/*
 * Paints the board's pictures with QPainter and hands them out as pixmaps: pegs, key pegs, clock
 * digits, buttons, menu items, backgrounds, style previews and the icon. Each public function
 * checks its arguments, then passes cached() a role, up to three numbers, a language index, a size
 * and a lambda that paints into a transparent image; the key adds the primary screen's pixel
 * ratio. Text is sized by fitted(), which keeps the largest pixel size at which a whole set of
 * labels fits a box, so labels seen side by side match. Both caches are function-local statics
 * that grow for the whole run.
 */
#include "board/Artwork.h"

#include "board/Command.h"
#include "board/Palette.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <array>

namespace korvi::art {

namespace {

// ---------------------------------------------------------------------------------------------
// Cache

enum class Role { Peg, KeyPeg, Digit, Button, MenuBar, MenuItem, Separator, Background, Preview, Icon };

// Everything that changes a picture's pixels; unused numbers are passed as 0 so that equal
// requests make equal keys.
struct CacheKey
{
    Role role;
    int a;
    int b;
    int c;
    int language; // -1 for pictures that read the same in both languages
    QSize size;
    // Part of the key so that a different primary-screen ratio paints new pictures instead of
    // reusing the old ones.
    qreal ratio;
    bool operator==(const CacheKey&) const = default;
};

// Hashes every field that operator== compares, so equal keys always hash alike; QHash finds this
// overload by argument-dependent lookup.
size_t qHash(const CacheKey& k, size_t seed = 0)
{
    return qHashMulti(seed, int(k.role), k.a, k.b, k.c, k.language, k.size.width(), k.size.height(), k.ratio);
}

qreal screenRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, pictures are painted at ratio 1.
    return screen ? screen->devicePixelRatio() : 1.0;
}

enum class Keep { Yes, No };

// Paints a picture once per key at the primary screen's ratio; later requests share that pixmap.
// A picture seen only once (the splash) is painted when asked and not kept, so it does not stay
// in memory for the whole run. Pictures are painted into an image that the pixmap then takes
// over without a copy, and whose pixels the wood grain can reach directly.
template <typename Paint>
QPixmap cached(Role role, int a, int b, int c, int language, QSize size, Paint paint, Keep keep = Keep::Yes)
{
    // An empty size gives a null pixmap and nothing is cached.
    if (size.isEmpty())
        return {};
    static QHash<CacheKey, QPixmap> cache;
    // The ratio is read on every call, so entries made at an earlier ratio stay in the cache but
    // are no longer returned.
    const qreal ratio = screenRatio();
    const CacheKey key{role, a, b, c, language, size, ratio};
    if (const auto it = cache.constFind(key); it != cache.cend())
        return *it;

    // The image is in device pixels: a 22-pixel peg at ratio 1.5 becomes a 33 by 33 image.
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    // A failed allocation gives a null pixmap and leaves the cache unchanged, so a later call
    // tries again.
    if (image.isNull())
        return {};
    // With the ratio set on the image, paint functions work in logical pixels.
    image.setDevicePixelRatio(ratio);
    // The transparent start leaves the corners round pegs and holes do not cover see-through.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope so that it ends before the image is handed to the
        // pixmap.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (keep == Keep::Yes)
        cache.insert(key, pixmap);
    return pixmap;
}

// ---------------------------------------------------------------------------------------------
// Colours and fonts

const QColor kBoardColour = boardColour();
// These colours are read once, when the program starts; the holes, the wood, the menus, the icon
// and the blank key peg use these copies.
const QColor kDropDownColour = dropDownColour();

bool isLight(const QColor& c)
{
    // Weighted brightness against a threshold of 150: white gives 255, pure yellow 225.9 and pure
    // blue 29.1, so yellow counts as light and blue as dark.
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() > 150;
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // A straight blend of each channel and of alpha: t = 0 gives a, t = 1 gives b, and mix(colour,
    // white, 0.5) lies halfway to white.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QFont plainFont(bool bold)
{
    QFont font;
    // The families are tried in order, with the sans-serif hint as a last resort.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

QFont comicFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    return font;
}

bool fitsBox(const QFont& font, const QStringList& texts, const QSizeF& box)
{
    const QFontMetricsF metrics(font);
    // The line height may exceed the box by 2 pixels; every text must fit the box's width.
    return metrics.height() <= box.height() + 2 && std::all_of(texts.cbegin(), texts.cend(), [&](const QString& text) {
               return metrics.horizontalAdvance(text) <= box.width();
           });
}

int fittingPixelSize(QFont font, const QStringList& texts, const QSizeF& box, qreal largest)
{
    // top is the largest whole pixel size, at least 1; a limit of 5 or less returns 5, which is
    // also the smallest size ever returned.
    const int top = qMax(1, qFloor(largest));
    if (top <= 5)
        return 5;
    // Text grows almost in proportion to its pixel size, so one measurement at the largest size
    // tells where the answer lies; the walk down starts just above it instead of at the top,
    // since every size tried loads a font of its own.
    font.setPixelSize(top);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    // How far the widest text or the line height has to shrink: a 100-pixel-wide text at size 20
    // in an 80-pixel box gives 0.8.
    const qreal byWidth = widest > 0 ? box.width() / widest : 1.0;
    const qreal byHeight = metrics.height() > 0 ? (box.height() + 2) / metrics.height() : 1.0;
    const qreal scale = qMin(byWidth, byHeight);
    // A scale of 1 or more means every text already fits at the largest size.
    if (scale >= 1)
        return top;
    // The walk starts 2 pixels above the estimate, in case text does not shrink quite in
    // proportion: top 20 and scale 0.8 start at 18 and step down until a size fits, or end at 5.
    for (int px = qMin(top - 1, qCeil(top * scale) + 2); px > 5; --px) {
        font.setPixelSize(px);
        if (fitsBox(font, texts, box))
            return px;
    }
    return 5;
}

// The largest font no bigger than `largest` pixels in which every one of the texts fits the box;
// pictures that are seen side by side share one size this way. Many pictures ask the same
// question (every drop-down item, every look of a button), so each answer is kept.
QFont fitted(QFont font, const QStringList& texts, const QSizeF& box, qreal largest)
{
    // Kept for the whole run, so each question is measured only once.
    static QHash<QString, int> sizes;
    // Texts are joined with a NUL character so that the lists "ab","c" and "a","bc" make different
    // keys; the box and the largest size are part of the key too.
    const QString key = font.families().join(QLatin1Char(',')) + QLatin1Char('|') + font.toString() +
                        QLatin1Char('|') + texts.join(QChar(0)) +
                        QStringLiteral("|%1|%2|%3").arg(box.width()).arg(box.height()).arg(largest);
    auto it = sizes.constFind(key);
    if (it == sizes.cend())
        it = sizes.insert(key, fittingPixelSize(font, texts, box, largest));
    font.setPixelSize(*it);
    return font;
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              int flags = Qt::AlignCenter)
{
    // Font and pen are set on the painter each time and stay set after the call.
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// ---------------------------------------------------------------------------------------------
// Pegs

void drawMark(QPainter& p, const QPointF& centre, qreal r, PegMark mark, const QColor& ink)
{
    // The painter's state is saved and restored so the caller's pen and brush survive whichever
    // mark is drawn.
    p.save();
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    switch (mark) {
    case PegMark::None:
        break;
    case PegMark::Dot:
        p.drawEllipse(centre, r * 0.55, r * 0.55);
        break;
    case PegMark::Ring:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, r * 0.35));
        p.drawEllipse(centre, r * 0.7, r * 0.7);
        break;
    case PegMark::Bar:
        p.drawRect(QRectF(centre.x() - r, centre.y() - r * 0.25, 2 * r, r * 0.5));
        break;
    case PegMark::Cross:
        p.setPen(QPen(ink, r * 0.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + QPointF(-r * 0.8, -r * 0.8), centre + QPointF(r * 0.8, r * 0.8));
        p.drawLine(centre + QPointF(-r * 0.8, r * 0.8), centre + QPointF(r * 0.8, -r * 0.8));
        break;
    case PegMark::Triangle:
        p.drawPolygon(QPolygonF{centre + QPointF(0, -r), centre + QPointF(r * 0.95, r * 0.7),
                                centre + QPointF(-r * 0.95, r * 0.7)});
        break;
    case PegMark::Square:
        p.drawRect(QRectF(centre.x() - r * 0.68, centre.y() - r * 0.68, r * 1.36, r * 1.36));
        break;
    case PegMark::Star: {
        QPolygonF star;
        // Ten points alternate between radius r and 0.45 r, starting straight up and stepping 36
        // degrees, which gives a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            const qreal radius = (i % 2 == 0) ? r : r * 0.45;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        }
        p.drawPolygon(star);
        break;
    }
    case PegMark::Diamond:
        p.drawPolygon(QPolygonF{centre + QPointF(0, -r), centre + QPointF(r * 0.75, 0), centre + QPointF(0, r),
                                centre + QPointF(-r * 0.75, 0)});
        break;
    }
    p.restore();
}

// A shaded disc lit from the upper left, with a soft shadow under it.
void drawDisc(QPainter& p, const QRectF& disc, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same disc shifted 4% right and 6% down, drawn before the disc so the disc
    // covers all but its lower-right edge.
    p.drawEllipse(disc.translated(disc.width() * 0.04, disc.height() * 0.06));

    // The highlight is centred 36% across and 32% down the disc, so the light comes from the upper
    // left.
    QRadialGradient shade(disc.left() + disc.width() * 0.36, disc.top() + disc.height() * 0.32, disc.width() * 0.7);
    shade.setColorAt(0.0, mix(colour, Qt::white, 0.65));
    shade.setColorAt(0.3, colour);
    shade.setColorAt(0.75, colour);
    shade.setColorAt(1.0, colour.darker(150));
    p.setBrush(shade);
    // Light colours are darkened less for the outline, so it does not turn into a heavy black ring
    // round yellow or white.
    p.setPen(QPen(colour.darker(isLight(colour) ? 160 : 210), qMax(0.6, disc.width() * 0.04)));
    p.drawEllipse(disc);
    p.restore();
}

// The empty colour: a dark hole sunk into the board, its lower rim catching the light.
void drawHole(QPainter& p, const QRectF& area)
{
    // The hole is 76% of the area, inset 12% on each side.
    const QRectF hole = area.adjusted(area.width() * 0.12, area.height() * 0.12, -area.width() * 0.12,
                                      -area.height() * 0.12);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient rim(hole.topLeft(), hole.bottomRight());
    rim.setColorAt(0.0, kBoardColour.darker(160));
    rim.setColorAt(1.0, mix(kBoardColour, Qt::white, 0.55));
    p.setBrush(rim);
    // The rim is the hole grown by a pixel, shaded from dark at the top left to light at the
    // bottom right, so only a thin lit ring shows round the hole.
    p.drawEllipse(hole.adjusted(-1, -1, 1, 1));

    // The darkest part of the hole is centred 15% below its middle.
    QRadialGradient depth(hole.center().x(), hole.center().y() + hole.height() * 0.15, hole.width() * 0.6);
    depth.setColorAt(0.0, QColor(70, 40, 30));
    depth.setColorAt(0.7, QColor(45, 24, 18));
    depth.setColorAt(1.0, QColor(20, 10, 8));
    p.setBrush(depth);
    p.drawEllipse(hole);
    p.restore();
}

void drawPeg(QPainter& p, const QRectF& area, int colour)
{
    // The empty colour gives a hole instead of a peg.
    if (colour == kEmptyColour) {
        drawHole(p, area);
        return;
    }
    const QColor colourOfPeg = pegColour(colour);
    const qreal inset = area.width() * 0.05;
    // The disc is inset more on the right and bottom to leave room for the shadow: in a 22-pixel
    // area it is 22 - 1.1 - 1.76 = 19.14 pixels across.
    const QRectF disc = area.adjusted(inset, inset, -inset * 1.6, -inset * 1.6);
    drawDisc(p, disc, colourOfPeg);
    // The mark is drawn dark on light pegs and light on dark pegs, with the same threshold as
    // isLight.
    const QColor ink = isLight(colourOfPeg) ? QColor(30, 30, 30, 215) : QColor(255, 255, 255, 225);
    // The mark's size is 22% of the disc's width, so it scales with the picture.
    drawMark(p, disc.center(), disc.width() * 0.22, colourInfo(colour)->mark, ink);
}

QPixmap pegOfSize(int colour, int size)
{
    // Colours outside kEmptyColour to kColourCount give a null pixmap.
    if (colour < kEmptyColour || colour > kColourCount)
        return {};
    // Pegs carry no text, so language -1 lets both languages share one picture.
    return cached(Role::Peg, colour, 0, 0, -1, QSize(size, size),
                  [colour](QPainter& p, const QRectF& r) { drawPeg(p, r, colour); });
}

// ---------------------------------------------------------------------------------------------
// Clock digits

// Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr std::array<quint8, 11> kSegments{
    0b0111111, // 0
    0b0000110, // 1
    0b1011011, // 2
    0b1001111, // 3
    0b1100110, // 4
    0b1101101, // 5
    0b1111101, // 6
    0b0000111, // 7
    0b1111111, // 8
    0b1101111, // 9
    0b1000000, // 10: the dash
};

QPolygonF segment(QPointF from, QPointF to, qreal half)
{
    // A stretched hexagon between two points, horizontal or vertical.
    const bool horizontal = qFuzzyCompare(from.y(), to.y());
    // `along` runs down the segment's length and `across` at right angles to it, whichever way the
    // segment lies.
    const QPointF along = horizontal ? QPointF(half, 0) : QPointF(0, half);
    const QPointF across = horizontal ? QPointF(0, half) : QPointF(half, 0);
    // The ends taper to points at `from` and `to`; the other corners lie half a thickness in from
    // each end and half a thickness off the axis, so the segment is 2 * half thick.
    return QPolygonF{from, from + along - across, to - along - across, to, to - along + across, from + along + across};
}

void drawDigit(QPainter& p, const QRectF& r, int index)
{
    p.fillRect(r, Qt::black);
    // The digit is laid out on a 13 by 23 grid scaled to the rectangle; at the 13 by 23 picture
    // size one grid unit is one pixel.
    const qreal sx = r.width() / 13.0;
    const qreal sy = r.height() / 23.0;
    // Thickness and gap use the smaller of the two scales, so segments keep an even thickness if
    // the rectangle is stretched.
    const qreal half = 1.15 * qMin(sx, sy);
    const qreal gap = 0.5 * qMin(sx, sy);
    const qreal left = 2.2 * sx, right = 10.8 * sx, top = 2.2 * sy, bottom = 20.8 * sy, middle = 11.5 * sy;

    // shapes[s] is lit when bit s of the digit's entry is set, so this order must follow the a to
    // g order above.
    const std::array<QPolygonF, 7> shapes{
        segment({left + gap, top}, {right - gap, top}, half),
        segment({right, top + gap}, {right, middle - gap}, half),
        segment({right, middle + gap}, {right, bottom - gap}, half),
        segment({left + gap, bottom}, {right - gap, bottom}, half),
        segment({left, middle + gap}, {left, bottom - gap}, half),
        segment({left, top + gap}, {left, middle - gap}, half),
        segment({left + gap, middle}, {right - gap, middle}, half),
    };
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        const bool lit = kSegments[index] & (1 << s);
        // Unlit segments are drawn dim instead of skipped.
        p.setBrush(lit ? QColor(255, 36, 24) : QColor(72, 6, 4));
        p.drawPolygon(shapes[s]);
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons and menus

// A rounded face with a bevel: raised (light above, dark below) or sunken (the other way round).
void drawBevelFace(QPainter& p, const QRectF& r, const QColor& face, bool sunken, qreal radius)
{
    p.save();
    // The half-pixel inset puts the 1-pixel outline on pixel centres.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    // Raised faces go from light at the top to dark at the bottom; sunken faces the other way
    // round.
    fill.setColorAt(0.0, sunken ? face.darker(130) : mix(face, Qt::white, 0.45));
    fill.setColorAt(0.5, face);
    fill.setColorAt(1.0, sunken ? mix(face, Qt::white, 0.15) : face.darker(135));
    p.setBrush(fill);
    p.setPen(QPen(face.darker(230), 1));
    p.drawRoundedRect(body, radius, radius);

    const QRectF inner = body.adjusted(1.2, 1.2, -1.2, -1.2);
    // The upper path follows the left and top edges, the lower one the right and bottom edges, so
    // each gets its own bevel colour.
    QPainterPath upper;
    upper.moveTo(inner.bottomLeft() + QPointF(0, -radius));
    upper.lineTo(inner.topLeft() + QPointF(0, radius * 0.5));
    upper.quadTo(inner.topLeft(), inner.topLeft() + QPointF(radius * 0.5, 0));
    upper.lineTo(inner.topRight() - QPointF(radius, 0));
    QPainterPath lower;
    lower.moveTo(inner.topRight() + QPointF(0, radius));
    lower.lineTo(inner.bottomRight() - QPointF(0, radius * 0.5));
    lower.quadTo(inner.bottomRight(), inner.bottomRight() - QPointF(radius * 0.5, 0));
    lower.lineTo(inner.bottomLeft() + QPointF(radius, 0));
    const QColor light(255, 255, 255, sunken ? 60 : 150);
    const QColor dark(0, 0, 0, sunken ? 120 : 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(sunken ? dark : light, 1));
    p.drawPath(upper);
    p.setPen(QPen(sunken ? light : dark, 1));
    p.drawPath(lower);
    p.restore();
}

void drawPictureButton(QPainter& p, const QRectF& r, ButtonRole role, ButtonLook look, Language language)
{
    // The validate button is green and any other role blue.
    QColor face = role == ButtonRole::Validate ? QColor(34, 150, 60) : QColor(58, 92, 200);
    const bool pressed = look == ButtonLook::Pressed;
    // Hover lightens the face and pressing darkens it; the normal look keeps the role colour.
    if (look == ButtonLook::Hover)
        face = face.lighter(135);
    else if (pressed)
        face = face.darker(125);
    // Corner radius is a quarter of the shorter side.
    const qreal radius = qMin(r.height(), r.width()) * 0.25;
    drawBevelFace(p, r, face, pressed, radius);
    if (look == ButtonLook::Hover) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 236, 120), 1.2));
        p.drawRoundedRect(r.adjusted(1.3, 1.3, -1.3, -1.3), radius * 0.8, radius * 0.8);
    }

    const QString validate = uiText(TextId::ButtonValidate, language);
    const QString shuffle = uiText(TextId::ButtonShuffle, language);
    const QString text = role == ButtonRole::Validate ? validate : shuffle;
    // When pressed, the label shifts a pixel right and down, moving with the sunken face.
    const QRectF box = r.adjusted(3, 1, -3, -1).translated(pressed ? QPointF(1, 1) : QPointF(0, 0));
    // Fitted to both labels, so both buttons show one text size whichever label is longer, at most
    // 62% of the button's height.
    const QFont font = fitted(plainFont(true), {validate, shuffle}, box.size(), r.height() * 0.62);
    // A dark copy offset by 0.8 pixels lies under the label as its shadow.
    drawText(p, box.translated(0.8, 0.8), text, font, QColor(0, 0, 0, look == ButtonLook::Hover ? 170 : 120));
    drawText(p, box, text, font, look == ButtonLook::Hover ? QColor(255, 252, 220) : Qt::white);
}

void drawMenuBarButton(QPainter& p, const QRectF& r, int button, bool down, Language language)
{
    const QColor face = down ? QColor(232, 140, 104) : QColor(252, 214, 190);
    drawBevelFace(p, r, face, down, 3);
    QStringList texts;
    // All bar texts in the language are measured together, so the bar buttons share one text size.
    for (int b = 0; b < kMenuCount; ++b)
        texts << uiText(menuFrame(MenuId(b)).barText, language);
    const QString text = texts[button];
    const QRectF box = r.adjusted(3, 0, -3, 0).translated(down ? QPointF(1, 1) : QPointF(0, 0));
    const QFont font = fitted(comicFont(), texts, box.size(), r.height() * 0.7);
    drawText(p, box, text, font, down ? QColor(255, 255, 255) : QColor(26, 36, 128));
}

void drawMenuItem(QPainter& p, const QRectF& r, TextId word, ItemLook look, Language language)
{
    p.fillRect(r, kDropDownColour);
    QStringList texts; // every item of every drop-down, so all items share one size
    // Each command's text is measured, so every drop-down item comes out the same size.
    for (const Command& c : commands())
        texts << uiText(c.text, language);
    const QString text = uiText(word, language);
    const QRectF box = r.adjusted(6, 0, -4, 0);
    const QFont font = fitted(plainFont(false), texts, box.size(), r.height() * 0.62);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // Items are left-aligned, with 6 pixels on the left and 4 on the right.
    switch (look) {
    case ItemLook::Normal:
        drawText(p, box, text, font, QColor(20, 20, 20), flags);
        break;
    case ItemLook::Highlighted: {
        QLinearGradient band(r.topLeft(), r.bottomLeft());
        band.setColorAt(0.0, QColor(70, 70, 190));
        band.setColorAt(1.0, QColor(30, 30, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
        drawText(p, box, text, font, Qt::white, flags);
        break;
    }
    case ItemLook::Greyed:
        // Engraved: a light copy under a grey one, as disabled items usually look.
        drawText(p, box.translated(1, 1), text, font, QColor(255, 240, 240), flags);
        drawText(p, box, text, font, QColor(150, 120, 120), flags);
        break;
    }
}

void drawSeparator(QPainter& p, const QRectF& r)
{
    p.fillRect(r, kDropDownColour);
    // The line is put on a pixel centre and antialiasing turned off, so each 1-pixel line fills
    // exactly one row: dark above, light below.
    const qreal y = qFloor(r.center().y()) + 0.5;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(170, 110, 110));
    p.drawLine(QPointF(r.left() + 4, y - 1), QPointF(r.right() - 4, y - 1));
    p.setPen(QColor(255, 236, 236));
    p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

// A fixed sequence, so the texture is the same on every run and every screen.
class Grain
{
public:
    quint32 next()
    {
        // One step of a linear congruential sequence; the 8 low bits, which repeat soonest, are
        // dropped.
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // The low 16 bits of next(), scaled to the range 0 to 1 inclusive.
    qreal unit() { return (next() & 0xFFFF) / 65535.0; }

private:
    // A fixed start, and each drawWood makes a fresh Grain, so every board of one size gets the
    // same grain.
    quint32 m_state = 20240611u;
};

// One grain line: a thin wavy stroke of the given width, y = centre + amplitude * sin(phase + 2 pi
// x / period), laid over the pixels of `area` one pixel column at a time. In each column the
// stroke covers a short vertical run whose length grows with the slope, so it keeps its width
// where it bends; the run's ends are shaded by how much of their pixel they cover.
void layGrainLine(QImage& image, const QRect& area, qreal ratio, qreal centre, const QColor& colour, qreal width,
                  qreal amplitude, qreal period, qreal phase)
{
    // Pixels are written directly, which relies on the premultiplied ARGB32 format that cached()
    // always creates.
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    const qreal alpha = colour.alphaF();
    const qreal red = colour.red(), green = colour.green(), blue = colour.blue();
    // The wave is followed from column to column by turning (sin, cos) through a fixed angle:
    // no call into the maths library per pixel.
    const qreal step = 2 * M_PI / (period * ratio);
    const qreal turnSin = qSin(step), turnCos = qCos(step);
    // Starting half a step in samples the wave at the centre of each column.
    qreal sine = qSin(phase + 0.5 * step), cosine = qCos(phase + 0.5 * step);
    for (int column = area.left(); column <= area.right(); ++column) {
        const qreal y = area.top() + (centre + amplitude * sine) * ratio;
        // The slope uses the cosine of this column, before the rotation below moves it on to the
        // next.
        const qreal slope = amplitude * 2 * M_PI / period * cosine;
        // The angle-sum formulas turn (sin, cos) by one step; the new sine is held apart because
        // the cosine update still needs the old one.
        const qreal nextSine = sine * turnCos + cosine * turnSin;
        cosine = cosine * turnCos - sine * turnSin;
        sine = nextSine;
        // A stroke crossing a slope is taller than its width by sqrt(1 + slope^2): at slope 1 a
        // 1-pixel line covers about 1.41 rows.
        const qreal half = 0.5 * width * ratio * qSqrt(1 + slope * slope);
        const qreal top = y - half;
        const qreal bottom = y + half;
        const int last = qMin(area.bottom(), qFloor(bottom));
        for (int row = qMax(area.top(), qFloor(top)); row <= last; ++row) {
            // The part of the row the stroke covers: a row from 10 to 11 against a stroke from
            // 10.3 to 11.6 is covered 0.7.
            const qreal cover = qMin<qreal>(row + 1, bottom) - qMax<qreal>(row, top);
            if (cover <= 0)
                continue;
            // Source over, premultiplied.
            const qreal a = alpha * cover;
            const qreal keep = 1 - a;
            // Each row begins bytesPerLine bytes after the last, which may be more than width * 4.
            QRgb& pixel = reinterpret_cast<QRgb*>(bits + row * stride)[column];
            pixel = qRgba(qRound(red * a + qRed(pixel) * keep), qRound(green * a + qGreen(pixel) * keep),
                          qRound(blue * a + qBlue(pixel) * keep), qRound(255 * a + qAlpha(pixel) * keep));
        }
    }
}

// Faint wood grain: the board colour stays what the eye reads. The lines are laid straight into
// the picture's pixels rather than stroked as antialiased paths: for a board that is the
// difference between a few and several tens of milliseconds, once most of the start-up's first
// paint.
void drawWood(QPainter& p, const QRectF& r, const QColor& base)
{
    p.fillRect(r, base);
    // cached() always paints into an image; the raster painter has written everything so far.
    if (p.device()->devType() != QInternal::Image)
        return;
    // The device is the image cached() created; its own ratio turns the logical rectangle into
    // device pixels.
    QImage& image = *static_cast<QImage*>(p.device());
    const qreal ratio = image.devicePixelRatio();
    // The rectangle is rounded outwards to whole pixels and clipped to the image, so no write
    // leaves the buffer.
    const QRect area = QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect() & image.rect();
    Grain grain;
    // Lines lie 2.5 to 6 logical pixels apart; each line takes its values from the sequence in a
    // fixed order, so reordering these calls changes the texture.
    for (qreal y = r.top(); y < r.bottom(); y += 2.5 + grain.unit() * 3.5) {
        // About two lines in three are darker than the board, the rest lighter.
        const bool darker = grain.next() % 3 != 0;
        QColor line = darker ? base.darker(112) : mix(base, Qt::white, 0.3);
        // Alpha runs from 22 to 44 out of 255, so the grain stays faint.
        line.setAlpha(22 + int(grain.unit() * 22));
        const qreal width = 0.6 + grain.unit() * 0.9;
        const qreal amplitude = 0.6 + grain.unit() * 1.8;
        const qreal period = 60 + grain.unit() * 140;
        const qreal phase = grain.unit() * 2 * M_PI;
        // The centre is passed relative to the rectangle's top, since layGrainLine adds the area's
        // top itself.
        layGrainLine(image, area, ratio, y - r.top(), line, width, amplitude, period, phase);
    }
}

void drawFrame(QPainter& p, const QRectF& r, const QColor& base, qreal width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    // One ring per whole pixel of width, each a pixel further in.
    for (int i = 0; i < int(width); ++i) {
        const QRectF ring = r.adjusted(i, i, -i - 1, -i - 1);
        // t falls from 1 at the outer ring towards 0, so the bevel fades inwards: 1, 0.75, 0.5 and
        // 0.25 for a width of 4.
        const qreal t = 1.0 - qreal(i) / width;
        QPainterPath upper;
        upper.moveTo(ring.bottomLeft());
        upper.lineTo(ring.topLeft());
        upper.lineTo(ring.topRight());
        QPainterPath lower;
        lower.moveTo(ring.topRight());
        lower.lineTo(ring.bottomRight());
        lower.lineTo(ring.bottomLeft());
        p.setPen(mix(base, Qt::white, 0.55 * t));
        p.drawPath(upper);
        // The outer ring's lower edge is darkened most, at darker(170).
        p.setPen(base.darker(100 + int(70 * t)));
        p.drawPath(lower);
    }
    p.restore();
}

void drawPegRow(QPainter& p, const QRectF& row)
{
    // Eight pegs at a step of 1.1 sizes need 8.8 sizes of width, so the peg fits both the height
    // and the width.
    const qreal size = qMin(row.height(), row.width() / 8.8);
    const qreal step = size * 1.1;
    // The row of steps is centred on the middle, with half the gap between pegs added at the left.
    const qreal left = row.center().x() - step * 4 + (step - size) / 2;
    for (int c = 2; c <= kColourCount; ++c)
        drawPeg(p, QRectF(left + (c - 2) * step, row.center().y() - size / 2, size, size), c);
}

void drawSplash(QPainter& p, const QRectF& r)
{
    p.fillRect(r, Qt::white);
    const QRectF title(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.45);
    // The splash title is always in French.
    const QString text = uiText(TextId::BoardTitle, Language::French);
    // The title is fitted into 90% of its box, leaving a margin round the text.
    const QFont font = fitted(comicFont(), {text}, title.size() * 0.9, title.height() * 0.9);
    drawText(p, title.translated(2, 2), text, font, QColor(0, 0, 80, 60));
    drawText(p, title, text, font, QColor(0, 0, 255));
    drawPegRow(p, QRectF(r.left() + r.width() * 0.08, r.top() + r.height() * 0.62, r.width() * 0.84,
                         r.height() * 0.2));
}

void drawAbout(QPainter& p, const QRectF& r)
{
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(255, 250, 240));
    fill.setColorAt(1.0, mix(kBoardColour, Qt::white, 0.55));
    p.fillRect(r, fill);
    // The peg strip is 6% of the window's height, held between 8 and 22 pixels.
    const qreal strip = qBound(8.0, r.height() * 0.06, 22.0);
    drawPegRow(p, QRectF(r.left(), r.bottom() - strip * 1.4, r.width(), strip));
    drawFrame(p, r, kBoardColour, 2);
}

void drawBackground(QPainter& p, const QRectF& r, Background which)
{
    switch (which) {
    case Background::NormalBoard:
    case Background::CompactBoard:
        drawWood(p, r, kBoardColour);
        drawFrame(p, r, kBoardColour.darker(115), 4);
        break;
    case Background::PoolWindow:
        drawWood(p, r, kBoardColour);
        drawFrame(p, r.adjusted(3, 3, -3, -3), kBoardColour.darker(110), 2);
        break;
    case Background::ColourWindow: {
        // A pink notepad with ruled lines, one per colour.
        p.fillRect(r, QColor(255, 206, 220));
        p.setPen(QColor(226, 150, 176));
        // Ten equal bands separated by nine ruled lines.
        const qreal step = r.height() / 10.0;
        for (int i = 1; i < 10; ++i)
            p.drawLine(QPointF(r.left() + 3, r.top() + i * step), QPointF(r.right() - 3, r.top() + i * step));
        drawFrame(p, r, QColor(236, 160, 190), 2);
        break;
    }
    case Background::HighScore:
        p.fillRect(r, QColor(192, 192, 192));
        drawFrame(p, r, QColor(192, 192, 192), 2);
        break;
    case Background::Splash:
        drawSplash(p, r);
        break;
    case Background::About:
        drawAbout(p, r);
        break;
    case Background::Farewell:
        p.fillRect(r, QColor(192, 255, 255));
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Style previews and the icon

void drawMiniWindow(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The title bar is 8% of the window's height, at most 6 pixels.
    const qreal bar = qMin(6.0, r.height() * 0.08);
    p.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, bar), QColor(0, 0, 128));
}

// The board's rows of holes, tiny, so the blue square reads as a board.
void drawMiniHoles(QPainter& p, const QRectF& board, int rows)
{
    const qreal bar = qMin(6.0, board.height() * 0.08);
    // The holes fill the board from 30% in on the left to 10% in on the right, below the title
    // bar.
    const QRectF area = board.adjusted(board.width() * 0.3, bar + board.height() * 0.08, -board.width() * 0.1,
                                       -board.height() * 0.05);
    // Five holes across and `rows` down, each in its own cell.
    const qreal dx = area.width() / 5, dy = area.height() / rows;
    const qreal radius = qMax(0.6, qMin(dx, dy) * 0.28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 120));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 5; ++column)
            p.drawEllipse(QPointF(area.left() + (column + 0.5) * dx, area.top() + (row + 0.5) * dy), radius, radius);
}

void drawPreview(QPainter& p, const QRectF& r, BoardStyle style)
{
    // A little screen seen from afar: the board in blue, the colour window in pink and, for the
    // compact style, the pool window in yellow.
    p.fillRect(r, QColor(0, 128, 128));
    const QColor blue(70, 110, 235), pink(255, 150, 200), yellow(255, 230, 60);
    const qreal w = r.width(), h = r.height();
    // Style A has no pool window: a narrow pink window beside a tall board. Any other style gets
    // the three windows.
    if (style == BoardStyle::A) {
        drawMiniWindow(p, QRectF(r.left() + w * 0.14, r.top() + h * 0.12, w * 0.12, h * 0.62), pink);
        const QRectF board(r.left() + w * 0.32, r.top() + h * 0.06, w * 0.44, h * 0.88);
        drawMiniWindow(p, board, blue);
        // The holes keep off the board's lower part, which is left empty.
        drawMiniHoles(p, board.adjusted(0, 0, 0, -h * 0.22), 12);
    } else {
        drawMiniWindow(p, QRectF(r.left() + w * 0.06, r.top() + h * 0.18, w * 0.1, h * 0.5), pink);
        const QRectF board(r.left() + w * 0.2, r.top() + h * 0.06, w * 0.46, h * 0.6);
        drawMiniWindow(p, board, blue);
        drawMiniHoles(p, board, 12);
        drawMiniWindow(p, QRectF(r.left() + w * 0.7, r.top() + h * 0.18, w * 0.24, h * 0.36), yellow);
    }
}

void drawIcon(QPainter& p, const QRectF& r)
{
    const qreal radius = r.width() * 0.18;
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0.0, mix(kBoardColour, Qt::white, 0.3));
    fill.setColorAt(1.0, kBoardColour.darker(120));
    p.setBrush(fill);
    p.setPen(QPen(kBoardColour.darker(220), qMax(1.0, r.width() / 32)));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Four pegs of 40% of the width each, in a 2 by 2 block centred on the icon.
    const qreal cell = r.width() * 0.4;
    const qreal margin = (r.width() - 2 * cell) / 2;
    const int colours[] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i)
        drawPeg(p, QRectF(r.left() + margin + (i % 2) * cell, r.top() + margin + (i / 2) * cell, cell, cell),
                colours[i]);
}

int languageIndex(Language language)
{
    // The enum value itself serves as the index in picture keys.
    return int(language);
}

} // namespace

QPixmap pegPicture(int colour)
{
    // Board pegs are 22 pixels, the size the review table centres in its rows.
    return pegOfSize(colour, 22);
}

QPixmap dragPicture(int colour)
{
    return pegOfSize(colour, 32);
}

QPixmap keyPegPicture(KeyPeg peg)
{
    // The key peg's kind is the key's first number; all three kinds share the 15 by 13 size.
    return cached(Role::KeyPeg, int(peg), 0, 0, -1, QSize(15, 13), [peg](QPainter& p, const QRectF& r) {
        const QPointF centre = r.center();
        if (peg == KeyPeg::Blank) {
            // A small pin hole: smaller than a key peg, so an empty slot reads at a glance.
            p.setPen(Qt::NoPen);
            p.setBrush(mix(kBoardColour, Qt::white, 0.5));
            // A lighter circle offset down and right sits under the dark one, giving the hole a
            // lit lower rim.
            p.drawEllipse(centre + QPointF(0.4, 0.4), 2.6, 2.6);
            p.setBrush(QColor(90, 52, 40));
            p.drawEllipse(centre, 2.4, 2.4);
            return;
        }
        const QRectF disc(centre.x() - 5.5, centre.y() - 5.5, 11, 11);
        drawDisc(p, disc, peg == KeyPeg::Black ? QColor(24, 24, 24) : QColor(250, 250, 250));
    });
}

QPixmap clockDigit(int index)
{
    // Indexes 0 to 9 are digits and 10 is the dash; any other index gives a null pixmap.
    if (index < 0 || index > 10)
        return {};
    return cached(Role::Digit, index, 0, 0, -1, QSize(13, 23),
                  [index](QPainter& p, const QRectF& r) { drawDigit(p, r, index); });
}

QPixmap buttonPicture(ButtonRole role, ButtonLook look, Language language, QSize size)
{
    return cached(Role::Button, int(role), int(look), 0, languageIndex(language), size,
                  [=](QPainter& p, const QRectF& r) { drawPictureButton(p, r, role, look, language); });
}

QPixmap menuBarButton(int button, bool down, Language language)
{
    // Only buttons 0 to 2 are painted; any other number gives a null pixmap.
    if (button < 0 || button > 2)
        return {};
    return cached(Role::MenuBar, button, down ? 1 : 0, 0, languageIndex(language), QSize(85, 19),
                  [=](QPainter& p, const QRectF& r) { drawMenuBarButton(p, r, button, down, language); });
}

QPixmap menuItemPicture(int menu, int item, ItemLook look, Language language)
{
    // A menu out of range, or an item that has no command, gives a null pixmap.
    const Command* c = menu >= 0 && menu < kMenuCount ? menuCommand(MenuId(menu), item) : nullptr;
    if (!c)
        return {};
    const TextId word = c->text;
    // The key holds the command's text instead of the menu and item, so the same command in two
    // menus shares one picture.
    return cached(Role::MenuItem, int(word), 0, int(look), languageIndex(language), QSize(95, 20),
                  [=](QPainter& p, const QRectF& r) { drawMenuItem(p, r, word, look, language); });
}

QPixmap menuSeparator()
{
    return cached(Role::Separator, 0, 0, 0, -1, QSize(95, 20),
                  [](QPainter& p, const QRectF& r) { drawSeparator(p, r); });
}

QPixmap background(Background which, QSize size)
{
    // The splash is painted on request and not kept; every other background is cached by kind and
    // size.
    return cached(Role::Background, int(which), 0, 0, -1, size,
                  [which](QPainter& p, const QRectF& r) { drawBackground(p, r, which); },
                  which == Background::Splash ? Keep::No : Keep::Yes);
}

QPixmap stylePreview(BoardStyle style, QSize size)
{
    // Previews carry no text, so both languages share one picture per style and size.
    return cached(Role::Preview, int(style), 0, 0, -1, size,
                  [style](QPainter& p, const QRectF& r) { drawPreview(p, r, style); });
}

QPixmap appIcon(int size)
{
    // One icon per size; a new size paints and keeps a new picture.
    return cached(Role::Icon, 0, 0, 0, -1, QSize(size, size), [](QPainter& p, const QRectF& r) { drawIcon(p, r); });
}

} // namespace korvi::art
