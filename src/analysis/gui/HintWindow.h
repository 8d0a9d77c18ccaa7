#pragma once

#include "rules/LiveSettings.h"

#include <QWidget>

class QLabel;

namespace korvi {

// The small window beside the board that shows the last hint. It never takes the keyboard from
// the board, so the next key press still reaches the game.
class HintWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HintWindow(QWidget* board);

    // Shows the text beside the board, on its right unless `leftFirst` (the compact board's pool
    // window takes the right of the screen) or there is no room there.
    void showHint(const QString& text, Language language, QSize screen, bool leftFirst);
    QString text() const;

private:
    void placeBesideBoard(QSize screen, bool leftFirst);

    QWidget* m_board;
    QLabel* m_text;
};

} // namespace korvi
