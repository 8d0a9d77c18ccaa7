/*
 * Turns the command table into QActions owned by this object: one per command that has a key, one
 * Alt+letter action per drop-down, and F10 for the first drop-down. Each trigger does nothing
 * while a modal widget is up, and otherwise hands off to Resolution's runCommand or openMenuByKey.
 * attach adds the actions to a window, setCommandState enables the command keys, and setLanguage
 * renames the actions and rebinds the Alt letters.
 */
#include "shell/CommandActions.h"

#include "shell/Resolution.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace korvi {

CommandActions::CommandActions(Resolution& app, QObject* parent) : QObject(parent), m_app(app)
{
    for (const Command& c : commands()) {
        // Commands without a key get no action, which is why commandAction can return null.
        if (QString::fromLatin1(c.key).isEmpty()) continue;
        QAction* action = makeAction();
        action->setShortcut(QKeySequence(QString::fromLatin1(c.key)));
        // The id is captured by value, since the lambda outlives the loop variable.
        connect(action, &QAction::triggered, this, [this, id = c.id] {
            if (!QApplication::activeModalWidget()) m_app.runCommand(id);
        });
        m_commands.push_back({&c, action});
    }
    for (int k = 0; k < kMenuCount; ++k) {
        QAction* action = makeAction();
        connect(action, &QAction::triggered, this, [this, k] {
            if (!QApplication::activeModalWidget()) m_app.openMenuByKey(k);
        });
        // Menu actions have no shortcut yet; setLanguage below gives them their Alt letters.
        m_menus[static_cast<std::size_t>(k)] = action;
    }
    m_firstMenu = makeAction();
    m_firstMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(m_firstMenu, &QAction::triggered, this, [this] {
        if (!QApplication::activeModalWidget()) m_app.openMenuByKey(0);
    });
    // Until a language is applied, texts and Alt letters are the French ones.
    setLanguage(Language::French);
}

QAction* CommandActions::makeAction()
{
    auto* action = new QAction(this);
    // Active while one of the windows it is attached to is the active window: an open drop-down
    // is a window of its own, so the keys wait for it to close; a modal box is checked at the
    // trigger, since it may not have taken the activation yet.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

void CommandActions::attach(QWidget* window)
{
    if (!window) return;
    for (const Entry& e : m_commands)
        window->addAction(e.action);
    for (QAction* action : m_menus)
        window->addAction(action);
    // The same actions can be attached to several windows; each then triggers while any one of
    // those windows is active.
    window->addAction(m_firstMenu);
}

void CommandActions::setCommandState(const CommandState& state)
{
    // Only command keys follow the state; the menu keys and F10 stay enabled.
    for (const Entry& e : m_commands)
        e.action->setEnabled(isAvailable(*e.command, state));
}

void CommandActions::setLanguage(Language language)
{
    for (const Entry& e : m_commands)
        e.action->setText(uiText(e.command->text, language));
    for (int k = 0; k < kMenuCount; ++k) {
        const auto menu = static_cast<MenuId>(k);
        QAction* action = m_menus[static_cast<std::size_t>(k)];
        action->setText(uiText(menuFrame(menu).barText, language));
        // The letter depends on the language, so a change of language also moves the Alt shortcut.
        action->setShortcut(QKeySequence(QStringLiteral("Alt+") + menuLetter(menu, language)));
    }
}

QAction* CommandActions::commandAction(CommandId id) const
{
    for (const Entry& e : m_commands)
        if (e.command->id == id) return e.action;
    return nullptr;
}

QAction* CommandActions::menuAction(MenuId menu) const
{
    return m_menus[static_cast<std::size_t>(menu)];
}

} // namespace korvi
