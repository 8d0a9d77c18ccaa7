#pragma once

#include <QWidget>

namespace korvi {

class BoardWindow;

// The compact board's pool window (FrmPioche): the 64 pool pegs and the shuffle button, in a
// small tool window beside the board. It has no game of its own: its pegs and its button
// belong to the board, which builds them, and every drop on it goes to the board.
class PoolWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PoolWindow(BoardWindow& board);

    BoardWindow& board() const { return m_board; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    BoardWindow& m_board;
};

} // namespace korvi
