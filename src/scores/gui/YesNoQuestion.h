#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace korvi {

// A question with a Yes and a No, answered true for Yes. Windows that ask one take it as a value
// so that tests can answer in the player's place.
using YesNoQuestion = std::function<bool(QWidget* parent, const QString& title, const QString& question)>;

// A modal message box; Enter gives the default answer.
bool askYesNo(QWidget* parent, const QString& title, const QString& question, bool yesByDefault);

} // namespace korvi
