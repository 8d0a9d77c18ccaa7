#pragma once

#include <QLabel>

namespace korvi {

// A text label of the board. Like the board's other controls it keeps the mouse to itself;
// the labels that reset the button pictures report the pointer moving over them.
class BoardLabel : public QLabel
{
    Q_OBJECT
public:
    explicit BoardLabel(const QString& text = QString(), QWidget* parent = nullptr);

    void setReportsHover(bool on);

signals:
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace korvi
