#pragma once

#include "board/BoardLayout.h"

#include <QPixmap>
#include <QWidget>
#include <array>

namespace korvi {

using PictureStore = std::array<QPixmap, 12>; // a board's Image1(0..11)

// An image button of the board (btnOK, btnMELANGER): three pictures taken from the board's
// picture store at the moment they are shown, so a language change shows at the next event.
// There is no mouse-leave: the board's neighbouring controls put the normal picture back.
class PictureButton : public QWidget
{
    Q_OBJECT
public:
    PictureButton(const PictureStore& store, ButtonSlots pictureSlots, QWidget* parent = nullptr);

    // The three handlers, in the board's terms.
    void MouseDown();                         // any button: pressed picture
    void MouseMove(Qt::MouseButtons buttons); // exactly the left button held: nothing; else hover
    void MouseUp();                           // any button: hover picture, then the command

    void showNormal() { showSlot(m_slots.normal); }
    void showHover() { showSlot(m_slots.hover); }
    void showPressed() { showSlot(m_slots.pressed); }
    void showSlot(int slot);
    // A picture put there directly (the language tables do that on the pool window).
    void setPicture(const QPixmap& picture);

    const QPixmap& picture() const { return m_picture; }
    int shownSlot() const { return m_shownSlot; } // -1 for a picture put there directly
    ButtonSlots pictureSlots() const { return m_slots; }

signals:
    void activated(); // run the button's command
    void hovered();   // a move that showed the hover picture

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const PictureStore& m_store;
    ButtonSlots m_slots;
    QPixmap m_picture;
    int m_shownSlot = -1;
};

} // namespace korvi
