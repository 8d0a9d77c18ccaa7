/*
 * Paints the wins bar chart by hand. plotArea reserves a margin plus one text line above and one
 * below; barRect places each bar in an equal slot and scales it against the largest count;
 * paintEvent draws the axis, the bars, the line numbers and the counts from those rectangles.
 * setCounts only stores the counts and schedules a repaint.
 */
#include "scores/gui/WinsChart.h"

#include <QPainter>
#include <algorithm>

namespace korvi {

namespace {

constexpr int kMargin = 6;
const QColor kBar(46, 110, 200);
const QColor kAxis(90, 90, 90);

} // namespace

WinsChart::WinsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("winsChart"));
}

void WinsChart::setCounts(const Counts& counts)
{
    m_counts = counts;
    update();
}

QSize WinsChart::sizeHint() const
{
    return {kLines * 30 + 2 * kMargin, 150};
}

QSize WinsChart::minimumSizeHint() const
{
    return {kLines * 18 + 2 * kMargin, 110};
}

QRect WinsChart::plotArea() const
{
    // A text line above the bars for their counts and one below for the line numbers.
    const int text = fontMetrics().height();
    return rect().adjusted(kMargin, kMargin + text, -kMargin, -(kMargin + text));
}

QRect WinsChart::barRect(int line) const
{
    if (line < 1 || line > kLines) return {};
    const QRect area = plotArea();
    // Integer division, so leftover pixels stay at the right. For a width of 348 and 12 lines:
    // slot 29, a gap of 5 on each side, bar width 19.
    const int slot = area.width() / kLines;
    const int left = area.left() + (line - 1) * slot + slot / 5;
    const int width = std::max(1, slot - 2 * (slot / 5));
    const int most = *std::max_element(m_counts.begin(), m_counts.end());
    const int count = m_counts[std::size_t(line - 1)];
    // A zero-height rect on the axis still keeps its left and width, so the line number can be
    // centred under it.
    if (most == 0 || count == 0) return {left, area.bottom() + 1, width, 0};
    // Any won game shows at least a sliver, however tall the others are.
    const int height = std::max(1, int(qint64(area.height()) * count / most));
    return {left, area.bottom() + 1 - height, width, height};
}

void WinsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = plotArea();
    const int text = fontMetrics().height();

    p.setPen(kAxis);
    p.drawLine(area.left(), area.bottom() + 1, area.right(), area.bottom() + 1);
    for (int line = 1; line <= kLines; ++line) {
        const QRect bar = barRect(line);
        // The label column is three bar widths wide, centred on the bar, so numbers wider than the
        // bar still fit.
        const QRect column(bar.left() - bar.width(), 0, 3 * bar.width(), height());
        if (bar.height() > 0) p.fillRect(bar, kBar);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(column.left(), area.bottom() + 2, column.width(), text), Qt::AlignCenter,
                   QString::number(line));
        const int count = m_counts[std::size_t(line - 1)];
        if (count > 0)
            p.drawText(QRect(column.left(), bar.top() - text, column.width(), text), Qt::AlignCenter,
                       QString::number(count));
    }
}

} // namespace korvi
