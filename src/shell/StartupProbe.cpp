#include "shell/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace korvi {

namespace {

#ifdef KORVI_BENCH_PROBE
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(const QStringList& names, QObject* parent) : QObject(parent), m_names(names) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && m_names.contains(watched->objectName())) {
            m_seen = true;
            // The window's children paint and the backing store is flushed before this paint's
            // event returns; the queued call runs after that, and the round trip makes sure the
            // display server has received the picture.
            QTimer::singleShot(0, this, [] {
                QGuiApplication::sync();
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-paint %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                // Nothing after the first paint is measured: leave at once.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QStringList m_names;
    bool m_seen = false;
};
#endif

} // namespace

void installStartupProbe(const QStringList& windowNames)
{
#ifdef KORVI_BENCH_PROBE
    if (qEnvironmentVariableIsEmpty("KORVI_BENCH_FIRST_PAINT") || !QCoreApplication::instance()) return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintWatch(windowNames, app));
#else
    // The installed game must never quit on an environment variable.
    Q_UNUSED(windowNames);
#endif
}

} // namespace korvi
