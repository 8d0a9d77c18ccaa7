#include "scores/GameClock.h"
#include "rules/Texts.h"

namespace korvi {

namespace {

constexpr int kDash = 10;

void showDashes(ClockState& clock)
{
    clock.digits = {kDash, kDash, kDash};
}

// Both the running tick and the end tick leave the clock in the same stopped state.
void stop(ClockState& clock)
{
    clock.timeText = uiText(TextId::ClockOver, Language::French);
    clock.count = 0;
    clock.timerEnabled = false;
    showDashes(clock);
}

int digitOf(QChar c)
{
    const int d = c.digitValue();
    return (d >= 0 && d <= 9) ? d : kDash;
}

} // namespace

ClockTick Timer1_Timer(BoardModel& model)
{
    ClockState& clock = model.clock();
    ClockTick tick;

    // Nothing has been dragged over the board yet: the clock waits, whatever the line label says.
    if (!clock.started) {
        showDashes(clock);
        clock.timeText = uiText(TextId::ClockPause, Language::French);
        tick.kind = ClockTick::Kind::Waiting;
        return tick;
    }

    switch (model.lineLabel().kind) {
    case LineLabel::Kind::Won:
        tick.kind = ClockTick::Kind::Won;
        tick.wonSeconds = clock.count;
        stop(clock);
        return tick;
    case LineLabel::Kind::Lost:
        tick.kind = ClockTick::Kind::Lost;
        stop(clock);
        return tick;
    case LineLabel::Kind::Line:
        break;
    }

    ++clock.count;
    clock.timeText = QString::number(clock.count);
    Compter(clock);
    tick.kind = ClockTick::Kind::Counting;
    return tick;
}

void Compter(ClockState& clock)
{
    const QString& s = clock.timeText;
    if (s.isEmpty())
        return;

    // The last three characters, right-aligned and padded with zeros: the count modulo 1000.
    const qsizetype m = s.size();
    for (int slot = 2, back = 1; slot >= 0; --slot, ++back)
        clock.digits[slot] = back <= m ? digitOf(s.at(m - back)) : 0;
}

void showCount(ClockState& clock)
{
    const qint64 shown = clock.count % 1000;
    clock.digits = {int(shown / 100), int(shown / 10 % 10), int(shown % 10)};
}

ClockTick finishPendingEnd(BoardModel& model)
{
    ClockState& clock = model.clock();
    if (!clock.timerEnabled || !model.lineLabel().isEnded())
        return {};

    // The previous game's end tick has not come yet: run it now, so a win still reaches the
    // record check and the new game does not inherit the old count.
    const ClockTick tick = Timer1_Timer(model);
    clock.count = 0;
    return tick;
}

} // namespace korvi
