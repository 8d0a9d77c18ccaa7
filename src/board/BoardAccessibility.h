#pragma once

#include "rules/LiveSettings.h"

#include <QAccessible>
#include <QString>

class QWidget;

namespace korvi {

// Korvi's picture controls are plain widgets to Qt; these give them the roles a screen reader
// needs and let the notepad show its painted tiles as check boxes.

// Makes the roles given below and the notepad's tiles known to Qt's accessibility. Safe to call
// more than once; call it before a control's accessible object is first asked for.
void installAccessibility();

// The role a screen reader gives the control. Set it when the control is built.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// A press from a screen reader runs the control's `signal` (a signal without arguments, by its
// name), unless the control is disabled; `key` is the key that does the same.
void setAccessiblePress(QWidget* widget, const char* signal);
void setAccessibleKey(QWidget* widget, const QString& key);

// Sets an accessible name and description (either may stay as it is when null).
void setAccessibleTexts(QWidget* widget, const QString& name, const QString& description = QString());

// "rouge, point" / "red, dot"; "vide" / "empty" for the empty colour; empty for no colour.
QString pegDescription(int colour, Language language);

// Tells a screen reader that a painted part (child `child`) of a control changed.
void notifyTileChanged(QWidget* widget, int child, QAccessible::Event type);

} // namespace korvi
