/*
 * Builds the terminal messages for the command line and for the settings reset. Most take their
 * text from uiText in the chosen language and fill its %1 and %2 placeholders with QString::arg.
 * The version line and the moved-file line are fixed and not translated.
 */
#include "shell/TerminalTexts.h"

#include "rules/Texts.h"
#include "shell/Version.h"

namespace korvi::terminal {

QString help(Language language)
{
    return uiText(TextId::CliHelp, language);
}

QString version()
{
    // The version macro is joined to the literal when compiling, giving "korvi " followed by the
    // version and a newline.
    return QStringLiteral("korvi " KORVI_VERSION "\n");
}

QString helpHint(Language language)
{
    return uiText(TextId::CliHelpHint, language);
}

QString unknownOption(Language language, const QString& option)
{
    // arg puts the option in place of the text's lowest-numbered placeholder.
    return uiText(TextId::CliUnknownOption, language).arg(option);
}

QString missingValue(Language language, const QString& option)
{
    return uiText(TextId::CliMissingValue, language).arg(option);
}

QString unexpectedValue(Language language, const QString& option)
{
    return uiText(TextId::CliUnexpectedValue, language).arg(option);
}

QString unexpectedArgument(Language language, const QString& argument)
{
    return uiText(TextId::CliUnexpectedArgument, language).arg(argument);
}

QString badSeed(Language language, const QString& value)
{
    return uiText(TextId::CliBadSeed, language).arg(value);
}

QString badBoard(Language language, const QString& value)
{
    return uiText(TextId::CliBadBoard, language).arg(value);
}

QString yesWithoutReset(Language language)
{
    return uiText(TextId::CliYesWithoutReset, language);
}

QString badSeedVariable(Language language, const QString& value)
{
    return uiText(TextId::CliBadSeedVariable, language).arg(value);
}

QString resetNothingToMove(Language language)
{
    return uiText(TextId::CliResetNothingToMove, language);
}

QString resetFileList(Language language)
{
    return uiText(TextId::CliResetFileList, language);
}

QString resetQuestion(Language language)
{
    return uiText(TextId::CliResetQuestion, language);
}

QString resetDeclined(Language language)
{
    return uiText(TextId::CliResetDeclined, language);
}

QString resetMoved(const QString& from, const QString& to)
{
    // The line shows only the two paths and an arrow, so it needs no language.
    return QStringLiteral("%1 -> %2\n").arg(from, to);
}

QString resetFailed(Language language, const QString& from, const QString& to)
{
    // from fills %1 and to fills %2.
    return uiText(TextId::CliResetFailed, language).arg(from, to);
}

bool isYes(const QString& answer)
{
    // Spaces and case are ignored, so " Oui " counts as yes. The English and French words are both
    // accepted whatever the language, and an empty or null answer is a no.
    const QString word = answer.trimmed().toLower();
    return word == QLatin1String("y") || word == QLatin1String("yes") || word == QLatin1String("o") ||
           word == QLatin1String("oui");
}

} // namespace korvi::terminal
