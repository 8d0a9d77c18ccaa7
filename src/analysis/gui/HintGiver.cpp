#include "analysis/gui/HintGiver.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/gui/HintWindow.h"
#include "board/BoardWindow.h"

#include <optional>

namespace korvi {

namespace {

// Where the player could take a peg of this colour from: the pool, else a validated line (a
// copy either way). The pool is dealt at random and may lack a colour.
std::optional<PegRef> sourceOf(const BoardModel& model, int colour, int lineStart)
{
    for (int i = 0; i < model.poolSize(); ++i)
        if (model.poolPeg(i).colour == colour) return PegRef::pool(i);
    for (int i = 0; i < lineStart; ++i)
        if (model.hole(i).colour == colour && model.hole(i).tag == Tag::Locked) return PegRef::hole(i);
    return std::nullopt;
}

} // namespace

HintGiver::HintGiver(BoardWindow& board) : QObject(&board), m_board(board), m_model(board.model())
{
    connect(&m_model, &BoardModel::changed, this, &HintGiver::modelChanged);
    m_started = m_model.record().started;
    m_lines = m_model.record().lines.size();
}

void HintGiver::giveHint(Language language)
{
    const LineLabel& label = m_model.lineLabel();
    if (!label.isRunning()) return;
    const int start = (label.line - 1) * kColumns;
    Row current;
    for (int c = 0; c < kColumns; ++c)
        current.setColour(c, m_model.hole(start + c).colour);

    const Hint hint = m_ladder.next(m_model.record(), current);
    m_model.noteHintUsed();
    if (hint.rung == 3 && hint.best.candidates > 0) placeLine(start, hint.best.row);

    if (!m_window) m_window = new HintWindow(&m_board);
    m_window->showHint(hintText(hint, m_model.record(), language), language, m_board.screenSize(),
                       m_board.kind() == BoardKind::Compact);
}

void HintGiver::placeLine(int start, Row line)
{
    // As the player would: a drag over the board (which starts the clock), then each peg taken
    // from the pool, or taken off its hole for an empty hole.
    m_model.Form_DragOver();
    for (int c = 0; c < kColumns; ++c) {
        const int hole = start + c;
        const int colour = line.colour(c);
        if (m_model.hole(hole).colour == colour) continue;
        if (colour == kEmptyColour) {
            m_model.Pioche_DragDrop(0, PegRef::hole(hole));
        } else if (const std::optional<PegRef> source = sourceOf(m_model, colour, start)) {
            m_model.Pions_DragDrop(hole, *source);
        } else {
            m_model.setHoleColour(hole, colour); // no peg of that colour anywhere on the board
        }
    }
}

void HintGiver::modelChanged()
{
    // A new game can only follow the end of the last one; the start time alone could repeat
    // within a millisecond.
    const GameRecord& game = m_model.record();
    const bool running = game.outcome == GameOutcome::Running;
    const bool newGame = (running && m_sawEnd) || game.started != m_started;
    m_sawEnd = !running;
    if (newGame) m_ladder.reset();
    if ((newGame || game.lines.size() != m_lines) && m_window) m_window->hide();
    m_started = game.started;
    m_lines = game.lines.size();
}

} // namespace korvi
