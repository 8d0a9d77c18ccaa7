// The settings start-up on any file.
//
// Input: one byte choosing the options that are live before the start, then the file's bytes.
//
// Checked: every option ends inside its group; a stored option that is a number inside its group
// is selected, any other gives the first-run value; stored options and a whole stored record
// keep their values; missing keys get their first-run values; a damaged file is set aside whole;
// a second start changes nothing.
#include "FuzzSupport.h"

#include "platform/Profile.h"
#include "scores/SettingsFile.h"

#include <QFile>

using namespace korvi;
using namespace korvi::fuzz;

namespace {

QString keyOf(const OptionInfo& option)
{
    return QString::fromLatin1(option.key.data(), qsizetype(option.key.size()));
}

const QList<IniKey>& recordKeys()
{
    static const QList<IniKey> keys{{QStringLiteral("HighScore"), QStringLiteral("Temps")},
                                    {QStringLiteral("HighScore"), QStringLiteral("Nom")},
                                    {QStringLiteral("HighScore"), QStringLiteral("Ligne")}};
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const int liveBefore = input.byte();
    const QByteArray start = input.rest();

    const QString folder = scratch() + QStringLiteral("/settings");
    const QString path = folder + QStringLiteral("/KORVI.INI");
    resetFolder(folder);
    writeFile(path, start);

    QList<IniKey> optionKeys;
    for (const OptionInfo& option : kOptionTable)
        optionKeys.append({QStringLiteral("Options"), keyOf(option)});
    const bool damaged = IsDamagedProfile(path);
    const QList<std::optional<QString>> options = ReadIniKeys(path, optionKeys);
    const QList<std::optional<QString>> record = ReadIniKeys(path, recordKeys());

    LiveSettings live;
    for (std::size_t i = 0; i < kOptionTable.size(); ++i)
        live.setOption(OptionId(i), (liveBefore >> i) % kOptionTable[i].choices);
    const SettingsFile settings(path);
    settings.startUp(live);

    const QList<std::optional<QString>> optionsAfter = ReadIniKeys(path, optionKeys);
    for (std::size_t i = 0; i < kOptionTable.size(); ++i) {
        const OptionInfo& option = kOptionTable[i];
        const int selected = live.option(OptionId(i));
        check(selected >= 0 && selected < option.choices, "an option inside its group");
        const std::optional<QString>& stored = options.at(qsizetype(i));
        bool ok = false;
        const int number = stored ? stored->toInt(&ok) : -1;
        const bool usable = !damaged && ok && number >= 0 && number < option.choices;
        check(selected == (usable ? number : option.firstRun), "the stored option, or its first-run value");
        if (!damaged && stored)
            check(optionsAfter.at(qsizetype(i)) == stored, "a stored option is kept");
        else
            check(optionsAfter.at(qsizetype(i)) == QString::number(option.firstRun),
                  "a missing option is written");
    }

    const std::optional<Record> after = settings.readRecord();
    check(after.has_value(), "a record after the start");
    const bool wholeRecord = !damaged && record.at(0) && record.at(1) && record.at(2);
    if (wholeRecord) {
        check(ReadIniKeys(path, recordKeys()) == record, "a stored record is kept");
    } else {
        const Record reset = SettingsFile::resetRecord();
        check(after->time == reset.time && after->name == reset.name && after->lines == reset.lines,
              "an incomplete record is reset");
    }
    check(ReadIniFile(path, QStringLiteral("Auteur"), QStringLiteral("Nom")) == SettingsFile::creditText(),
          "the credit");
    if (damaged)
        check(readFile(path + QStringLiteral(".bad")) == start, "a damaged file is set aside whole");

    const QByteArray once = readFile(path);
    LiveSettings again;
    settings.startUp(again);
    check(readFile(path) == once, "a second start changes nothing");
    for (std::size_t i = 0; i < kOptionTable.size(); ++i)
        check(again.option(OptionId(i)) == live.option(OptionId(i)),
              "a second start selects the same options");
    return 0;
}
