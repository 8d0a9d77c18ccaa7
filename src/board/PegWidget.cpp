#include "board/PegWidget.h"

#include "board/Artwork.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvi {

PegWidget::PegWidget(PegRef ref, const QColor& background, QWidget* parent)
    : QWidget(parent), m_ref(ref), m_background(background)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PegWidget::setColour(int colour)
{
    if (colour == m_colour) return;
    m_colour = colour;
    update();
}

void PegWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    if (m_colour == kNoColour) return;
    const QPixmap picture = art::pegPicture(m_colour);
    const QSizeF size = picture.deviceIndependentSize();
    p.drawPixmap(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), picture);
}

void PegWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) emit dragRequested(m_ref);
}

void PegWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit hovered(m_ref);
}

void PegWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::RightButton) emit rightReleased(m_ref, event->globalPosition().toPoint());
}

} // namespace korvi
