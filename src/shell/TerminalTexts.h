#pragma once

#include "rules/LiveSettings.h"

#include <QString>

// Every text Korvi writes on the terminal, in both languages: the command line's help, version
// and errors, and the questions and reports of the reset.
namespace korvi::terminal {

QString help(Language language);
QString version(); // the same in both languages
// The one-line pointer to --help that follows every command-line error.
QString helpHint(Language language);

QString unknownOption(Language language, const QString& option);
QString missingValue(Language language, const QString& option);
QString unexpectedValue(Language language, const QString& option);
QString unexpectedArgument(Language language, const QString& argument);
QString badSeed(Language language, const QString& value);
QString badBoard(Language language, const QString& value);
QString yesWithoutReset(Language language);
QString badSeedVariable(Language language, const QString& value);

QString resetNothingToMove(Language language);
QString resetFileList(Language language);
QString resetQuestion(Language language); // no line break: the answer follows on the same line
QString resetDeclined(Language language);
QString resetMoved(const QString& from, const QString& to); // the same in both languages
QString resetFailed(Language language, const QString& from, const QString& to);
// y, yes, o, oui in either case, whatever the language: a player answers in the one they think in.
bool isYes(const QString& answer);

} // namespace korvi::terminal
