/*
 * Converts packed rows to and from digit text, scores a guess against a hidden row, and checks
 * which rows a level may hide, reading holes through colour() from hole A to hole E.
 */
#include "rules/Row.h"

#include <algorithm>

namespace korvi {

QString Row::toString() const
{
    QString out;
    for (int c = 0; c < kColumns; ++c)
        out += QChar(u'0' + colour(c));
    return out;
}

Row Row::fromString(const QString& text)
{
    // A wrong length or any digit outside kEmptyColour..kColourCount gives a default row, never a
    // partly filled one.
    if (text.size() != kColumns)
        return {};
    Row r;
    for (int c = 0; c < kColumns; ++c) {
        const int k = text.at(c).unicode() - u'0';
        if (k < kEmptyColour || k > kColourCount)
            return {};
        r.setColour(c, k);
    }
    return r;
}

Answer score(Row hidden, Row guess)
{
    Answer a;
    // One count per nibble value, so that no packed value can index past the end.
    std::array<int, 16> hiddenCount{};
    std::array<int, 16> guessCount{};
    // Unmatched holes are tallied per colour on each side, and each colour then adds the smaller
    // tally as whites. For example, hidden 23456 against 24465 gives blacks at A and C and whites
    // for 5 and 6, so (2, 2).
    for (int c = 0; c < kColumns; ++c) {
        const int h = hidden.colour(c);
        const int g = guess.colour(c);
        if (h == g && h != kNoColour) {
            ++a.blacks;
        } else {
            ++hiddenCount[static_cast<std::size_t>(h)];
            ++guessCount[static_cast<std::size_t>(g)];
        }
    }
    for (int k = kEmptyColour; k < 16; ++k)
        a.whites += std::min(hiddenCount[static_cast<std::size_t>(k)], guessCount[static_cast<std::size_t>(k)]);
    return a;
}

bool allowed(Level level, Row row)
{
    if (!row.isComplete())
        return false;
    if (level == Level::Expert)
        return true;
    // Bit k marks colour k as used, so a repeated colour is rejected.
    unsigned seen = 0;
    for (int c = 0; c < kColumns; ++c) {
        const int k = row.colour(c);
        if (level == Level::Beginner && k == kEmptyColour)
            return false;
        if (seen & (1u << k))
            return false;
        seen |= 1u << k;
    }
    return true;
}

} // namespace korvi
