/*
 * Gives a widget a chosen accessible role and, when the widget holds the kPressSignal property, a
 * press action that invokes the method of that name on the widget; kPressKey, if set, is reported
 * as that action's key binding. Any other action goes to QAccessibleWidget.
 */
#include "board/AccessibleControl.h"

#include <QMetaObject>
#include <QWidget>

namespace korvi {

AccessibleControl::AccessibleControl(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QByteArray AccessibleControl::pressSignal() const
{
    // The property holds the name of a method, read at each call, so it can be set or changed
    // after this object is made.
    return widget()->property(kPressSignal).toByteArray();
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // The press action is placed first in the list, and a disabled widget does not offer it at
    // all.
    if (!pressSignal().isEmpty() && widget()->isEnabled()) names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString& actionName)
{
    // A disabled control takes no click; it takes no press either.
    if (actionName == pressAction() && !pressSignal().isEmpty()) {
        // invokeMethod looks the name up on the widget's meta-object at call time and calls it
        // with no arguments.
        if (widget()->isEnabled()) QMetaObject::invokeMethod(widget(), pressSignal().constData());
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleControl::keyBindingsForAction(const QString& actionName) const
{
    const QString key = widget()->property(kPressKey).toString();
    if (actionName == pressAction() && !key.isEmpty()) return {key};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace korvi
