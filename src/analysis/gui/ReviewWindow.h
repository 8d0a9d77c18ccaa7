#pragma once

#include "analysis/GameReview.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace korvi {

class ReviewChart;
class ReviewTable;

// "Revue de la partie": the finished game line by line against the solver's view, a summary
// and the chart of the rows still possible.
class ReviewWindow : public QWidget
{
    Q_OBJECT
public:
    ReviewWindow();

    // Shows the review of a finished game and brings the window up.
    void showReview(const GameRecord& game, const GameReview& review, Language language, QSize screen);

    const GameReview& review() const { return m_review; }
    ReviewTable* table() const { return m_table; }
    ReviewChart* chart() const { return m_chart; }
    QString summaryText() const;

private:
    GameReview m_review;
    QScrollArea* m_scroll;
    QWidget* m_page; // what scrolls: the table, the summary and the chart
    ReviewTable* m_table;
    QLabel* m_summary;
    ReviewChart* m_chart;
};

} // namespace korvi
