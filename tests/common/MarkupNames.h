#pragma once

#include <QStringList>

namespace korvi::test {

// Names a player may type, or a hand-edited settings file may hold, that Qt would take for
// markup if it were let guess the text format; and a plain one.
inline QStringList markupNames()
{
    return {QStringLiteral("<b>Ada"), QStringLiteral("a<br>b"), QStringLiteral("AT&amp;T"),
            QStringLiteral("<img src=x>"), QStringLiteral("Ada")};
}

} // namespace korvi::test
