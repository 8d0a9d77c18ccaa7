#include "shell/GameKeeper.h"

#include "board/BoardWindow.h"
#include "rules/Texts.h"

namespace korvi {

GameKeeper::GameKeeper(YesNoQuestion asking, GameHistory history, SavedGame saved, QObject* parent)
    : QObject(parent), m_asking(std::move(asking)), m_history(std::move(history)), m_saved(std::move(saved))
{
    if (!m_asking)
        m_asking = [](QWidget* p, const QString& title, const QString& question) {
            return askYesNo(p, title, question, true);
        };
}

void GameKeeper::watch(BoardModel& model)
{
    connect(&model, &BoardModel::gameEnded, this, &GameKeeper::record);
}

void GameKeeper::record(const GameRecord& game)
{
    m_history.append(game);
    emit recorded();
}

bool GameKeeper::keepOnQuit(BoardWindow& board)
{
    BoardModel& model = board.model();
    if (!model.lineLabel().isRunning()) return false;
    if (m_saved.save(model.snapshot())) {
        // Saved: whatever happens to the board from now on is not the end of this game.
        disconnect(&model, &BoardModel::gameEnded, this, nullptr);
        return true;
    }
    model.endGameAsLost();
    return false;
}

void GameKeeper::offerSavedGame(BoardWindow& board, Language language)
{
    const std::optional<GameSnapshot> saved = m_saved.load();
    if (!saved) return;
    const bool resume =
        m_asking(&board, uiText(TextId::ResumeTitle, language), uiText(TextId::ResumeQuestion, language));
    // Gone before the game goes on, so that it is never offered twice.
    m_saved.remove();
    if (!resume) {
        record(SavedGame::declined(*saved));
        return;
    }
    GameSnapshot game = SavedGame::resumed(*saved);
    // A saved game keeps one board, the one whose pool it holds. Resumed on the other board it
    // counts as played there from now on, whether it ends in this run or is saved once more.
    game.record.board = board.kind();
    board.resumeGame(game);
}

} // namespace korvi
