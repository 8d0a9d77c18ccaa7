#include "board/PoolWindow.h"

#include "board/Artwork.h"
#include "board/BoardWindow.h"
#include "platform/Twips.h"
#include "rules/Texts.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QPainter>

namespace korvi {

PoolWindow::PoolWindow(BoardWindow& board)
    // A tool window stays out of the task bar; without a close box or system menu.
    : QWidget(&board, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_board(board)
{
    setObjectName(QStringLiteral("FrmPioche"));
    setFixedSize(twipsSize(board.layout().poolClientTwips.width(), board.layout().poolClientTwips.height()));
    setAcceptDrops(true);
    setWindowTitle(uiText(TextId::PoolTitle, Language::French));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColour(kBoardBackground));
    setPalette(pal);
}

void PoolWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), bgrColour(kBoardBackground));
    p.drawPixmap(0, 0, art::background(art::Background::PoolWindow, size()));
}

// The pool window's background is not the board's: a drag across it leaves the clock alone.
void PoolWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_board.pegFromMime(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_board.dragOverAt(this, event->position().toPoint());
}

void PoolWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_board.pegFromMime(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_board.dragOverAt(this, event->position().toPoint());
}

void PoolWindow::dropEvent(QDropEvent* event)
{
    const auto source = m_board.pegFromMime(event->mimeData());
    if (!source) {
        event->ignore();
        return;
    }
    m_board.dropAt(this, event->position().toPoint(), *source);
    event->acceptProposedAction();
}

void PoolWindow::closeEvent(QCloseEvent* event)
{
    // No close box; a close that still arrives asks the board to quit the game.
    event->ignore();
    m_board.closeEvent(event);
}

} // namespace korvi
