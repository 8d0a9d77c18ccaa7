#pragma once

#include "analysis/GameReview.h"
#include "analysis/HintLadder.h"
#include "rules/Texts.h"

#include <QString>
#include <vector>

namespace korvi {

// The words of the hints and of the review, in either language, from the text and colour tables.

// A colour's name ("rouge", "empty").
QString colourName(int colour, Language language);
// "rouge, bleu"; the given "none" text when there is no colour.
QString colourNames(const std::vector<int>& colours, Language language, TextId none);
// A row's colours from hole A to hole E.
QString rowColourNames(Row row, Language language);
// One decimal, with the language's decimal sign.
QString decimalText(double value, Language language);

// The hint window's text for a hint given on the running game `game`.
QString hintText(const Hint& hint, const GameRecord& game, Language language);

// Whether a reviewed line could have been the hidden row, in a few words.
QString verdictText(const LineCheck& check, Language language);
// The review's summary: when the hidden row was certain, and the solver's count of lines.
QString reviewSummary(const GameReview& review, Language language);

} // namespace korvi
