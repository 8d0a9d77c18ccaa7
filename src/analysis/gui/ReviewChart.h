#pragma once

#include "rules/LiveSettings.h"

#include <QWidget>
#include <vector>

namespace korvi {

// Rows still possible after each line, on a log scale: the player's game beside the solver's
// game on the same hidden row. The two are told apart by line style and marker, not by hue alone.
class ReviewChart : public QWidget
{
    Q_OBJECT
public:
    explicit ReviewChart(QWidget* parent = nullptr);

    // Each series starts with the rows possible before the first line.
    void setSeries(const std::vector<int>& player, const std::vector<int>& solver, int spaceSize,
                   Language language);

    // Where a count after `line` lines lies in the plot (for tests and for painting).
    QPointF pointAt(int line, int rows) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plotArea() const;
    void paintSeries(QPainter& p, const std::vector<int>& series, const QColor& colour, Qt::PenStyle style,
                     bool squares) const;

    std::vector<int> m_player;
    std::vector<int> m_solver;
    int m_spaceSize = 1;
    int m_lines = 1;
    Language m_language = Language::French;
};

} // namespace korvi
