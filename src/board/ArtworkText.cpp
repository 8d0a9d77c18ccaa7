// Pictures made of words: the picture buttons, the menu-bar buttons and the drop-down items,
// and the fonts fitted to their boxes.
#include "board/Artwork.h"
#include "board/ArtworkCache.h"
#include "board/ArtworkPainting.h"
#include "board/Command.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace korvi::art {

using namespace detail;

namespace {

// Copied once at static setup; menu items and the separator fill with it, so their backgrounds
// match.
const QColor kDropDownColour = dropDownColour();

// The line height may exceed the box by up to 2 pixels, and every text's advance must fit the
// width.
bool fitsBox(const QFont& font, const QStringList& texts, const QSizeF& box)
{
    const QFontMetricsF metrics(font);
    return metrics.height() <= box.height() + 2 &&
           std::all_of(texts.cbegin(), texts.cend(),
                       [&](const QString& text) { return metrics.horizontalAdvance(text) <= box.width(); });
}

// Worked case: largest 12.4 gives top 12. If the widest text is 100 wide at 12 px in an 80-wide
// box, scale is 0.8. The walk then starts at min(11, ceil(9.6)+2) = 11 and goes down until fitsBox
// holds.
int fittingPixelSize(QFont font, const QStringList& texts, const QSizeF& box, qreal largest)
{
    const int top = qMax(1, qFloor(largest));
    // A limit of 5 or less returns 5 without measuring; 5 is also the answer when no larger size
    // fits.
    if (top <= 5) return 5;
    // Text grows almost in proportion to its pixel size, so one measurement at the largest size
    // tells where the answer lies; the walk down starts just above it instead of at the top,
    // since every size tried loads a font of its own.
    font.setPixelSize(top);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    // With no texts, or only empty ones, widest stays 0 and width sets no limit.
    const qreal byWidth = widest > 0 ? box.width() / widest : 1.0;
    const qreal byHeight = metrics.height() > 0 ? (box.height() + 2) / metrics.height() : 1.0;
    const qreal scale = qMin(byWidth, byHeight);
    // A scale of 1 or more means the top size already passes the same width and height test as
    // fitsBox.
    if (scale >= 1) return top;
    // The +2 leaves margin because text does not grow exactly in proportion; the start is capped
    // at top - 1, since top has already failed.
    for (int px = qMin(top - 1, qCeil(top * scale) + 2); px > 5; --px) {
        font.setPixelSize(px);
        if (fitsBox(font, texts, box)) return px;
    }
    return 5;
}

// A rounded face with a bevel: raised (light above, dark below) or sunken (the other way round).
void drawBevelFace(QPainter& p, const QRectF& r, const QColor& face, bool sunken, qreal radius)
{
    p.save();
    // The half-pixel inset puts the 1-pixel outline on pixel centres.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    // Raised faces are lighter above and darker below; sunken faces reverse this.
    fill.setColorAt(0.0, sunken ? face.darker(130) : mix(face, Qt::white, 0.45));
    fill.setColorAt(0.5, face);
    fill.setColorAt(1.0, sunken ? mix(face, Qt::white, 0.15) : face.darker(135));
    p.setBrush(fill);
    p.setPen(QPen(face.darker(230), 1));
    p.drawRoundedRect(body, radius, radius);

    // Two open strokes run inside the outline: upper goes up the left side and across the top,
    // lower goes down the right side and across the bottom. sunken swaps which one is light.
    const QRectF inner = body.adjusted(1.2, 1.2, -1.2, -1.2);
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
    // Validate is green and any other role blue; hover lightens the face and pressed uses
    // darker(125).
    QColor face = role == ButtonRole::Validate ? QColor(34, 150, 60) : QColor(58, 92, 200);
    const bool pressed = look == ButtonLook::Pressed;
    if (look == ButtonLook::Hover)
        face = face.lighter(135);
    else if (pressed)
        face = face.darker(125);
    // The corner radius is a quarter of the shorter side, so an 80 by 24 button gets 6.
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
    const QRectF box = r.adjusted(3, 1, -3, -1).translated(pressed ? QPointF(1, 1) : QPointF(0, 0));
    // Both labels are fitted together, so a Validate and a Shuffle button of the same size get one
    // font size in every look; pressing only shifts the box by a pixel.
    const QFont font = fitted(plainFont(true), {validate, shuffle}, box.size(), r.height() * 0.62);
    // A translucent copy 0.8 px down-right goes first as a shadow, stronger when hovered.
    drawText(p, box.translated(0.8, 0.8), text, font, QColor(0, 0, 0, look == ButtonLook::Hover ? 170 : 120));
    drawText(p, box, text, font, look == ButtonLook::Hover ? QColor(255, 252, 220) : Qt::white);
}

void drawMenuBarButton(QPainter& p, const QRectF& r, int button, bool down, Language language)
{
    const QColor face = down ? QColor(232, 140, 104) : QColor(252, 214, 190);
    drawBevelFace(p, r, face, down, 3);
    QStringList texts;
    for (int b = 0; b < kMenuCount; ++b)
        texts << uiText(menuFrame(MenuId(b)).barText, language);
    // button indexes the kMenuCount bar texts; menuBarButton admits only 0..2.
    const QString text = texts[button];
    const QRectF box = r.adjusted(3, 0, -3, 0).translated(down ? QPointF(1, 1) : QPointF(0, 0));
    // All bar labels are fitted together, so every bar button shares one size.
    const QFont font = fitted(comicFont(), texts, box.size(), r.height() * 0.7);
    drawText(p, box, text, font, down ? QColor(255, 255, 255) : QColor(26, 36, 128));
}

void drawMenuItem(QPainter& p, const QRectF& r, TextId word, ItemLook look, Language language)
{
    p.fillRect(r, kDropDownColour);
    QStringList texts; // every item of every drop-down, so all items share one size
    for (const Command& c : commands())
        texts << uiText(c.text, language);
    const QString text = uiText(word, language);
    const QRectF box = r.adjusted(6, 0, -4, 0);
    // The fit covers every command's text, not only this menu's, so all drop-downs share one size.
    const QFont font = fitted(plainFont(false), texts, box.size(), r.height() * 0.62);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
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
    // floor + 0.5 puts the line on pixel centres, and antialiasing is off for crisp one-pixel
    // lines; the dark line above the light one reads as a groove.
    const qreal y = qFloor(r.center().y()) + 0.5;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(170, 110, 110));
    p.drawLine(QPointF(r.left() + 4, y - 1), QPointF(r.right() - 4, y - 1));
    p.setPen(QColor(255, 236, 236));
    p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}
} // namespace

namespace detail {

QFont plainFont(bool bold)
{
    QFont font;
    // Families are tried in order; the style hint picks some sans serif when none of them is
    // installed.
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

QFont comicFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    return font;
}

// The largest font no bigger than `largest` pixels in which every one of the texts fits the box;
// pictures that are seen side by side share one size this way. Many pictures ask the same
// question (every drop-down item, every look of a button), so each answer is kept.
QFont fitted(QFont font, const QStringList& texts, const QSizeF& box, qreal largest)
{
    // One static table for the whole run; entries are only ever added.
    static QHash<QString, int> sizes;
    // The key joins the families, the font description, the texts separated by NUL (so "ab","c"
    // differs from "a","bc"), the box size and the limit.
    const QString key = font.families().join(QLatin1Char(',')) + QLatin1Char('|') + font.toString() +
                        QLatin1Char('|') + texts.join(QChar(0)) +
                        QStringLiteral("|%1|%2|%3").arg(box.width()).arg(box.height()).arg(largest);
    auto it = sizes.constFind(key);
    // The fitting search runs only on the first request for a key.
    if (it == sizes.cend()) it = sizes.insert(key, fittingPixelSize(font, texts, box, largest));
    // Only the returned copy gets the pixel size; the caller's font object is untouched.
    font.setPixelSize(*it);
    return font;
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              int flags)
{
    // Leaves this font and pen set on the painter for later drawing.
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
}
} // namespace detail

QPixmap buttonPicture(ButtonRole role, ButtonLook look, Language language, QSize size)
{
    // The caller chooses the size, and each size is cached apart.
    return cached(ButtonKey{role, look, language}, size,
                  [=](QPainter& p, const QRectF& r) { drawPictureButton(p, r, role, look, language); });
}

QPixmap menuBarButton(int button, bool down, Language language)
{
    // Only bar buttons 0..2 are accepted, always at 85 by 19.
    if (button < 0 || button > 2) return {};
    return cached(MenuBarKey{button, down, language}, QSize(85, 19),
                  [=](QPainter& p, const QRectF& r) { drawMenuBarButton(p, r, button, down, language); });
}

QPixmap menuItemPicture(int menu, int item, ItemLook look, Language language)
{
    // The menu range is checked before menuCommand; an item with no command gives a null pixmap.
    const Command* c = menu >= 0 && menu < kMenuCount ? menuCommand(MenuId(menu), item) : nullptr;
    if (!c) return {};
    const TextId word = c->text;
    // The key holds the command's text rather than menu and item, so equal texts in different
    // menus share one picture.
    return cached(MenuItemKey{word, look, language}, QSize(95, 20),
                  [=](QPainter& p, const QRectF& r) { drawMenuItem(p, r, word, look, language); });
}

QPixmap menuSeparator()
{
    // One separator picture serves every drop-down.
    return cached(SeparatorKey{}, QSize(95, 20), [](QPainter& p, const QRectF& r) { drawSeparator(p, r); });
}

} // namespace korvi::art
