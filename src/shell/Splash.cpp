/*
 * A frameless tool window kept above the others, centred on the primary screen, painted white and
 * then covered by the splash artwork scaled to its size.
 */
#include "shell/Splash.h"

#include "board/Artwork.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace korvi {

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
{
    // The size is given in twips and turned into pixels by twipsSize.
    setFixedSize(twipsSize(6585, 3660));
    // Without a primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void Splash::showAndPaint()
{
    show();
    raise();
    repaint();
    // Lets the paint reach the screen before the board load takes over the thread.
    QCoreApplication::processEvents();
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(rect(), art::background(art::Background::Splash, size()));
}

} // namespace korvi
