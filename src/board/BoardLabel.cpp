/*
 * A label that swallows every mouse press, move and release, and signals each pointer move while
 * hover reporting is on.
 */
#include "board/BoardLabel.h"

#include <QMouseEvent>

namespace korvi {

BoardLabel::BoardLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_NoMousePropagation);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void BoardLabel::setReportsHover(bool on)
{
    setMouseTracking(on);
}

void BoardLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void BoardLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking doubles as the hover switch: with it off, moves reach the label only while a
    // button is held, and no signal goes out.
    if (hasMouseTracking()) emit hovered();
    event->accept();
}

void BoardLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace korvi
