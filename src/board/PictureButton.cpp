#include "board/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvi {

PictureButton::PictureButton(const PictureStore& store, ButtonSlots pictureSlots, QWidget* parent)
    : QWidget(parent), m_store(store), m_slots(pictureSlots)
{
    setMouseTracking(true);
}

void PictureButton::MouseDown()
{
    showPressed();
}

void PictureButton::MouseMove(Qt::MouseButtons buttons)
{
    // The pressed picture stays while the left button is held, on the button or off it.
    if (buttons == Qt::LeftButton) return;
    showHover();
    emit hovered();
}

void PictureButton::MouseUp()
{
    // Wherever the pointer is released: a press on the button is a command.
    showHover();
    emit activated();
}

void PictureButton::showSlot(int slot)
{
    m_shownSlot = slot;
    m_picture = m_store.at(static_cast<std::size_t>(slot));
    update();
}

void PictureButton::setPicture(const QPixmap& picture)
{
    m_shownSlot = -1;
    m_picture = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    // A disabled button keeps the picture it had.
    if (m_picture.isNull()) return;
    QPainter p(this);
    p.drawPixmap(QPointF(0, 0), m_picture);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    MouseDown();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    MouseMove(event->buttons());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    MouseUp();
}

} // namespace korvi
