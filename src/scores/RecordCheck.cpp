#include "scores/RecordCheck.h"

namespace korvi {

namespace {

// Digits only: a damaged value (empty, signed, junk, too large) is no number at all.
std::optional<qint64> wholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

bool isNewRecord(const std::optional<Record>& stored, qint64 lines, qint64 seconds)
{
    if (!stored)
        return true;
    const std::optional<qint64> bestLines = wholeNumber(stored->lines);
    const std::optional<qint64> bestTime = wholeNumber(stored->time);
    if (!bestLines || !bestTime)
        return true;
    if (lines != *bestLines)
        return lines < *bestLines;
    return *bestTime > seconds;
}

} // namespace korvi
