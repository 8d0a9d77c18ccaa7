/*
 * Turns hints and game reviews into text taken from the uiText table, filling each text's
 * placeholders with arg() in order. hintText puts a header over one of three bodies, chosen by the
 * hint's rung. The colour and decimal helpers serve those bodies and are also offered to other
 * code.
 */
#include "analysis/AnalysisTexts.h"

#include "rules/Colours.h"
#include "rules/Texts.h"

#include <QStringList>

namespace korvi {

namespace {

QString text(TextId id, Language language)
{
    return uiText(id, language);
}

QString placedPegs(const PositionFacts& facts, Language language)
{
    QStringList pegs;
    for (int c = 0; c < kColumns; ++c) {
        const int colour = facts.placed[static_cast<std::size_t>(c)];
        if (colour == kNoColour) continue;
        // The hole letter is 'A' plus the column, so column 2 gives 'C'; holes still at kNoColour
        // are left out.
        pegs << text(TextId::HintPlacedPeg, language).arg(QChar(u'A' + c), colourName(colour, language));
    }
    return pegs.isEmpty() ? text(TextId::HintNoPeg, language) : pegs.join(QStringLiteral(", "));
}

QString checkText(const Hint& hint, const GameRecord& game, Language language)
{
    // This is the number of the line about to be played: after three lines it is 4.
    const int line = static_cast<int>(game.lines.size()) + 1;
    // With no line played yet there is no answer to check against.
    if (game.lines.empty()) return text(TextId::HintNoAnswerYet, language);
    const LineCheck& check = hint.check;
    if (!check.fits) {
        // contradictedLine counts from 1, hence the minus one; the args fill the line, the answer
        // the row would have given, then the answer actually given.
        const Answer had = game.lines[static_cast<std::size_t>(check.contradictedLine - 1)].answer;
        return text(TextId::HintContradicted, language)
            .arg(check.contradictedLine)
            .arg(check.wouldHaveGiven.blacks)
            .arg(check.wouldHaveGiven.whites)
            .arg(had.blacks)
            .arg(had.whites);
    }
    QString words = text(TextId::HintFits, language).arg(line);
    // The row fits every answer, but the note is added when the level never hides such a row.
    if (!check.levelCanHide) words += QLatin1Char(' ') + text(TextId::HintLevelNeverHides, language);
    return words;
}

QString factsText(const PositionFacts& facts, Language language)
{
    // With no candidate left, one sentence replaces the four lines of facts.
    if (facts.candidates == 0) return text(TextId::HintNoRowLeft, language);
    return QStringList{
        text(TextId::HintPossible, language).arg(facts.candidates),
        text(TextId::HintPresent, language).arg(colourNames(facts.present, language, TextId::HintNoColour)),
        text(TextId::HintAbsent, language).arg(colourNames(facts.absent, language, TextId::HintNoColour)),
        text(TextId::HintPlaced, language).arg(placedPegs(facts, language))}
        .join(QLatin1Char('\n'));
}

QString bestText(const LineChoice& best, int line, Language language)
{
    // Without candidates the best row is incomplete, so it is not shown.
    if (best.candidates == 0) return text(TextId::HintNoRowLeft, language);
    return QStringList{
        text(TextId::HintBestLine, language).arg(line).arg(rowColourNames(best.row, language)),
        text(TextId::HintBestExpected, language).arg(decimalText(best.expectedLeft(), language)),
        text(TextId::HintMayChange, language)}
        .join(QLatin1Char('\n'));
}

} // namespace

QString colourName(int colour, Language language)
{
    const ColourInfo* info = colourInfo(colour);
    // An unknown colour, for which colourInfo gives null, yields an empty name.
    return info ? text(info->name, language) : QString();
}

QString colourNames(const std::vector<int>& colours, Language language, TextId none)
{
    QStringList names;
    for (int colour : colours)
        names << colourName(colour, language);
    return names.isEmpty() ? text(none, language) : names.join(QStringLiteral(", "));
}

QString rowColourNames(Row row, Language language)
{
    const auto colours = row.colours();
    return colourNames(std::vector<int>(colours.begin(), colours.end()), language, TextId::HintNoColour);
}

QString decimalText(double value, Language language)
{
    // Always one decimal, so 2.46 gives "2.5", or "2,5" in French.
    QString number = QString::number(value, 'f', 1);
    if (language == Language::French) number.replace(QLatin1Char('.'), QLatin1Char(','));
    return number;
}

QString hintText(const Hint& hint, const GameRecord& game, Language language)
{
    const int line = static_cast<int>(game.lines.size()) + 1;
    QString body;
    // Rung 1 checks the current line, rung 2 gives the facts, and any other rung falls to the best
    // line.
    switch (hint.rung) {
    case 1:
        body = checkText(hint, game, language);
        break;
    case 2:
        body = factsText(hint.facts, language);
        break;
    default:
        body = bestText(hint.best, line, language);
        break;
    }
    // The header takes the rung and the line number, followed by a blank line and then the body.
    return text(TextId::HintHeader, language).arg(hint.rung).arg(line) + QStringLiteral("\n\n") + body;
}

QString verdictText(const LineCheck& check, Language language)
{
    // A contradiction is reported before the level's limit; only a row passing both gets the plain
    // yes.
    if (!check.fits) return text(TextId::ReviewContradicts, language).arg(check.contradictedLine);
    if (!check.levelCanHide) return text(TextId::ReviewLevelNeverHides, language);
    return text(TextId::ReviewYes, language);
}

QString reviewSummary(const GameReview& review, Language language)
{
    QStringList sentences;
    // A certainAfter of zero stands for never certain.
    sentences << (review.certainAfter > 0
                      ? text(TextId::ReviewCertainAfter, language).arg(review.certainAfter)
                      : text(TextId::ReviewNeverCertain, language));
    // The solver's count appears only when the review holds solver lines.
    if (!review.solverLines.empty())
        sentences << text(TextId::ReviewSolverNeeds, language).arg(review.solverLines.size());
    return sentences.join(QLatin1Char(' '));
}

} // namespace korvi
