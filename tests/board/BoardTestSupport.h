/*
 * Helpers for the board tests. LoadedBoard builds a BoardWindow of the given kind over its own
 * LiveSettings and a Mersenne generator with a fixed seed, sets the screen size and runs
 * Form_Load, so every test starts from the same loaded board. The mouse helpers build press, move
 * and release events with an explicit button state and deliver them synchronously to one control
 * through QApplication::sendEvent.
 */
#pragma once

#include "board/BoardWindow.h"
#include "board/PoolWindow.h"
#include "platform/Random.h"
#include "rules/LiveSettings.h"

#include <QApplication>
#include <QMouseEvent>
#include <memory>

namespace korvi::test {

// A loaded board with a seeded generator, on a known screen.
struct LoadedBoard
{
    // settings and random are declared before window, so they are built before the window that is
    // given them and destroyed after it.
    explicit LoadedBoard(BoardKind kind, Timing timing = Timing::Timed, QSize screen = QSize(1280, 1024))
        : random(20240601)
    {
        settings.setTiming(timing);
        window = std::make_unique<BoardWindow>(kind, settings, random);
        // The screen size is set before Form_Load runs.
        window->setScreenSize(screen);
        window->Form_Load();
    }

    BoardWindow& w() { return *window; }
    BoardModel& model() { return window->model(); }
    // Looks for a descendant by object name at any depth. Qt's findChild returns null if there is
    // none or it is not a T.
    template <typename T = QWidget> T* control(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    LiveSettings settings;
    MersenneRandom random;
    std::unique_ptr<BoardWindow> window;
};

// Mouse events with an explicit button state, sent straight to a control.
inline void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                      QPoint pos = QPoint(2, 2))
{
    // The global position is derived from the target, so the event is consistent wherever the
    // control lies on screen.
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void press(QWidget* target, Qt::MouseButton button)
{
    // At a press, the only button held is the one pressed.
    sendMouse(target, QEvent::MouseButtonPress, button, button);
}

inline void move(QWidget* target, Qt::MouseButtons buttons, QPoint pos = QPoint(3, 3))
{
    // A move carries no button of its own, only the ones still held.
    sendMouse(target, QEvent::MouseMove, Qt::NoButton, buttons, pos);
}

inline void release(QWidget* target, Qt::MouseButton button, QPoint pos = QPoint(2, 2))
{
    // After a release no button is held.
    sendMouse(target, QEvent::MouseButtonRelease, button, Qt::NoButton, pos);
}

} // namespace korvi::test
