#pragma once

#include "rules/Peg.h"

#include <QColor>
#include <QWidget>

namespace korvi {

// A hole of the board or a peg of the pool: a 375-twip box in the board's colour showing the
// peg's colour picture. Pressing the left button starts a drag at once; the window that owns
// the peg does the dragging, the dropping and the right-click menu.
class PegWidget : public QWidget
{
    Q_OBJECT
public:
    PegWidget(PegRef ref, const QColor& background, QWidget* parent = nullptr);

    PegRef ref() const { return m_ref; }
    int colour() const { return m_colour; }
    void setColour(int colour); // 0 shows the box alone
    // The keyboard cursor's frame around the box.
    void setFramed(bool framed);
    bool framed() const { return m_framed; }

signals:
    void dragRequested(korvi::PegRef ref); // left button pressed
    void hovered(korvi::PegRef ref);       // the pointer moves over the peg
    void rightReleased(korvi::PegRef ref, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PegRef m_ref;
    QColor m_background;
    int m_colour = kNoColour;
    bool m_framed = false;
};

} // namespace korvi
