#pragma once

#include "board/Palette.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QStringList>

// Painting helpers the picture families share: colour arithmetic, the fitted fonts, the pegs
// that backgrounds and the icon show too, and the bevelled frames.
namespace korvi::art::detail {

inline bool isLight(const QColor& c)
{
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() > 150;
}

inline QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Texts (ArtworkText.cpp)
QFont plainFont(bool bold);
QFont comicFont();
// The largest font no bigger than `largest` pixels in which every one of the texts fits the box.
QFont fitted(QFont font, const QStringList& texts, const QSizeF& box, qreal largest);
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              int flags = Qt::AlignCenter);

// Pegs (ArtworkPegs.cpp)
void drawDisc(QPainter& p, const QRectF& disc, const QColor& colour);
void drawPeg(QPainter& p, const QRectF& area, int colour);

} // namespace korvi::art::detail
