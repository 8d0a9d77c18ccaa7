// The floor of the start-up benchmark: the least a Qt Widgets program does to put one window of
// the normal board's size on the screen. Korvi's start-up is measured against it.
#include "shell/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    korvi::installStartupProbe({QStringLiteral("floor")});

    QWidget window;
    window.setObjectName(QStringLiteral("floor"));
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(350, 674);
    window.show();
    return app.exec();
}
