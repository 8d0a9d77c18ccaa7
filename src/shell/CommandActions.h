#pragma once

#include "board/Command.h"
#include "rules/LiveSettings.h"

#include <QObject>
#include <array>
#include <vector>

class QAction;
class QWidget;

namespace korvi {

class Resolution;

// The menu bar's keys, made from the command table: one QAction per command that has a key,
// run through the same dispatch as the drop-downs, and the keys that open the drop-downs (F10,
// and Alt with the first letter of a button's word in the applied language).
class CommandActions : public QObject
{
    Q_OBJECT
public:
    explicit CommandActions(Resolution& app, QObject* parent = nullptr);

    // The keys work while `window` is the active window.
    void attach(QWidget* window);
    // A command's key works when its drop-down item would be enabled.
    void setCommandState(const CommandState& state);
    void setLanguage(Language language);

    QAction* commandAction(CommandId id) const; // null for a command without a key
    QAction* menuAction(MenuId menu) const;     // Alt with the drop-down's letter
    QAction* firstMenuAction() const { return m_firstMenu; }

private:
    struct Entry
    {
        const Command* command;
        QAction* action;
    };
    QAction* makeAction();

    Resolution& m_app;
    std::vector<Entry> m_commands;
    std::array<QAction*, kMenuCount> m_menus{};
    QAction* m_firstMenu = nullptr;
};

} // namespace korvi
