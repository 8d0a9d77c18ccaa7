#pragma once

#include <QWidget>

namespace korvi {

class BoardWindow;

// The compact board's pool window (FrmPioche): the 64 pool pegs and the shuffle button, in a
// small tool window beside the board. It has no game of its own: its pegs and its button
// belong to the board, which builds them and takes every drag and drop on it.
class PoolWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PoolWindow(BoardWindow& board);

    BoardWindow& board() const { return m_board; }

signals:
    // A close that still arrives (there is no close box); the board answers it.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    BoardWindow& m_board;
};

} // namespace korvi
