#pragma once

#include <QString>

namespace korvi {

// What a game needs from the windows around it. The board window implements it; tests record it.
class GameEffects
{
public:
    virtual ~GameEffects() = default;

    // The win message: a modal box titled "Korvi" with one OK button and no icon. Returns once
    // the player has closed it (timer ticks go on meanwhile).
    virtual void showWinMessage(const QString& text) = 0;

    // Plays a sound file from the program's folder ("2.wav", "4.wav") without waiting.
    virtual void playSound(const QString& fileName) = 0;

    // The game menu's New-game and Abandon entries. Running: New game disabled (greyed picture 7),
    // Abandon enabled (picture 2). Not running: New game enabled (picture 1), Abandon disabled (8).
    virtual void setGameMenuRunning(bool running) = 0;

    // Carrier for the record check: the number of lines of the game just won, as text.
    virtual void setWonLines(const QString& lines) = 0;
};

// Does nothing; for a model that no window watches.
class NullEffects final : public GameEffects
{
public:
    void showWinMessage(const QString&) override {}
    void playSound(const QString&) override {}
    void setGameMenuRunning(bool) override {}
    void setWonLines(const QString&) override {}
};

} // namespace korvi
