/*
 * Draws the review's chart of the rows still possible after each line, the player's game and the
 * solver's game on shared axes with a log scale. setSeries stores both series, the space size and
 * the language, then asks for a repaint; paintEvent draws the title, the grid and its labels, both
 * series and a legend. Every position goes through pointAt, which places a line index linearly
 * across the plot and a row count by its base-ten logarithm over that of the space size. Grid
 * lines, labels and markers therefore stay aligned.
 */
#include "analysis/gui/ReviewChart.h"

#include "rules/Texts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace korvi {

namespace {

// Margins around the plot: the left one holds the power-of-ten labels, the top one the title, the
// bottom one the line numbers and the axis caption.
constexpr int kLeft = 56;
constexpr int kRight = 16;
constexpr int kTop = 28;
constexpr int kBottom = 36;
// Each series keeps its colour in the legend too, where it is again paired with its line style.
const QColor kPlayerColour(30, 90, 200);
const QColor kSolverColour(220, 110, 0);

} // namespace

ReviewChart::ReviewChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reviewChart"));
    // With the margins this leaves a plot of 860 - 56 - 16 = 788 by 226 - 28 - 36 = 162 pixels.
    setFixedSize(860, 226);
}

void ReviewChart::setSeries(const std::vector<int>& player, const std::vector<int>& solver, int spaceSize,
                            Language language)
{
    m_player = player;
    m_solver = solver;
    // Held at 10 or more so that log10 of it in pointAt is at least 1; a space of 1 would make the
    // divisor log10(1) = 0.
    m_spaceSize = std::max(spaceSize, 10);
    const std::size_t longest = std::max(player.size(), solver.size());
    // Each series starts with the count before any line, so there is one line fewer than counts: 6
    // counts give 5 lines. It is at least 1, so an empty or one-count series never makes pointAt
    // divide by zero.
    m_lines = std::max(1, static_cast<int>(longest) - 1);
    m_language = language;
    update();
}

QRectF ReviewChart::plotArea() const
{
    return QRectF(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
}

QPointF ReviewChart::pointAt(int line, int rows) const
{
    // One row left is the bottom line; no row at all (never in a real game) is drawn there too.
    const QRectF plot = plotArea();
    const double x = plot.left() + plot.width() * line / m_lines;
    // The share of the height is log10(rows) / log10(space): with a space of 1296, 36 rows gives
    // exactly 0.5 (halfway up), the full space reaches the top and 1 row lies on the bottom edge.
    const double share = std::log10(std::max(rows, 1)) / std::log10(m_spaceSize);
    return {x, plot.bottom() - plot.height() * share};
}

void ReviewChart::paintSeries(QPainter& p, const std::vector<int>& series, const QColor& colour,
                              Qt::PenStyle style, bool squares) const
{
    // An empty series draws nothing, not even a marker.
    if (series.empty()) return;
    QPainterPath path(pointAt(0, series.front()));
    for (std::size_t i = 1; i < series.size(); ++i)
        path.lineTo(pointAt(static_cast<int>(i), series[i]));
    // The solver's game is drawn first and wider, so that it still shows where the player's
    // game runs along it.
    p.setPen(QPen(colour, squares ? 4 : 2, style));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // Markers get a thin outline and a fill in the series colour, so they read as solid shapes
    // over the line.
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    // Squares are 10 pixels across and circles 7, so a solver square still shows round the
    // player's circle at the same point.
    const double half = squares ? 5.0 : 3.5;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const QPointF at = pointAt(static_cast<int>(i), series[i]);
        const QRectF marker(at - QPointF(half, half), QSizeF(2 * half, 2 * half));
        if (squares)
            p.drawRect(marker);
        else
            p.drawEllipse(marker);
    }
}

void ReviewChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Antialiasing smooths the sloped lines, the circles and the dashed solver path.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QRectF plot = plotArea();
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = palette().color(QPalette::Mid);

    p.setPen(text);
    // The title fills the top margin less 8 pixels, aligned with the plot's left edge.
    p.drawText(QRectF(kLeft, 0, plot.width(), kTop - 8), Qt::AlignLeft | Qt::AlignVCenter,
               uiText(TextId::ReviewChartTitle, m_language));

    // Powers of ten across, lines along.
    for (int power = 1; power <= m_spaceSize; power *= 10) {
        // The loop runs 1, 10, 100, ... up to the last power of ten not above the space size (1 to
        // 1000 for 1296); only the y of pointAt is used here, and power 1 lies on the bottom edge.
        const double y = pointAt(0, power).y();
        p.setPen(QPen(grid, 1, Qt::DotLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(text);
        p.drawText(QRectF(0, y - 8, kLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(power));
    }
    // One number under each line index from 0 to m_lines; 0 stands for the rows possible before
    // the first line.
    for (int line = 0; line <= m_lines; ++line) {
        const double x = pointAt(line, 1).x();
        p.setPen(text);
        p.drawText(QRectF(x - 12, plot.bottom() + 4, 24, 14), Qt::AlignCenter, QString::number(line));
    }
    // The caption sits under the line numbers, inside the 36-pixel bottom margin.
    p.drawText(QRectF(plot.left(), plot.bottom() + 19, plot.width(), 14), Qt::AlignCenter,
               uiText(TextId::ReviewChartLines, m_language));
    p.setPen(QPen(grid, 1));
    // The frame is drawn after the grid and before the series, so the series are painted over it.
    p.drawRect(plot);

    // Swapping these two calls would let the solver's wider dashed line and squares cover the
    // player's line.
    paintSeries(p, m_solver, kSolverColour, Qt::DashLine, true);
    paintSeries(p, m_player, kPlayerColour, Qt::SolidLine, false);

    // The legend, top right inside the plot.
    const QString player = uiText(TextId::ReviewChartPlayer, m_language);
    const QString solver = uiText(TextId::ReviewChartSolver, m_language);
    const QFontMetrics metrics(font());
    // The legend is as wide as the longer label in the chosen language, so both entries fit
    // whichever label is longer.
    const int labelWidth = std::max(metrics.horizontalAdvance(player), metrics.horizontalAdvance(solver));
    // Its right edge lies 8 pixels inside the plot; the 40 extra pixels hold the 6-pixel margin,
    // the 22-pixel sample line and the 6-pixel gap before the label.
    const QRectF legend(plot.right() - labelWidth - 48, plot.top() + 6, labelWidth + 40, 36);
    p.setPen(QPen(grid, 1));
    // The base-coloured fill hides the grid and any series beneath the legend.
    p.setBrush(palette().base());
    p.drawRect(legend);
    const auto entry = [&](int row, const QString& label, const QColor& colour, Qt::PenStyle style) {
        // Rows lie 10 and 26 pixels below the legend's top, inside its 36-pixel height.
        const double y = legend.top() + 10 + row * 16;
        p.setPen(QPen(colour, 2, style));
        p.drawLine(QPointF(legend.left() + 6, y), QPointF(legend.left() + 28, y));
        p.setPen(text);
        p.drawText(QRectF(legend.left() + 34, y - 8, labelWidth + 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   label);
    };
    entry(0, player, kPlayerColour, Qt::SolidLine);
    entry(1, solver, kSolverColour, Qt::DashLine);
}

} // namespace korvi
