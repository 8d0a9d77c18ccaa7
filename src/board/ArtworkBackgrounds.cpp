// Window backgrounds, the options dialog's style previews and the icon.
#include "board/Artwork.h"
#include "board/ArtworkCache.h"
#include "board/ArtworkPainting.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

namespace korvi::art {

using namespace detail;

namespace {

const QColor kBoardColour = boardColour();

// A fixed sequence, so the texture is the same on every run and every screen.
class Grain
{
public:
    quint32 next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    qreal unit() { return (next() & 0xFFFF) / 65535.0; }

private:
    quint32 m_state = 20240611u;
};

// One grain line: a thin wavy stroke of the given width, y = centre + amplitude * sin(phase + 2 pi
// x / period), laid over the pixels of `area` one pixel column at a time. In each column the
// stroke covers a short vertical run whose length grows with the slope, so it keeps its width
// where it bends; the run's ends are shaded by how much of their pixel they cover.
void layGrainLine(QImage& image, const QRect& area, qreal ratio, qreal centre, const QColor& colour,
                  qreal width, qreal amplitude, qreal period, qreal phase)
{
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    const qreal alpha = colour.alphaF();
    const qreal red = colour.red(), green = colour.green(), blue = colour.blue();
    // The wave is followed from column to column by turning (sin, cos) through a fixed angle:
    // no call into the maths library per pixel.
    const qreal step = 2 * M_PI / (period * ratio);
    const qreal turnSin = qSin(step), turnCos = qCos(step);
    qreal sine = qSin(phase + 0.5 * step), cosine = qCos(phase + 0.5 * step);
    for (int column = area.left(); column <= area.right(); ++column) {
        const qreal y = area.top() + (centre + amplitude * sine) * ratio;
        const qreal slope = amplitude * 2 * M_PI / period * cosine;
        const qreal nextSine = sine * turnCos + cosine * turnSin;
        cosine = cosine * turnCos - sine * turnSin;
        sine = nextSine;
        const qreal half = 0.5 * width * ratio * qSqrt(1 + slope * slope);
        const qreal top = y - half;
        const qreal bottom = y + half;
        const int last = qMin(area.bottom(), qFloor(bottom));
        for (int row = qMax(area.top(), qFloor(top)); row <= last; ++row) {
            const qreal cover = qMin<qreal>(row + 1, bottom) - qMax<qreal>(row, top);
            if (cover <= 0) continue;
            // Source over, premultiplied.
            const qreal a = alpha * cover;
            const qreal keep = 1 - a;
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
    if (p.device()->devType() != QInternal::Image) return;
    QImage& image = *static_cast<QImage*>(p.device());
    const qreal ratio = image.devicePixelRatio();
    const QRect area = QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect() & image.rect();
    Grain grain;
    for (qreal y = r.top(); y < r.bottom(); y += 2.5 + grain.unit() * 3.5) {
        const bool darker = grain.next() % 3 != 0;
        QColor line = darker ? base.darker(112) : mix(base, Qt::white, 0.3);
        line.setAlpha(22 + int(grain.unit() * 22));
        const qreal width = 0.6 + grain.unit() * 0.9;
        const qreal amplitude = 0.6 + grain.unit() * 1.8;
        const qreal period = 60 + grain.unit() * 140;
        const qreal phase = grain.unit() * 2 * M_PI;
        layGrainLine(image, area, ratio, y - r.top(), line, width, amplitude, period, phase);
    }
}

void drawFrame(QPainter& p, const QRectF& r, const QColor& base, qreal width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < int(width); ++i) {
        const QRectF ring = r.adjusted(i, i, -i - 1, -i - 1);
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
        p.setPen(base.darker(100 + int(70 * t)));
        p.drawPath(lower);
    }
    p.restore();
}

void drawPegRow(QPainter& p, const QRectF& row)
{
    const qreal size = qMin(row.height(), row.width() / 8.8);
    const qreal step = size * 1.1;
    const qreal left = row.center().x() - step * 4 + (step - size) / 2;
    for (int c = 2; c <= kColourCount; ++c)
        drawPeg(p, QRectF(left + (c - 2) * step, row.center().y() - size / 2, size, size), c);
}

void drawSplash(QPainter& p, const QRectF& r)
{
    p.fillRect(r, Qt::white);
    const QRectF title(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.45);
    const QString text = uiText(TextId::BoardTitle, Language::French);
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

void drawMiniWindow(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const qreal bar = qMin(6.0, r.height() * 0.08);
    p.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, bar), QColor(0, 0, 128));
}

// The board's rows of holes, tiny, so the blue square reads as a board.
void drawMiniHoles(QPainter& p, const QRectF& board, int rows)
{
    const qreal bar = qMin(6.0, board.height() * 0.08);
    const QRectF area = board.adjusted(board.width() * 0.3, bar + board.height() * 0.08, -board.width() * 0.1,
                                       -board.height() * 0.05);
    const qreal dx = area.width() / 5, dy = area.height() / rows;
    const qreal radius = qMax(0.6, qMin(dx, dy) * 0.28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 120));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 5; ++column)
            p.drawEllipse(QPointF(area.left() + (column + 0.5) * dx, area.top() + (row + 0.5) * dy), radius,
                          radius);
}

void drawPreview(QPainter& p, const QRectF& r, BoardStyle style)
{
    // A little screen seen from afar: the board in blue, the colour window in pink and, for the
    // compact style, the pool window in yellow.
    p.fillRect(r, QColor(0, 128, 128));
    const QColor blue(70, 110, 235), pink(255, 150, 200), yellow(255, 230, 60);
    const qreal w = r.width(), h = r.height();
    if (style == BoardStyle::A) {
        drawMiniWindow(p, QRectF(r.left() + w * 0.14, r.top() + h * 0.12, w * 0.12, h * 0.62), pink);
        const QRectF board(r.left() + w * 0.32, r.top() + h * 0.06, w * 0.44, h * 0.88);
        drawMiniWindow(p, board, blue);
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
    const qreal cell = r.width() * 0.4;
    const qreal margin = (r.width() - 2 * cell) / 2;
    const int colours[] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i)
        drawPeg(p, QRectF(r.left() + margin + (i % 2) * cell, r.top() + margin + (i / 2) * cell, cell, cell),
                colours[i]);
}
} // namespace

QPixmap background(Background which, QSize size)
{
    return cached(
        BackgroundKey{which}, size, [which](QPainter& p, const QRectF& r) { drawBackground(p, r, which); },
        which == Background::Splash ? Keep::No : Keep::Yes);
}

QPixmap stylePreview(BoardStyle style, QSize size)
{
    return cached(PreviewKey{style}, size,
                  [style](QPainter& p, const QRectF& r) { drawPreview(p, r, style); });
}

QPixmap appIcon(int size)
{
    return cached(IconKey{}, QSize(size, size), [](QPainter& p, const QRectF& r) { drawIcon(p, r); });
}

} // namespace korvi::art
