#include "board/PoolWindow.h"

#include "board/Artwork.h"
#include "board/BoardAccessibility.h"
#include "board/BoardWindow.h"
#include "platform/Twips.h"
#include "rules/Texts.h"

#include <QCloseEvent>
#include <QPainter>

namespace korvi {

PoolWindow::PoolWindow(BoardWindow& board)
    // A tool window stays out of the task bar; without a close box or system menu.
    : QWidget(&board, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_board(board)
{
    setObjectName(QStringLiteral("FrmPioche"));
    setFixedSize(twipsSize(board.layout().poolClientTwips.width(), board.layout().poolClientTwips.height()));
    setWindowTitle(uiText(TextId::PoolTitle, Language::French));
    setAccessibleRole(this, QAccessible::Window);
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

void PoolWindow::closeEvent(QCloseEvent* event)
{
    // No close box; a close that still arrives asks the board to quit the game.
    event->ignore();
    emit closeRequested();
}

} // namespace korvi
