#pragma once

#include "analysis/GameReview.h"

#include <QWidget>
#include <vector>

namespace korvi {

// The review's lines, one row each, painted at fixed places: the line's pegs and key pegs as the
// board shows them, the rows still possible before and after it, whether it could have been the
// hidden row, a best line for its position and the rows each would leave on average.
class ReviewTable : public QWidget
{
    Q_OBJECT
public:
    enum Column { Line, Pegs, Answer, Before, After, Verdict, Best, Expected, ColumnCount };

    static constexpr int kHeaderHeight = 50;
    static constexpr int kRowHeight = 26;
    static constexpr int kPegStep = 24;

    explicit ReviewTable(QWidget* parent = nullptr);

    void setReview(const GameReview& review, Language language);
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The words of a cell (empty for the picture columns), and a cell's place in the widget.
    QString cellText(int row, Column column) const;
    QRect cellRect(int row, Column column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown
    {
        RecordedLine played;
        Row best;
        bool hasBest = false;
        std::array<QString, ColumnCount> texts;
    };

    void paintPegs(QPainter& p, QPoint at, Row row) const;
    void paintKeys(QPainter& p, QPoint at, korvi::Answer answer) const;

    std::vector<Shown> m_rows;
    std::array<QString, ColumnCount> m_headers;
};

} // namespace korvi
