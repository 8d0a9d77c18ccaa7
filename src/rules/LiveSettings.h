#pragma once

#include <QObject>

namespace korvi {

// The indices are the ones stored in KORVI.INI and shown by the options dialog's groups.
enum class BoardStyle { A = 0, B = 1 };     // A: the tall normal board, B: the compact board
enum class Timing { Timed = 0, Untimed = 1 }; // "OUI"/"YES", "NON"/"NO"
enum class Level { Beginner = 0, Normal = 1, Expert = 2 };
enum class Language { French = 0, English = 1 };

// The four options as the whole program sees them while it runs. The options dialog shows and
// changes this object at once, so a choice the player has not confirmed is live too (Cancel
// leaves it live until the dialog is activated again). Defaults are the first-run values.
class LiveSettings : public QObject
{
    Q_OBJECT
public:
    explicit LiveSettings(QObject* parent = nullptr) : QObject(parent) {}

    BoardStyle style() const { return m_style; }
    Timing timing() const { return m_timing; }
    Level level() const { return m_level; }
    Language language() const { return m_language; }

    void setStyle(BoardStyle v) { if (v != m_style) { m_style = v; emit changed(); } }
    void setTiming(Timing v) { if (v != m_timing) { m_timing = v; emit changed(); } }
    void setLevel(Level v) { if (v != m_level) { m_level = v; emit changed(); } }
    void setLanguage(Language v) { if (v != m_language) { m_language = v; emit changed(); } }

    bool french() const { return m_language == Language::French; }

signals:
    void changed();

private:
    BoardStyle m_style = BoardStyle::A;
    Timing m_timing = Timing::Timed;
    Level m_level = Level::Normal;
    Language m_language = Language::French;
};

} // namespace korvi
