/*
 * Carries drag events of the board and its pool window to the BoardModel. watch() makes a window
 * accept drops and installs this object as its event filter. eventFilter checks the data of each
 * enter, move and drop, refuses what is not a peg of this board, and passes the rest to dragOverAt
 * or dropAt. Those two find the PegWidget under the point and call the model's handlers. The
 * model's address is the board's identity, both when a drag is sent out and when one is checked.
 */
#include "board/PegDragDrop.h"

#include "board/PegDrag.h"
#include "board/PegWidget.h"
#include "rules/BoardModel.h"

#include <QDropEvent>

namespace korvi {

// The board window is the QObject parent, so it deletes this object.
PegDragDrop::PegDragDrop(BoardModel& model, QWidget& board) : QObject(&board), m_model(model), m_board(board)
{
}

void PegDragDrop::watch(QWidget* window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QMimeData* PegDragDrop::mimeData(PegRef source) const
{
    // The same address that source() checks on arrival.
    return makePegMimeData(source, &m_model);
}

std::optional<PegRef> PegDragDrop::source(const QMimeData* mime) const
{
    const auto ref = pegFromMimeData(mime, &m_model);
    // pegFromMimeData does not bound pool indexes; the model's current pool size does it here.
    if (ref && ref->kind == PegRef::Kind::Pool && ref->index >= m_model.poolSize()) return std::nullopt;
    return ref;
}

void PegDragDrop::dragOverAt(QWidget* window, QPoint pos)
{
    QWidget* child = window->childAt(pos);
    if (auto* peg = qobject_cast<PegWidget*>(child)) {
        // A drag over a pool peg does nothing; only holes are reported to the model.
        if (peg->ref().kind == PegRef::Kind::Hole) m_model.Pions_DragOver(peg->ref().index);
        return;
    }
    // Only the board's own background starts the clock, not its controls nor the pool window.
    if (!child && window == &m_board) m_model.Form_DragOver();
}

bool PegDragDrop::dropAt(QWidget* window, QPoint pos, PegRef source)
{
    auto* target = qobject_cast<PegWidget*>(window->childAt(pos));
    // A drop on anything but a peg changes nothing.
    if (!target) return false;
    if (target->ref().kind == PegRef::Kind::Hole)
        m_model.Pions_DragDrop(target->ref().index, source);
    else
        m_model.Pioche_DragDrop(target->ref().index, source);
    return true;
}

void PegDragDrop::startDrag(QWidget* from, PegRef source)
{
    // The colour is read from the model when the drag starts.
    startPegDrag(from, source, m_model.peg(source).colour, &m_model);
}

bool PegDragDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    auto* window = qobject_cast<QWidget*>(watched);
    // Other events, and objects that are not widgets, get the default handling.
    if (!window || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QObject::eventFilter(watched, event);

    // Enter and move derive from the drop event: one check of the data serves all three.
    auto* drag = static_cast<QDropEvent*>(event);
    const auto peg = source(drag->mimeData());
    if (!peg) {
        // Ignoring refuses the drag; returning true keeps the event from the window itself.
        drag->ignore();
        return true;
    }
    const QPoint pos = drag->position().toPoint();
    if (type == QEvent::Drop)
        dropAt(window, pos, *peg);
    else
        dragOverAt(window, pos);
    // The move the drag proposes is accepted.
    drag->acceptProposedAction();
    return true;
}

} // namespace korvi
