/*
 * Runs a modal Yes/No box and returns true only when it ends on Yes; any other result gives false.
 */
#include "scores/gui/YesNoQuestion.h"

#include <QMessageBox>

namespace korvi {

bool askYesNo(QWidget* parent, const QString& title, const QString& question, bool yesByDefault)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace korvi
