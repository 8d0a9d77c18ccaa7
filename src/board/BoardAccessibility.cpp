/*
 * Connects Korvi's widgets to Qt accessibility through a factory and dynamic widget properties.
 * The setters store a role, a press signal and a key on the widget. The factory, installed once,
 * makes a ColourWindow a NotepadAccessible and any widget carrying a role an AccessibleControl,
 * leaving the rest to Qt. Texts are set only when they change, and tile events go out only while
 * an accessibility client is active.
 */
#include "board/BoardAccessibility.h"

#include "board/AccessibleControl.h"
#include "board/ColourWindow.h"
#include "board/NotepadAccessible.h"
#include "rules/Colours.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace korvi {

namespace {

constexpr char kRoleProperty[] = "korviAccessibleRole";

// Qt passes the class name with its namespace; returning nullptr lets other factories or Qt's
// defaults serve the object.
QAccessibleInterface* korviAccessible(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("korvi::ColourWindow"))
        return new NotepadAccessible(static_cast<ColourWindow*>(widget));
    const QVariant role = widget->property(kRoleProperty);
    // The role is stored as an int by setAccessibleRole and cast back here.
    if (role.isValid()) return new AccessibleControl(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A static flag makes repeated calls install the factory only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(korviAccessible);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void setAccessiblePress(QWidget* widget, const char* signal)
{
    widget->setProperty(AccessibleControl::kPressSignal, QByteArray(signal));
}

void setAccessibleKey(QWidget* widget, const QString& key)
{
    widget->setProperty(AccessibleControl::kPressKey, key);
}

void setAccessibleTexts(QWidget* widget, const QString& name, const QString& description)
{
    // Qt tells a listening screen reader of every change, so unchanged texts are left alone.
    if (!name.isNull() && widget->accessibleName() != name) widget->setAccessibleName(name);
    if (!description.isNull() && widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString pegDescription(int colour, Language language)
{
    const ColourInfo* info = colourInfo(colour);
    if (!info) return {};
    const QString name = uiText(info->name, language);
    if (info->mark == PegMark::None) return name;
    // The AccPeg text receives the colour name as its first argument and the mark name as its
    // second.
    return uiText(TextId::AccPeg, language).arg(name, uiText(info->markName, language));
}

void notifyTileChanged(QWidget* widget, int child, QAccessible::Event type)
{
    // Nothing is built when no assistive client is listening.
    if (!QAccessible::isActive()) return;
    if (type == QAccessible::StateChanged) {
        QAccessible::State changed;
        // Checked and mixed are both flagged as changed, so the reader re-reads the tile's check
        // state whatever it became.
        changed.checked = true;
        changed.checkStateMixed = true;
        QAccessibleStateChangeEvent event(widget, changed);
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(widget, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace korvi
