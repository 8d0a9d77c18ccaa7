#pragma once

#include "rules/Options.h"

#include <QObject>

namespace korvi {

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

    // The option's index as KORVI.INI stores it; setOption takes an index inside the group.
    int option(OptionId id) const
    {
        switch (id) {
        case OptionId::Timing: return int(m_timing);
        case OptionId::Level: return int(m_level);
        case OptionId::Style: return int(m_style);
        case OptionId::Language: return int(m_language);
        }
        return 0;
    }
    void setOption(OptionId id, int index)
    {
        switch (id) {
        case OptionId::Timing: setTiming(static_cast<Timing>(index)); break;
        case OptionId::Level: setLevel(static_cast<Level>(index)); break;
        case OptionId::Style: setStyle(static_cast<BoardStyle>(index)); break;
        case OptionId::Language: setLanguage(static_cast<Language>(index)); break;
        }
    }

signals:
    void changed();

private:
    BoardStyle m_style = firstRunValue<BoardStyle>(OptionId::Style);
    Timing m_timing = firstRunValue<Timing>(OptionId::Timing);
    Level m_level = firstRunValue<Level>(OptionId::Level);
    Language m_language = firstRunValue<Language>(OptionId::Language);
};

} // namespace korvi
