// Pegs, key pegs and the clock's digits.
#include "board/Artwork.h"
#include "board/ArtworkCache.h"
#include "board/ArtworkPainting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <array>

namespace korvi::art {

using namespace detail;

namespace {

// Copied once when this file's statics are set up; the hole rim and the blank key-peg picture are
// shaded from it.
const QColor kBoardColour = boardColour();

// Every mark is scaled by r, which drawPeg sets to 0.22 of the disc width; save and restore hand
// the caller's brush and pen back unchanged, and PegMark::None draws nothing.
void drawMark(QPainter& p, const QPointF& centre, qreal r, PegMark mark, const QColor& ink)
{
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
        // Ten points, 36 degrees apart starting straight up at -90 degrees, alternate between
        // radius r and 0.45r: i=0 is the top tip and i=1 an inner corner at -54 degrees.
        for (int i = 0; i < 10; ++i) {
            const qreal radius = (i % 2 == 0) ? r : r * 0.45;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        }
        p.drawPolygon(star);
        break;
    }
    case PegMark::Diamond:
        p.drawPolygon(QPolygonF{centre + QPointF(0, -r), centre + QPointF(r * 0.75, 0),
                                centre + QPointF(0, r), centre + QPointF(-r * 0.75, 0)});
        break;
    }
    p.restore();
}

// The empty colour: a dark hole sunk into the board, its lower rim catching the light.
void drawHole(QPainter& p, const QRectF& area)
{
    // A 12% inset on each side: a 22-pixel area gives a hole 16.72 pixels wide.
    const QRectF hole =
        area.adjusted(area.width() * 0.12, area.height() * 0.12, -area.width() * 0.12, -area.height() * 0.12);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient rim(hole.topLeft(), hole.bottomRight());
    rim.setColorAt(0.0, kBoardColour.darker(160));
    rim.setColorAt(1.0, mix(kBoardColour, Qt::white, 0.55));
    p.setBrush(rim);
    // The rim ellipse is one unit larger all round, so after the depth is drawn over it only a
    // thin band of the rim gradient stays visible.
    p.drawEllipse(hole.adjusted(-1, -1, 1, 1));

    // The lighter centre of the depth gradient is set 15% of the hole's height below its middle,
    // darkening towards the edge.
    QRadialGradient depth(hole.center().x(), hole.center().y() + hole.height() * 0.15, hole.width() * 0.6);
    depth.setColorAt(0.0, QColor(70, 40, 30));
    depth.setColorAt(0.7, QColor(45, 24, 18));
    depth.setColorAt(1.0, QColor(20, 10, 8));
    p.setBrush(depth);
    p.drawEllipse(hole);
    p.restore();
}

} // namespace

namespace detail {

// A shaded disc lit from the upper left, with a soft shadow under it.
void drawDisc(QPainter& p, const QRectF& disc, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is offset 4% right and 6% down and drawn first, so the disc covers all but a
    // crescent of it.
    p.drawEllipse(disc.translated(disc.width() * 0.04, disc.height() * 0.06));

    // The highlight sits at 36%/32% of the disc with a radius of 0.7 of its width: white-tinted at
    // the centre, the plain colour from 0.3 to 0.75, and darkened at the edge.
    QRadialGradient shade(disc.left() + disc.width() * 0.36, disc.top() + disc.height() * 0.32,
                          disc.width() * 0.7);
    shade.setColorAt(0.0, mix(colour, Qt::white, 0.65));
    shade.setColorAt(0.3, colour);
    shade.setColorAt(0.75, colour);
    shade.setColorAt(1.0, colour.darker(150));
    p.setBrush(shade);
    // Light colours get a milder outline (darker 160 against 210); the pen width is at least 0.6,
    // so tiny discs keep a visible edge.
    p.setPen(QPen(colour.darker(isLight(colour) ? 160 : 210), qMax(0.6, disc.width() * 0.04)));
    p.drawEllipse(disc);
    p.restore();
}

void drawPeg(QPainter& p, const QRectF& area, int colour)
{
    // The empty colour is a hole with no disc and no mark.
    if (colour == kEmptyColour) {
        drawHole(p, area);
        return;
    }
    const QColor colourOfPeg = pegColour(colour);
    const qreal inset = area.width() * 0.05;
    // The inset is 5% at top-left and 8% at bottom-right, leaving room for drawDisc's shadow
    // offset; a 22-pixel area gives a disc 19.14 wide.
    const QRectF disc = area.adjusted(inset, inset, -inset * 1.6, -inset * 1.6);
    drawDisc(p, disc, colourOfPeg);
    // Dark ink on light pegs and white ink on dark ones, decided by isLight.
    const QColor ink = isLight(colourOfPeg) ? QColor(30, 30, 30, 215) : QColor(255, 255, 255, 225);
    drawMark(p, disc.center(), disc.width() * 0.22, colourInfo(colour)->mark, ink);
}

} // namespace detail

namespace {

QPixmap pegOfSize(int colour, int size)
{
    // Accepts kEmptyColour through kColourCount inclusive; any other value returns a null pixmap
    // before the cache is touched.
    if (colour < kEmptyColour || colour > kColourCount) return {};
    return cached(PegKey{colour}, QSize(size, size),
                  [colour](QPainter& p, const QRectF& r) { drawPeg(p, r, colour); });
}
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

// half is half the bar thickness; from and to are the pointed tips, and equal y values decide
// horizontal, otherwise the bar is vertical.
QPolygonF segment(QPointF from, QPointF to, qreal half)
{
    // A stretched hexagon between two points, horizontal or vertical.
    const bool horizontal = qFuzzyCompare(from.y(), to.y());
    const QPointF along = horizontal ? QPointF(half, 0) : QPointF(0, half);
    const QPointF across = horizontal ? QPointF(0, half) : QPointF(half, 0);
    return QPolygonF{from, from + along - across, to - along - across,
                     to,   to - along + across,   from + along + across};
}

void drawDigit(QPainter& p, const QRectF& r, int index)
{
    p.fillRect(r, Qt::black);
    // The digit is laid out on a 13 by 23 grid, the same as clockDigit's pixmap size, so there sx
    // = sy = 1, half is 1.15 and gap is 0.5.
    const qreal sx = r.width() / 13.0;
    const qreal sy = r.height() / 23.0;
    const qreal half = 1.15 * qMin(sx, sy);
    const qreal gap = 0.5 * qMin(sx, sy);
    const qreal left = 2.2 * sx, right = 10.8 * sx, top = 2.2 * sy, bottom = 20.8 * sy, middle = 11.5 * sy;

    // shapes follow segment order a..g, so bit s of a kSegments entry lights shapes[s].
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
        // index is not range-checked here; clockDigit keeps it within 0..10, the size of
        // kSegments.
        const bool lit = kSegments[index] & (1 << s);
        // Unlit segments are still painted in dim red, so all seven segments always show.
        p.setBrush(lit ? QColor(255, 36, 24) : QColor(72, 6, 4));
        p.drawPolygon(shapes[s]);
    }
}
} // namespace

// The 22-pixel board peg and the 32-pixel drag peg share PegKey{colour} but are separate cache
// entries, because size is part of the key.
QPixmap pegPicture(int colour)
{
    return pegOfSize(colour, 22);
}

QPixmap dragPicture(int colour)
{
    return pegOfSize(colour, 32);
}

QPixmap keyPegPicture(KeyPeg peg)
{
    return cached(KeyPegKey{peg}, QSize(15, 13), [peg](QPainter& p, const QRectF& r) {
        const QPointF centre = r.center();
        // The blank slot is a light disc offset by 0.4 with a darker, slightly smaller one on top,
        // so a light edge shows to the lower right.
        if (peg == KeyPeg::Blank) {
            // A small pin hole: smaller than a key peg, so an empty slot reads at a glance.
            p.setPen(Qt::NoPen);
            p.setBrush(mix(kBoardColour, Qt::white, 0.5));
            p.drawEllipse(centre + QPointF(0.4, 0.4), 2.6, 2.6);
            p.setBrush(QColor(90, 52, 40));
            p.drawEllipse(centre, 2.4, 2.4);
            return;
        }
        // An 11-pixel disc centred in the 15 by 13 picture.
        const QRectF disc(centre.x() - 5.5, centre.y() - 5.5, 11, 11);
        drawDisc(p, disc, peg == KeyPeg::Black ? QColor(24, 24, 24) : QColor(250, 250, 250));
    });
}

QPixmap clockDigit(int index)
{
    // 0..9 are the digits and 10 is the dash; anything else gives a null pixmap.
    if (index < 0 || index > 10) return {};
    return cached(DigitKey{index}, QSize(13, 23),
                  [index](QPainter& p, const QRectF& r) { drawDigit(p, r, index); });
}

} // namespace korvi::art
