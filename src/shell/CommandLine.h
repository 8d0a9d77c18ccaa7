#pragma once

#include "rules/BoardKind.h"
#include "rules/LiveSettings.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QTextStream;

namespace korvi {

// What the command line asks of this run: the program first, then its options with Qt's own
// (-platform, -style ...) taken out. Help, version, reset and errors are answered on the terminal
// in the player's language, before any QApplication exists: they must work with no display.
class CommandLine
{
public:
    enum class Request { Play, Help, Version, Reset, Error };

    // The language of the saved options; English when there is no settings file yet. Only reads:
    // asking for help must not leave a settings file behind.
    static Language savedLanguage();
    static Language savedLanguage(const QString& settingsPath);
    // main's arguments as Korvi reads them, decoded as QCoreApplication decodes them.
    static QStringList programArguments(int argc, char* argv[]);
    // Without the options QApplication takes out for itself, wherever they stand, so that the
    // run is decided before Qt starts and Qt's options still go with any of Korvi's.
    static QStringList withoutQtOptions(const QStringList& arguments);

    explicit CommandLine(Language language = Language::English);
    void parse(const QStringList& arguments);

    Request request() const { return m_request; }
    // --seed, else KORVI_SEED; nothing for a seed from the device.
    std::optional<std::uint64_t> seed() const { return m_seed; }
    // --board; nothing lets the screen and the saved style choose.
    std::optional<BoardKind> board() const { return m_board; }
    bool assumeYes() const { return m_yes; }
    // The help text, the version line, or the error followed by the hint to --help.
    const QString& message() const { return m_message; }
    // Said on standard error when the game starts all the same (a KORVI_SEED that is no number).
    const QString& warning() const { return m_warning; }

    // Answers what needs no window: help and version (status 0), errors (2), the reset. Gives
    // nothing when the game is to start, after writing any warning.
    std::optional<int> answer(QTextStream& in, QTextStream& out, QTextStream& err) const;
    std::optional<int> answer() const; // on the process's own terminal streams

private:
    void fail(const QString& text);

    Language m_language;
    Request m_request = Request::Play;
    std::optional<std::uint64_t> m_seed;
    std::optional<BoardKind> m_board;
    bool m_yes = false;
    QString m_message;
    QString m_warning;
};

} // namespace korvi
