/*
 * Creates one QShortcut per command with a non-empty key, parented to the window, each calling run
 * with that command's id.
 */
#include "shell/CommandKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace korvi {

void bindCommandKeys(QWidget* window, const std::function<void(CommandId)>& run)
{
    for (const Command& c : commands()) {
        if (!*c.key) continue;
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(c.key)), window);
        QObject::connect(shortcut, &QShortcut::activated, window, [run, id = c.id] { run(id); });
    }
}

} // namespace korvi
