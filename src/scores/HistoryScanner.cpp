/*
 * Reads a history line in exactly the form HistoryLine::encode writes: a Cursor steps through the
 * bytes, expecting each key in alphabetical order with no whitespace, while scan collects the raw
 * values and only then converts and checks them. Once any step mismatches, the cursor's flag stays
 * false and every later step fails, so scan runs every step unconditionally and tests ok() once at
 * the end. A nullopt here sends the caller on to the full JSON parser.
 */
#include "scores/HistoryScanner.h"

#include "scores/HistoryFields.h"
#include "scores/RecordKeys.h"

namespace korvi {

namespace {

using namespace HistoryFields;

// Walks the line; after the first mismatch every step fails and `ok` stays false.
class Cursor
{
public:
    explicit Cursor(QByteArrayView text) : m_text(text) {}

    // Success also needs every byte consumed, so any trailing text fails the scan.
    bool ok() const { return m_ok && m_at == m_text.size(); }

    void expect(char c)
    {
        // expect fails the cursor on a mismatch; skip only reports one and leaves the cursor as it
        // was.
        if (m_ok && m_at < m_text.size() && m_text.at(m_at) == c)
            ++m_at;
        else
            m_ok = false;
    }
    bool skip(char c)
    {
        if (!m_ok || m_at >= m_text.size() || m_text.at(m_at) != c) return false;
        ++m_at;
        return true;
    }
    bool tryKey(QLatin1StringView key)
    {
        // The position is clamped so that sliced always gets an offset within the text.
        const QByteArrayView rest = m_text.sliced(std::min(m_at, m_text.size()));
        // Needs the opening quote, the key, the closing quote and the colon: key.size() + 3 bytes,
        // e.g. 10 for "seconds".
        if (!m_ok || rest.size() < key.size() + 3 || rest.at(0) != '"' ||
            rest.sliced(1, key.size()) != QByteArrayView(key.data(), key.size()) ||
            rest.at(key.size() + 1) != '"' || rest.at(key.size() + 2) != ':')
            return false;
        m_at += key.size() + 3;
        return true;
    }
    void key(QLatin1StringView key)
    {
        if (!tryKey(key)) m_ok = false;
    }
    // A string with no escapes.
    QByteArrayView string()
    {
        expect('"');
        const qsizetype from = m_at;
        while (m_ok && m_at < m_text.size() && m_text.at(m_at) != '"') {
            const char c = m_text.at(m_at);
            // A backslash or control byte would need JSON unescaping, so it fails this path and
            // leaves the line to the JSON parser.
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20) m_ok = false;
            ++m_at;
        }
        // After a failure the value is empty, which rowFrom and lineFrom both refuse.
        const QByteArrayView out = m_ok ? m_text.sliced(from, m_at - from) : QByteArrayView();
        expect('"');
        return out;
    }
    // A whole number as QJsonDocument writes one: no sign, no leading zero, at most 16 digits.
    qint64 number()
    {
        const qsizetype from = m_at;
        qint64 n = 0;
        while (m_ok && m_at < m_text.size() && m_text.at(m_at) >= '0' && m_text.at(m_at) <= '9')
            n = n * 10 + (m_text.at(m_at++) - '0');
        const qsizetype length = m_at - from;
        // Sixteen digits keep n below 10^16, well inside qint64; the 2^53 limit is checked in
        // scan. A leading zero, as in 07, is not a form QJsonDocument writes.
        if (length == 0 || length > 16 || (length > 1 && m_text.at(from) == '0')) m_ok = false;
        return n;
    }
    bool boolean()
    {
        if (tryWord("true")) return true;
        // Any other word fails the cursor; the false returned then is not kept, since scan returns
        // nothing once ok() is false.
        if (!tryWord("false")) m_ok = false;
        return false;
    }

private:
    bool tryWord(QByteArrayView word)
    {
        if (!m_ok || !m_text.sliced(std::min(m_at, m_text.size())).startsWith(word)) return false;
        m_at += word.size();
        return true;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace

std::optional<GameRecord> HistoryScanner::scan(QByteArrayView line)
{
    Cursor c(line);
    GameRecord g;
    c.expect('{');
    // The keys follow in the sorted order QJsonDocument writes them.
    c.key(kKeyBoard);
    const QByteArrayView board = c.string();
    c.expect(',');
    c.key(kKeyCheat);
    g.cheatUsed = c.boolean();
    c.expect(',');
    c.key(kKeyDate);
    const QByteArrayView date = c.string();
    c.expect(',');
    c.key(kKeyHidden);
    g.hidden = rowFrom(c.string());
    c.expect(',');
    c.key(kKeyHints);
    const qint64 hints = c.number();
    c.expect(',');
    c.key(kKeyLevel);
    const QByteArrayView level = c.string();
    c.expect(',');
    c.key(kKeyLines);
    c.expect('[');
    bool linesOk = true;
    // An empty array is just []; otherwise it holds strings separated by commas.
    if (!c.skip(']')) {
        do {
            const std::optional<RecordedLine> l = lineFrom(c.string());
            // On a bad line or past kLines lines, linesOk turns false but parsing goes on, so the
            // closing bracket and later keys still line up.
            linesOk = linesOk && l && g.lines.size() < std::size_t(kLines);
            if (linesOk) g.lines.push_back(*l);
        } while (c.skip(','));
        c.expect(']');
    }
    c.expect(',');
    c.key(kKeyLinesUsed);
    const qint64 linesUsed = c.number();
    c.expect(',');
    c.key(kKeyResult);
    const QByteArrayView result = c.string();
    c.expect(',');
    // seconds is optional: tryKey consumes it only when present, and its absence is refused below
    // only for a timed game.
    const bool hasSeconds = c.tryKey(kKeySeconds);
    const qint64 seconds = hasSeconds ? c.number() : 0;
    if (hasSeconds) c.expect(',');
    c.key(kKeyTimed);
    g.timed = c.boolean();
    c.expect('}');
    // Syntax is checked first; values are converted only after the whole line has matched.
    if (!c.ok() || !linesOk) return std::nullopt;

    const auto levelValue = RecordKeys::levelFrom(QLatin1StringView(level));
    const auto boardValue = RecordKeys::boardFrom(QLatin1StringView(board));
    const auto outcome = RecordKeys::outcomeFrom(QLatin1StringView(result));
    // linesUsed must equal the lines actually read: a linesUsed of 3 with two strings is refused.
    if (!levelValue || !boardValue || !outcome || hints > kLargestCount || seconds > kLargestCount ||
        linesUsed != qint64(g.lines.size()) || (g.timed && !hasSeconds))
        return std::nullopt;
    g.level = *levelValue;
    g.board = *boardValue;
    g.outcome = *outcome;
    // Clamped to int, as parseJson does.
    g.hintsUsed = int(std::min<qint64>(hints, std::numeric_limits<int>::max()));
    // As the JSON reading does: an untimed game has no time, whatever the line says.
    g.seconds = g.timed ? seconds : 0;
    // An invalid date is left for HistoryLine::isPossible, which decode runs next, to refuse.
    g.started = dateFrom(date);
    return g;
}

} // namespace korvi
