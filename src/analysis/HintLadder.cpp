/*
 * Tracks which rung the next hint reaches and builds only that rung's part from the position of
 * the validated lines.
 */
#include "analysis/HintLadder.h"

#include <algorithm>

namespace korvi {

Hint HintLadder::next(const GameRecord& game, Row currentLine)
{
    // A new game start time or a different number of validated lines sends the ladder back to the
    // first rung.
    if (m_rung == 0 || game.started != m_game || game.lines.size() != m_lines) {
        m_game = game.started;
        m_lines = game.lines.size();
        m_rung = 0;
    }
    m_rung = std::min(m_rung + 1, 3);

    const Position position(game.level, game.lines);
    Hint hint;
    hint.rung = m_rung;
    switch (m_rung) {
    case 1:
        hint.check = LineCheck::of(position, currentLine);
        break;
    case 2:
        hint.facts = PositionFacts::of(position);
        break;
    default:
        hint.best = bestLine(position);
        break;
    }
    return hint;
}

void HintLadder::reset()
{
    m_rung = 0;
}

} // namespace korvi
