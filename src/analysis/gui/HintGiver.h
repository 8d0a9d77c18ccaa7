#pragma once

#include "analysis/HintLadder.h"

#include <QObject>

namespace korvi {

class BoardModel;
class BoardWindow;
class HintWindow;

// The hints of one board: climbs the ladder for the line being played, counts each hint in the
// game's record, puts rung 3's line on the board and shows the words in the hint window, which
// the next validation or a new game closes. Lives as long as its board.
class HintGiver : public QObject
{
    Q_OBJECT
public:
    explicit HintGiver(BoardWindow& board);

    // Nothing happens while no game runs.
    void giveHint(Language language);
    // Null until the first hint.
    HintWindow* window() const { return m_window; }

private:
    void modelChanged();
    void placeLine(int start, Row line);

    BoardWindow& m_board;
    BoardModel& m_model;
    HintLadder m_ladder;
    HintWindow* m_window = nullptr; // a tool window of the board, which owns it
    QDateTime m_started;
    std::size_t m_lines = 0;
    bool m_sawEnd = false;
};

} // namespace korvi
