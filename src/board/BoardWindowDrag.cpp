// The board window's pointer: dragging pegs, dropping them, the right-click menu and the hover
// resets of the image buttons.
#include "board/BoardWindow.h"
#include "board/PegDrag.h"
#include "board/PegWidget.h"
#include "board/PictureButton.h"

#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>

namespace korvi {

// --- drag and drop -------------------------------------------------------------------------------

QMimeData* BoardWindow::pegMimeData(PegRef source) const
{
    return makePegMimeData(source, &m_model);
}

std::optional<PegRef> BoardWindow::pegFromMime(const QMimeData* mime) const
{
    const auto ref = pegFromMimeData(mime, &m_model);
    if (ref && ref->kind == PegRef::Kind::Pool && ref->index >= m_model.poolSize()) return std::nullopt;
    return ref;
}

void BoardWindow::Pions_DragDrop(int index, PegRef source)
{
    m_model.Pions_DragDrop(index, source);
}

void BoardWindow::Pioche_DragDrop(int index, PegRef source)
{
    m_model.Pioche_DragDrop(index, source);
}

void BoardWindow::Pions_DragOver(int index)
{
    m_model.Pions_DragOver(index);
}

void BoardWindow::Form_DragOver()
{
    m_model.Form_DragOver();
}

PegWidget* BoardWindow::pegAt(QWidget* window, QPoint pos) const
{
    return qobject_cast<PegWidget*>(window->childAt(pos));
}

void BoardWindow::dragOverAt(QWidget* window, QPoint pos)
{
    QWidget* child = window->childAt(pos);
    if (auto* peg = qobject_cast<PegWidget*>(child)) {
        if (peg->ref().kind == PegRef::Kind::Hole) Pions_DragOver(peg->ref().index);
        return;
    }
    // Only the board's own background starts the clock, not its controls nor the pool window.
    if (!child && window == this) Form_DragOver();
}

bool BoardWindow::dropAt(QWidget* window, QPoint pos, PegRef source)
{
    PegWidget* target = pegAt(window, pos);
    if (!target) return false;
    if (target->ref().kind == PegRef::Kind::Hole)
        Pions_DragDrop(target->ref().index, source);
    else
        Pioche_DragDrop(target->ref().index, source);
    return true;
}

void BoardWindow::startDrag(PegRef source)
{
    PegWidget* widget =
        source.kind == PegRef::Kind::Hole ? holeWidget(source.index) : poolWidget(source.index);
    startPegDrag(widget, source, m_model.peg(source).colour, &m_model);
}

void BoardWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!pegFromMime(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dragOverAt(this, event->position().toPoint());
}

void BoardWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!pegFromMime(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dragOverAt(this, event->position().toPoint());
}

void BoardWindow::dropEvent(QDropEvent* event)
{
    const auto source = pegFromMime(event->mimeData());
    if (!source) {
        event->ignore();
        return;
    }
    dropAt(this, event->position().toPoint(), *source);
    event->acceptProposedAction();
}

// --- right-click menu ----------------------------------------------------------------------------

QMenu* BoardWindow::popupMenu() const
{
    return m_model.popupMenu() == PopupMenu::SameColour ? m_menuShortcut : m_menuRien;
}

void BoardWindow::showPopupMenu(QPoint globalPos)
{
    popupMenu()->exec(globalPos);
}

// --- hover resets and the background's mouse -----------------------------------------------------

void BoardWindow::resetButtons(bool validate, bool shuffle)
{
    if (validate) m_validate->showNormal();
    if (shuffle) m_shuffle->showNormal();
}

void BoardWindow::pegHovered(PegRef ref)
{
    // Holes reset the board's buttons; pool pegs reset the shuffle button next to them too.
    if (ref.kind == PegRef::Kind::Hole)
        resetButtons(true, m_layout.shuffleOnBoard);
    else
        resetButtons(m_layout.shuffleOnBoard, true);
}

void BoardWindow::mouseMoveEvent(QMouseEvent* event)
{
    emit dropDownResetRequested();
    resetButtons(true, m_layout.shuffleOnBoard);
    event->accept();
}

void BoardWindow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::RightButton) showPopupMenu(event->globalPosition().toPoint());
}

} // namespace korvi
