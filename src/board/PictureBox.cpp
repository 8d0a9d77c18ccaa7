/*
 * A passive picture control: it paints an optional fill, then a centred picture. It keeps every
 * mouse event from its parent. It emits clicked only for a left press and release both on it, and
 * hovered on moves when tracking is on.
 */
#include "board/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvi {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    // cacheKey compares the pixmap's data identity: setting the same pixmap again does not
    // repaint, while a copy drawn separately does.
    if (picture.cacheKey() == m_picture.cacheKey()) return;
    m_picture = picture;
    update();
}

void PictureBox::setFill(const QColor& colour)
{
    if (colour == m_fill) return;
    m_fill = colour;
    update();
}

void PictureBox::setReportsHover(bool on)
{
    setMouseTracking(on);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_fill.isValid()) p.fillRect(rect(), m_fill);
    if (!m_picture.isNull()) {
        const QSizeF size = m_picture.deviceIndependentSize();
        p.drawPixmap(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), m_picture);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button clears the flag.
    m_leftPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    // With tracking off, moves arrive only while a button is held, and those report nothing.
    if (hasMouseTracking()) emit hovered();
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the control cancels the click.
    const bool click =
        m_leftPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset so that a later release with no press is not a click.
    m_leftPressed = false;
    event->accept();
    if (click) emit clicked();
}

} // namespace korvi
