/*
 * Converts single field values of the data files to and from text: whole numbers from JSON,
 * date-times with an explicit UTC offset, recorded lines and rows of colour digits. The parsers
 * answer anything off the exact form with an empty optional or an invalid value, so callers can
 * chain them and test once.
 */
#include "scores/HistoryFields.h"

#include <cmath>
#include <cstdlib>

namespace korvi::HistoryFields {

namespace {

// The whole number written in text[from, from + length), or -1.
int digits(QByteArrayView text, qsizetype from, qsizetype length)
{
    // No overflow check: every call in this file passes a length of at most four digits.
    int n = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

std::optional<qint64> wholeNumber(const QJsonValue& value, qint64 high)
{
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    // The negated test also refuses NaN; the floor test refuses fractions such as 3.5.
    if (!(d >= 0.0 && d <= double(high)) || std::floor(d) != d) return std::nullopt;
    return static_cast<qint64>(d);
}

QString dateText(const QDateTime& time)
{
    const int offset = time.offsetFromUtc();
    // The offset is in seconds: 7200 gives 120 minutes and so "+02:00", -5400 gives "-01:30";
    // seconds beyond whole minutes are dropped.
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char(offset < 0 ? '-' : '+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QDateTime dateFrom(QByteArrayView text)
{
    // By hand for the form Korvi writes: QDateTime::fromString would double the time of a read.
    const auto at = [text](qsizetype i, char c) { return text.at(i) == c; };
    // Fixed positions of the 25-character form; any other text falls to Qt's ISO parser.
    if (text.size() != 25 || !at(4, '-') || !at(7, '-') || !at(10, 'T') || !at(13, ':') || !at(16, ':') ||
        !(at(19, '+') || at(19, '-')) || !at(22, ':'))
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    // A non-digit makes digits return -1, which leaves the date or time invalid.
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    const int hours = digits(text, 20, 2);
    const int minutes = digits(text, 23, 2);
    if (!date.isValid() || !time.isValid() || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return {};
    // Example: "-05:30" gives (5*60+30)*60*-1 = -19800 seconds.
    const int offset = (hours * 60 + minutes) * 60 * (at(19, '-') ? -1 : 1);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QString lineText(const RecordedLine& line)
{
    return line.guess.toString() + QStringLiteral(" %1 %2").arg(line.answer.blacks).arg(line.answer.whites);
}

std::optional<RecordedLine> lineFrom(QByteArrayView text)
{
    // With five columns that is nine bytes, as in "12345 0 4": guess, space, blacks, space,
    // whites.
    if (text.size() != kColumns + 4 || text.at(kColumns) != ' ' || text.at(kColumns + 2) != ' ')
        return std::nullopt;
    const Row guess = rowFrom(text.first(kColumns));
    const int blacks = digits(text, kColumns + 1, 1);
    const int whites = digits(text, kColumns + 3, 1);
    // Each count is one digit, so values above kColumns are caught here, as is an incomplete
    // guess.
    if (!guess.isComplete() || blacks < 0 || blacks > kColumns || whites < 0 || whites > kColumns)
        return std::nullopt;
    return RecordedLine{guess, Answer{blacks, whites}};
}

Row rowFrom(QByteArrayView text)
{
    if (text.size() != kColumns) return {};
    Row r;
    for (int c = 0; c < kColumns; ++c) {
        const int k = text.at(c) - '0';
        // A byte outside the colour range makes the whole result the default-constructed row.
        if (k < kEmptyColour || k > kColourCount) return {};
        r.setColour(c, k);
    }
    return r;
}

} // namespace korvi::HistoryFields
