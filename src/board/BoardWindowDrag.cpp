// The board window's pointer: dragging pegs, dropping them, the right-click menu and the hover
// resets of the image buttons.
#include "board/BoardWindow.h"
#include "board/PegDragDrop.h"
#include "board/PictureButton.h"

#include <QMenu>
#include <QMouseEvent>

namespace korvi {

// --- drag and drop -------------------------------------------------------------------------------

QMimeData* BoardWindow::pegMimeData(PegRef source) const
{
    return m_drops->mimeData(source);
}

std::optional<PegRef> BoardWindow::pegFromMime(const QMimeData* mime) const
{
    return m_drops->source(mime);
}

void BoardWindow::Pions_DragDrop(int index, PegRef source)
{
    m_model.Pions_DragDrop(index, source);
}

void BoardWindow::Pioche_DragDrop(int index, PegRef source)
{
    m_model.Pioche_DragDrop(index, source);
}

void BoardWindow::Form_DragOver()
{
    m_model.Form_DragOver();
}

bool BoardWindow::dropAt(QWidget* window, QPoint pos, PegRef source)
{
    return m_drops->dropAt(window, pos, source);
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
