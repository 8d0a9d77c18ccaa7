#pragma once

#include <QWidget>

namespace korvi {

// The picture shown, above every window, while the board loads. It takes no input.
class Splash : public QWidget
{
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);

    // Shows the splash and paints it before returning, so that it stays visible while the long
    // board load that follows keeps the event loop busy.
    void showAndPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvi
