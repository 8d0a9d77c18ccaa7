/*
 * Turns a line label into the text it shows and compares labels by that text.
 */
#include "rules/LineLabel.h"
#include "rules/Texts.h"

namespace korvi {

QString LineLabel::wonText(Language lang)
{
    return uiText(TextId::LineWon, lang);
}

QString LineLabel::lostText(Language lang)
{
    return uiText(TextId::LineLost, lang);
}

QString LineLabel::text() const
{
    switch (kind) {
    case Kind::Line:
        return QString::number(line);
    case Kind::Won:
        return wonText(language);
    case Kind::Lost:
        // Lost leaves the switch and gets the lost text below.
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
