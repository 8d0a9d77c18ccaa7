#pragma once

#include <QString>

namespace korvi {

// Where Korvi keeps what it learns from games (the history, a game saved on quit), beside and
// never inside KORVI.INI: ${XDG_DATA_HOME:-$HOME/.local/share}/korvi.
class DataFolder
{
public:
    // Without a trailing separator. The folder is created by the first write, not here.
    static QString path();
    static QString historyPath();   // history.jsonl
    static QString savedGamePath(); // saved-game.json

    // Creates the folder that holds `filePath` when it is missing. False when it cannot.
    static bool makeFolderFor(const QString& filePath);

    // `wanted` when no file has that name, else the first of "base-2.ext", "base-3.ext", … that is
    // free, so that moving a file aside never overwrites an older one.
    static QString freeName(const QString& wanted);
};

} // namespace korvi
