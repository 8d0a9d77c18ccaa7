#pragma once

#include "analysis/GameReview.h"

#include <QWidget>

#include <optional>

class QLabel;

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

    // Reviews the game (again only when it is another game) and brings the window up.
    void showGame(const GameRecord& game, Language language, QSize screen);

    const GameReview& review() const { return m_review; }
    ReviewTable* table() const { return m_table; }
    ReviewChart* chart() const { return m_chart; }
    QString summaryText() const;

private:
    std::optional<GameRecord> m_game;
    GameReview m_review;
    ReviewTable* m_table;
    QLabel* m_summary;
    ReviewChart* m_chart;
};

} // namespace korvi
