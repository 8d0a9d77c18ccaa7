#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace korvi {

// A plain picture control of the board: key holes, hidden pegs, clock digits, menu-bar buttons
// and the current-line band. It paints a fill colour and a picture, and keeps the mouse to
// itself: a control without a handler of its own must not act as the board's background.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setFill(const QColor& colour); // invalid colour: transparent
    QColor fill() const { return m_fill; }

    // Controls with a mouse-move handler report every move over them (tracking on).
    void setReportsHover(bool on);

signals:
    void hovered();
    void clicked(); // left button pressed and released over the control

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    QColor m_fill;
    bool m_leftPressed = false;
};

} // namespace korvi
