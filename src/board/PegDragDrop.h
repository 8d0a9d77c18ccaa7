#pragma once

#include "rules/Peg.h"

#include <QObject>
#include <QPoint>
#include <optional>

class QMimeData;
class QWidget;

namespace korvi {

class BoardModel;

// The one path of a dragged peg, for the board and its pool window alike: it takes the drag
// events of the windows it watches, refuses in enter, move and drop whatever is not a peg of
// this board, and hands the rest to the board's game.
class PegDragDrop : public QObject
{
    Q_OBJECT
public:
    // `board` is the window whose own background starts the clock; it owns this object.
    PegDragDrop(BoardModel& model, QWidget& board);

    // Accepts drops on `window` and sends its drag events down this path.
    void watch(QWidget* window);

    QMimeData* mimeData(PegRef source) const;
    // The peg the data names, if it is one of this board's.
    std::optional<PegRef> source(const QMimeData* mime) const;
    // A drag passing over a point of a watched window (window coordinates).
    void dragOverAt(QWidget* window, QPoint pos);
    // A drop at a point of a watched window; false when nothing takes it.
    bool dropAt(QWidget* window, QPoint pos, PegRef source);
    // Drags the peg shown by `from`; returns when the drag ends.
    void startDrag(QWidget* from, PegRef source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardModel& m_model;
    QWidget& m_board;
};

} // namespace korvi
