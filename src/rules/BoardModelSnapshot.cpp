// Saving and resuming: the model's state as one value and back.
#include "platform/Random.h"
#include "rules/BoardModel.h"

namespace korvi {

GameSnapshot BoardModel::snapshot() const
{
    GameSnapshot s;
    s.board = m_kind;
    for (std::size_t i = 0; i < std::size_t(kHoles); ++i) {
        s.colours[i] = m_holes[i].colour;
        s.tags[i] = m_holes[i].tag;
        s.keys[i] = m_keys[i];
    }
    s.hidden = hiddenRowNow();
    s.pool.reserve(m_pool.size());
    for (const Peg& p : m_pool)
        s.pool.push_back(p.colour);
    s.lineLabel = m_lineLabel;
    s.debutLigne = m_debutLigne;
    s.bandLine = m_bandLine;
    s.lineMarker = m_lineMarker;
    s.validateEnabled = m_validateEnabled;
    s.coverVisible = m_coverVisible;
    s.hiddenVisible = m_hiddenVisible;
    s.wonFlag = m_wonFlag;
    s.clock = {m_clock.started, m_clock.timerEnabled, m_clock.timeText, m_clock.count, m_clock.digits};
    s.record = m_record;
    s.recordOpen = m_recordOpen;
    return s;
}

void BoardModel::restore(const GameSnapshot& s)
{
    ChangeScope scope(*this);
    for (std::size_t i = 0; i < std::size_t(kHoles); ++i) {
        m_holes[i] = Peg{s.colours[i], s.tags[i]};
        m_keys[i] = s.keys[i];
    }
    for (int c = 0; c < kColumns; ++c)
        m_hidden[std::size_t(c)] = Peg{s.hidden.colour(c), Tag::Open};
    for (std::size_t i = 0; i < m_pool.size(); ++i) {
        Peg& p = m_pool[i];
        // A pool of the other board is one or two pegs short: those are dealt as a shuffle deals.
        p.colour = i < s.pool.size() ? s.pool[i] : shuffleColour(m_random.next());
        p.tag = Tag::Pool;
    }
    m_lineLabel = s.lineLabel;
    m_debutLigne = s.debutLigne;
    m_bandLine = s.bandLine;
    m_lineMarker = s.lineMarker;
    m_validateEnabled = s.validateEnabled;
    m_coverVisible = s.coverVisible;
    m_hiddenVisible = s.hiddenVisible;
    m_wonFlag = s.wonFlag;
    m_clock.started = s.clock.started;
    m_clock.timerEnabled = s.clock.timerEnabled;
    m_clock.timeText = s.clock.timeText;
    m_clock.count = s.clock.count;
    m_clock.digits = s.clock.digits;
    m_record = s.record;
    m_recordOpen = s.recordOpen;
    m_endPending = false;

    if (s.board != m_kind && m_lineLabel.isRunning()) {
        // Only the compact board moves its marker with the line, and it runs its clock in
        // every game; the normal board only in a timed one.
        m_lineMarker = m_kind == BoardKind::Compact ? m_lineLabel.line - 1 : 0;
        m_clock.timerEnabled = m_kind == BoardKind::Compact || m_record.timed;
        if (!m_clock.timerEnabled) m_clock.timeText = QString();
    }
    m_effects.setGameMenuRunning(m_lineLabel.isRunning());
}

} // namespace korvi
