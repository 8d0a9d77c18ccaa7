#pragma once

#include "rules/LiveSettings.h"

#include <QString>

namespace korvi {

// What the board's line label (QuelleLigne) means: the current line of a running game, or the
// outcome. The text shown is derived from it; the language is the one selected when the
// outcome was written.
struct LineLabel
{
    enum class Kind { Line, Won, Lost };

    Kind kind = Kind::Lost;
    int line = 1; // 1..12 while kind == Line
    Language language = Language::French;

    static LineLabel running(int line) { return {Kind::Line, line, Language::French}; }
    static LineLabel won(Language lang) { return {Kind::Won, 0, lang}; }
    static LineLabel lost(Language lang) { return {Kind::Lost, 0, lang}; }

    // "1".."12", "GAGNE !!!", "WON !!!", "PERDU !!!", "LOST !!!"
    QString text() const;
    bool isRunning() const { return kind == Kind::Line; }
    bool isEnded() const { return kind != Kind::Line; }
    bool isLost() const { return kind == Kind::Lost; }

    // The end texts of one language, as the board writes them.
    static QString wonText(Language lang);  // "GAGNE !!!" / "WON !!!"
    static QString lostText(Language lang); // "PERDU !!!" / "LOST !!!"

    // Equal when they show the same text: the line for a running game, the language for an end.
    bool operator==(const LineLabel& other) const;
};

} // namespace korvi
