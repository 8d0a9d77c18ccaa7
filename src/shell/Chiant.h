#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace korvi {

// The farewell window. Quit shows it over everything; its five-second timer ends the program on
// its second tick, whatever the player does meanwhile.
class Chiant : public QWidget
{
    Q_OBJECT
public:
    // endProgram runs on the second tick; by default it leaves the event loop with code 0.
    explicit Chiant(std::function<void()> endProgram = {}, QWidget* parent = nullptr);

    // Shows the window. The first call loads it (centres it, writes the notice, starts the
    // timer); later calls only show it again, so quitting from two places gives one farewell.
    void open();

    void Timer1_Timer();

    bool isLoaded() const { return m_loaded; }
    bool ticked() const { return m_ticked; } // set by the first tick
    QTimer* Timer1() const { return m_timer; }
    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();

    std::function<void()> m_endProgram;
    QTimer* m_timer = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    bool m_loaded = false;
    bool m_ticked = false;
};

} // namespace korvi
