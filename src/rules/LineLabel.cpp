#include "rules/LineLabel.h"

namespace korvi {

QString LineLabel::wonText(Language lang)
{
    return lang == Language::French ? QStringLiteral("GAGNE !!!") : QStringLiteral("WON !!!");
}

QString LineLabel::lostText(Language lang)
{
    return lang == Language::French ? QStringLiteral("PERDU !!!") : QStringLiteral("LOST !!!");
}

QString LineLabel::text() const
{
    switch (kind) {
    case Kind::Line:
        return QString::number(line);
    case Kind::Won:
        return wonText(language);
    case Kind::Lost:
        break;
    }
    return lostText(language);
}

bool LineLabel::operator==(const LineLabel& other) const
{
    if (kind != other.kind)
        return false;
    return kind == Kind::Line ? line == other.line : language == other.language;
}

} // namespace korvi
