// The game as a value: what the record keeps and when the end of a game is reported.
#include "rules/BoardModel.h"

namespace korvi {

Row BoardModel::currentGuess() const
{
    Row row;
    for (int c = 0; c < kColumns; ++c)
        row.setColour(c, m_holes[m_debutLigne + c].colour);
    return row;
}

Row BoardModel::hiddenRowNow() const
{
    Row row;
    for (int c = 0; c < kColumns; ++c)
        row.setColour(c, m_hidden[c].colour);
    return row;
}

void BoardModel::endRecord(GameOutcome outcome)
{
    if (!m_recordOpen) return;
    m_recordOpen = false;
    m_record.outcome = outcome;
    // The end tick reads this same count: nothing counts once the label has left the lines.
    m_record.seconds = m_record.timed ? m_clock.count : 0;
    m_endPending = true;
}

void BoardModel::noteHintUsed()
{
    if (m_recordOpen) ++m_record.hintsUsed;
}

void BoardModel::flushGameEnded()
{
    if (!m_endPending) return;
    m_endPending = false;
    emit gameEnded(m_record);
}

} // namespace korvi
