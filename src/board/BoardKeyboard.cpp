#include "board/BoardKeyboard.h"

#include "board/BoardWindow.h"
#include "board/ColourWindow.h"
#include "board/PoolWindow.h"

#include <QAction>
#include <QApplication>
#include <algorithm>

namespace korvi {

BoardKeyboard::BoardKeyboard(BoardWindow& board) : QObject(&board), m_board(board)
{
    for (const BoardKey& key : boardKeys()) {
        auto* action = new QAction(&board);
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(key.keys)));
        // Only while the focus is on the board or one of its controls: a key typed into another
        // window, a modal box or an open drop-down never reaches the game.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this,
                [this, id = key.id, colour = key.colour] { run(id, colour); });
        board.addAction(action);
        if (PoolWindow* pool = board.poolWindow()) pool->addAction(action);
        m_actions.push_back(action);
    }
}

int BoardKeyboard::cursorHole() const
{
    const LineLabel& label = m_board.model().lineLabel();
    if (!label.isRunning()) return -1;
    return holeIndex(label.line, m_column);
}

void BoardKeyboard::run(BoardKeyId id, int colour)
{
    // A shortcut is matched against the active window, and a modal box is not always given the
    // activation at once (no window manager, a slow one): the box itself says keys must wait.
    if (QApplication::activeModalWidget()) return;
    m_shown = true;
    switch (id) {
    case BoardKeyId::CursorLeft:
        moveTo(m_column - 1);
        break;
    case BoardKeyId::CursorRight:
        moveTo(m_column + 1);
        break;
    case BoardKeyId::CursorFirst:
        moveTo(0);
        break;
    case BoardKeyId::CursorLast:
        moveTo(kColumns - 1);
        break;
    case BoardKeyId::PutColour:
        if (put(colour)) moveTo(m_column + 1);
        break;
    case BoardKeyId::Empty:
        put(kEmptyColour);
        break;
    case BoardKeyId::EmptyBack:
        if (put(kEmptyColour)) moveTo(m_column - 1);
        break;
    case BoardKeyId::Validate:
        m_board.cmdOK_Click();
        break;
    case BoardKeyId::Shuffle:
        m_board.Melanger();
        break;
    case BoardKeyId::CopyLine:
        // The right-click menu's command, offered on the same lines.
        if (m_board.model().popupMenu() == PopupMenu::SameColour) {
            startClock();
            m_board.model().menu_samecolor();
        }
        break;
    case BoardKeyId::Notepad:
        toggleNotepad();
        break;
    case BoardKeyId::Escape:
        closeNotepad();
        break;
    }
    emit cursorChanged();
}

void BoardKeyboard::followLine()
{
    const LineLabel& label = m_board.model().lineLabel();
    const int line = label.isRunning() ? label.line : -1;
    if (line == m_line) return;
    m_line = line;
    m_column = 0;
    emit cursorChanged();
}

void BoardKeyboard::moveTo(int column)
{
    m_column = std::clamp(column, 0, kColumns - 1);
}

bool BoardKeyboard::put(int colour)
{
    const int hole = cursorHole();
    if (hole < 0 || m_board.model().hole(hole).tag == Tag::Locked) return false;
    startClock();
    m_board.model().placeColour(hole, colour);
    return true;
}

void BoardKeyboard::startClock()
{
    m_board.Form_DragOver();
}

void BoardKeyboard::toggleNotepad()
{
    ColourWindow* notepad = m_board.colourWindow();
    if (!notepad) return;
    m_board.menu_showcolor_Click();
    // Shown from the keyboard, the notepad takes the keys for its marks until N or Escape.
    if (notepad->isVisible()) {
        notepad->activateWindow();
        notepad->setFocus();
    }
}

void BoardKeyboard::closeNotepad()
{
    ColourWindow* notepad = m_board.colourWindow();
    if (notepad && notepad->isVisible()) m_board.menu_showcolor_Click();
}

} // namespace korvi
