#pragma once

// Shared by the rules tests: a board model with recorded effects and a scriptable generator.

#include "platform/Random.h"
#include "rules/BoardModel.h"

#include <QStringList>

#include <array>

namespace korvi::test {

using Colours = std::array<int, 5>;

// Logs every effect in order. The win message also notes the state the model shows while the
// message is open.
class RecordingEffects final : public GameEffects
{
public:
    QStringList log;
    const BoardModel* model = nullptr;

    void showWinMessage(const QString& text) override
    {
        log << QStringLiteral("message:") + text;
        if (model) {
            log << QStringLiteral("during message: label=%1 won=%2 validate=%3 hidden=%4")
                       .arg(model->lineLabel().text())
                       .arg(model->wonFlag())
                       .arg(model->validateEnabled())
                       .arg(model->hiddenVisible());
        }
    }
    void playSound(const QString& fileName) override { log << QStringLiteral("sound:") + fileName; }
    void setGameMenuRunning(bool running) override { log << QStringLiteral("menu:%1").arg(running); }
    void setWonLines(const QString& lines) override { log << QStringLiteral("wonLines:") + lines; }

    bool contains(const QString& prefix) const
    {
        for (const QString& entry : log) {
            if (entry.startsWith(prefix))
                return true;
        }
        return false;
    }
};

// One board with its settings, a generator that plays back pushed numbers (then goes on seeded),
// and the effects recorder.
struct Game
{
    LiveSettings settings;
    ScriptedRandom random;
    RecordingEffects effects;
    BoardModel model;

    explicit Game(BoardKind kind = BoardKind::Normal, Level level = Level::Normal,
                  Language language = Language::French, std::uint32_t seed = 1)
        : random({}, seed), model(kind, settings, random, effects)
    {
        settings.setLevel(level);
        settings.setLanguage(language);
        effects.model = &model;
    }

    // Puts colours on the current line's holes, as drops from the pool would.
    void place(const Colours& colours)
    {
        const int first = holeIndex(model.lineLabel().line, 0);
        for (int c = 0; c < kColumns; ++c)
            model.setHoleColour(first + c, colours[c]);
    }

    void validate(const Colours& colours)
    {
        place(colours);
        model.cmdOK_Click();
    }

    // Validates lines until the current line is `line`, with guesses that never win.
    void advanceTo(int line)
    {
        while (model.lineLabel().isRunning() && model.lineLabel().line < line)
            model.cmdOK_Click();
    }

    std::array<KeyPeg, 5> keys(int line) const
    {
        std::array<KeyPeg, 5> out{};
        for (int s = 0; s < kColumns; ++s)
            out[s] = model.keyHole(holeIndex(line, s));
        return out;
    }

    std::array<int, 5> hiddenRow() const
    {
        Colours out{};
        for (int c = 0; c < kColumns; ++c)
            out[c] = model.hidden(c).colour;
        return out;
    }

    QList<int> poolColours() const
    {
        QList<int> out;
        for (int i = 0; i < model.poolSize(); ++i)
            out << model.poolPeg(i).colour;
        return out;
    }
};

inline Colours toRow(const QList<int>& list)
{
    Colours row{};
    for (int c = 0; c < kColumns; ++c)
        row[c] = list.value(c);
    return row;
}

} // namespace korvi::test
