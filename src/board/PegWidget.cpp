/*
 * Paints one peg box and turns mouse input into signals carrying its PegRef; the owning window
 * connects them to its drag, hover and menu handling. The colour and frame setters repaint only
 * when the value changes. Every mouse event is accepted and kept from the parent, so the board
 * behind never sees them.
 */
#include "board/PegWidget.h"

#include "board/Artwork.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvi {

PegWidget::PegWidget(PegRef ref, const QColor& background, QWidget* parent)
    : QWidget(parent), m_ref(ref), m_background(background)
{
    // A press on a peg must not reach the board's background.
    setAttribute(Qt::WA_NoMousePropagation);
    // Each paint fills the whole rect, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking is on so that moves with no button held still arrive for hovering.
    setMouseTracking(true);
}

void PegWidget::setColour(int colour)
{
    if (colour == m_colour) return;
    m_colour = colour;
    update();
}

void PegWidget::setFramed(bool framed)
{
    if (framed == m_framed) return;
    m_framed = framed;
    update();
}

void PegWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    // kNoColour leaves the plain box.
    if (m_colour != kNoColour) {
        const QPixmap picture = art::pegPicture(m_colour);
        const QSizeF size = picture.deviceIndependentSize();
        // Centred by logical size: a 25-pixel box with a 21-pixel picture draws it at (2, 2).
        p.drawPixmap(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), picture);
    }
    if (m_framed) {
        // Black inside white: the frame stands out on the board, on the band and on any peg.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1));
        // The half-pixel inset puts the 1-pixel white pen on the outermost ring of pixels.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QPen(Qt::black, 2));
        // A 2-pixel pen on a line inset by 2 covers pixels 1 and 2, just inside the white.
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
}

void PegWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The drag starts on the press itself, with no movement threshold.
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
    // The global position places the menu on the screen.
    if (event->button() == Qt::RightButton) emit rightReleased(m_ref, event->globalPosition().toPoint());
}

} // namespace korvi
