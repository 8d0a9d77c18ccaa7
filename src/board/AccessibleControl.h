#pragma once

#include <QAccessibleWidget>

namespace korvi {

// A picture control as a screen reader sees it: the role it was given and, for the controls
// that act, a press action that runs the control's own signal, with its key as the binding.
class AccessibleControl : public QAccessibleWidget
{
public:
    AccessibleControl(QWidget* widget, QAccessible::Role role);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Widget properties that describe the press action.
    static constexpr char kPressSignal[] = "korviAccessiblePress";
    static constexpr char kPressKey[] = "korviAccessibleKey";

private:
    QByteArray pressSignal() const;
};

} // namespace korvi
