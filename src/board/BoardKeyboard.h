#pragma once

#include "board/BoardKeys.h"

#include <QObject>
#include <vector>

class QAction;

namespace korvi {

class BoardWindow;

// The board played from the keyboard: a cursor on one hole of the current line and the actions
// of the board's key table. Every key calls the operation the mouse calls for the same thing,
// and the keys that change a hole start the clock as the first drag over the board does.
class BoardKeyboard : public QObject
{
    Q_OBJECT
public:
    explicit BoardKeyboard(BoardWindow& board);

    int cursorColumn() const { return m_column; }
    // The hole under the cursor, or -1 when no game runs.
    int cursorHole() const;
    // The frame is painted from the first key on, so that a game played with the mouse alone
    // looks as it always did.
    bool cursorShown() const { return m_shown; }
    const std::vector<QAction*>& actions() const { return m_actions; }

    void run(BoardKeyId id, int colour = 0);
    // Called whenever the game changed: a new current line puts the cursor back on column A.
    void followLine();

signals:
    void cursorChanged();

private:
    void moveTo(int column);
    // Puts a colour into the hole under the cursor when it can take one.
    bool put(int colour);
    void startClock();
    void toggleNotepad();
    void closeNotepad();

    BoardWindow& m_board;
    std::vector<QAction*> m_actions;
    int m_column = 0;
    int m_line = -1;
    bool m_shown = false;
};

} // namespace korvi
