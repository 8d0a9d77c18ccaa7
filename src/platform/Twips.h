#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace korvi {

// Korvi's layouts are measured in twips; the screen in logical pixels (1440 twips
// per inch at 96 dpi). Qt's device pixel ratio takes care of high-dpi screens.
inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

inline QPoint twipsPoint(double left, double top) { return {twipsToPixels(left), twipsToPixels(top)}; }
inline QSize twipsSize(double width, double height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsPoint(left, top), twipsSize(width, height)};
}

} // namespace korvi
