/*
 * Converts a running game's snapshot to the saved-game JSON object and back. encode writes the
 * record's fields, the enciphered hidden row, the holes, tags and key pegs as per-line digit
 * strings, the pool and the clock. decode reads and checks every field before building anything.
 * It then checks that each line's tags and key pegs agree with scoring its colours against the
 * hidden row, rebuilds the record's validated lines from them and derives the board state that is
 * not stored. Any failed check makes decode give nothing.
 */
#include "scores/SavedGameJson.h"

#include "scores/HistoryFields.h"
#include "scores/RecordKeys.h"
#include "scores/dsEncrypt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvi {

namespace {

constexpr QLatin1StringView kKeyFormat("format");
constexpr QLatin1StringView kKeyStarted("started");
constexpr QLatin1StringView kKeyLevel("level");
constexpr QLatin1StringView kKeyBoard("board");
constexpr QLatin1StringView kKeyTimed("timed");
constexpr QLatin1StringView kKeyHidden("hidden");
constexpr QLatin1StringView kKeyHoles("holes");
constexpr QLatin1StringView kKeyTags("tags");
constexpr QLatin1StringView kKeyKeys("keys");
constexpr QLatin1StringView kKeyPool("pool");
constexpr QLatin1StringView kKeyLine("line");
constexpr QLatin1StringView kKeyBand("band");
constexpr QLatin1StringView kKeyMarker("marker");
constexpr QLatin1StringView kKeyClock("clock");
constexpr QLatin1StringView kKeyCount("count");
// Same word as kKeyStarted, but it is read inside the clock object, so the two never clash.
constexpr QLatin1StringView kKeyClockStarted("started");
constexpr QLatin1StringView kKeyHints("hints");
constexpr QLatin1StringView kKeyCheat("cheat");

using HistoryFields::wholeNumber;

constexpr int kPoolNormal = 62;
constexpr int kPoolCompact = 64;

QString dateWithMilliseconds(const QDateTime& t)
{
    // HistoryFields::dateText with the milliseconds put in before the offset.
    const QString text = HistoryFields::dateText(t);
    // The first 19 characters are the date and time to the second. The milliseconds go between
    // them and the offset, padded to three digits, so 7 ms becomes ".007".
    return text.left(19) + QStringLiteral(".%1").arg(t.time().msec(), 3, 10, QLatin1Char('0')) + text.mid(19);
}

// Twelve strings of five digits, from one digit per hole.
template <typename T, typename F> QJsonArray perLine(const std::array<T, kHoles>& holes, F digit)
{
    QJsonArray out;
    for (int line = 1; line <= kLines; ++line) {
        QString s;
        for (int c = 0; c < kColumns; ++c)
            s += QChar(u'0' + digit(holes[std::size_t(holeIndex(line, c))]));
        out.append(s);
    }
    return out;
}

// The digits of twelve strings of five, each checked by `accept`; false when the shape is wrong.
bool readPerLine(const QJsonValue& value, std::array<int, kHoles>& out, bool (*accept)(int))
{
    const QJsonArray lines = value.toArray();
    if (!value.isArray() || lines.size() != kLines) return false;
    for (int line = 1; line <= kLines; ++line) {
        const QString s = lines.at(line - 1).toString();
        if (s.size() != kColumns) return false;
        for (int c = 0; c < kColumns; ++c) {
            // A non-digit character gives a number outside every accepted range ('a' gives 49) and
            // is rejected. out may be partly filled when false is returned; decode then discards
            // it.
            const int d = s.at(c).unicode() - u'0';
            if (!accept(d)) return false;
            out[std::size_t(holeIndex(line, c))] = d;
        }
    }
    return true;
}

bool isColour(int d)
{
    return d >= kEmptyColour && d <= kColourCount;
}
bool isHoleTag(int d)
{
    // Only the two tags a saved running game can have are accepted; any other tag value is
    // refused.
    return d == int(Tag::Open) || d == int(Tag::Locked);
}
bool isKeyPeg(int d)
{
    return d >= int(KeyPeg::Black) && d <= int(KeyPeg::Blank);
}

// The key pegs the board lays for an answer: blacks, then whites, then nothing.
std::array<KeyPeg, kColumns> keyPegs(Answer a)
{
    // blacks plus whites must not exceed kColumns. For 2 blacks and 1 white the result is Black,
    // Black, White, Blank, Blank.
    std::array<KeyPeg, kColumns> out;
    out.fill(KeyPeg::Blank);
    int slot = 0;
    for (int i = 0; i < a.blacks; ++i)
        out[std::size_t(slot++)] = KeyPeg::Black;
    for (int i = 0; i < a.whites; ++i)
        out[std::size_t(slot++)] = KeyPeg::White;
    return out;
}

Row rowOfLine(const std::array<int, kHoles>& colours, int line)
{
    Row r;
    for (int c = 0; c < kColumns; ++c)
        r.setColour(c, colours[std::size_t(holeIndex(line, c))]);
    return r;
}

// The clock as the board shows it: counting in a timed game once started, waiting before.
GameSnapshot::Clock clockFor(bool timerEnabled, bool started, qint64 seconds)
{
    GameSnapshot::Clock clock;
    clock.started = started;
    clock.timerEnabled = timerEnabled;
    clock.count = seconds;
    // An untimed clock keeps no text and its default digits.
    if (!timerEnabled) return clock;
    if (!started) {
        clock.timeText = QStringLiteral("Pause");
        return clock;
    }
    clock.timeText = QString::number(seconds);
    // The digits show the count modulo 1000: 1234 seconds gives the text "1234" and the digits 2,
    // 3, 4.
    const qint64 shown = seconds % 1000;
    clock.digits = {int(shown / 100), int(shown / 10 % 10), int(shown % 10)};
    return clock;
}

} // namespace

std::optional<QByteArray> SavedGameJson::encode(const GameSnapshot& game)
{
    // A game is saved only when its line is running and its record is still open; anything else
    // has nothing to resume.
    if (!game.lineLabel.isRunning() || !game.recordOpen) return std::nullopt;
    QString pool;
    for (int colour : game.pool)
        pool += QChar(u'0' + colour);
    const QJsonObject o{
        {kKeyFormat, kFormat},
        {kKeyStarted, dateWithMilliseconds(game.record.started)},
        {kKeyLevel, RecordKeys::level(game.record.level)},
        {kKeyBoard, RecordKeys::board(game.board)},
        {kKeyTimed, game.record.timed},
        {kKeyHidden, korviCipher().Encrypt(game.hidden.toString())},
        {kKeyHoles, perLine(game.colours, [](int colour) { return colour; })},
        {kKeyTags, perLine(game.tags, [](Tag t) { return int(t); })},
        {kKeyKeys, perLine(game.keys, [](KeyPeg k) { return int(k); })},
        {kKeyPool, pool},
        {kKeyLine, game.lineLabel.line},
        {kKeyBand, game.bandLine},
        {kKeyMarker, game.lineMarker},
        {kKeyClock, QJsonObject{{kKeyCount, game.clock.count}, {kKeyClockStarted, game.clock.started}}},
        {kKeyHints, game.record.hintsUsed},
        {kKeyCheat, game.record.cheatUsed},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<GameSnapshot> SavedGameJson::decode(const QByteArray& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    if (wholeNumber(o.value(kKeyFormat), kFormat) != kFormat) return std::nullopt;

    // Every field is read and checked before the snapshot is built. band must equal line, and line
    // must be at least 1.
    const auto level = RecordKeys::levelFrom(o.value(kKeyLevel).toString());
    const auto board = RecordKeys::boardFrom(o.value(kKeyBoard).toString());
    const auto line = wholeNumber(o.value(kKeyLine), kLines);
    const auto band = wholeNumber(o.value(kKeyBand), kLines);
    const auto marker = wholeNumber(o.value(kKeyMarker), kLines - 1);
    const auto hints = wholeNumber(o.value(kKeyHints), HistoryFields::kLargestCount);
    const QJsonObject clock = o.value(kKeyClock).toObject();
    const auto seconds = wholeNumber(clock.value(kKeyCount), HistoryFields::kLargestCount);
    const QJsonValue timed = o.value(kKeyTimed);
    const QJsonValue cheat = o.value(kKeyCheat);
    const QJsonValue started = clock.value(kKeyClockStarted);
    if (!level || !board || !line || *line < 1 || band != line || !marker || !hints || !seconds ||
        !timed.isBool() || !cheat.isBool() || !started.isBool() || !o.value(kKeyStarted).isString() ||
        !o.value(kKeyHidden).isString() || !o.value(kKeyPool).isString())
        return std::nullopt;

    GameSnapshot g;
    g.board = *board;
    GameRecord& r = g.record;
    // An unreadable date fails the isValid check below.
    r.started = HistoryFields::dateFrom(o.value(kKeyStarted).toString().toLatin1());
    r.level = *level;
    r.board = *board;
    r.timed = timed.toBool();
    // The stored text is put through Encrypt again to get the plain row, as
    // SettingsFile::readRecord does with the record.
    r.hidden = HistoryFields::rowFrom(korviCipher().Encrypt(o.value(kKeyHidden).toString()).toLatin1());
    // Clamped so that a very large count cannot overflow int.
    r.hintsUsed = int(std::min<qint64>(*hints, std::numeric_limits<int>::max()));
    r.cheatUsed = cheat.toBool();
    if (!r.started.isValid() || !allowed(r.level, r.hidden)) return std::nullopt;
    g.hidden = r.hidden;

    // Read as plain digits first and turned into Tag and KeyPeg only after all three grids pass
    // their checks.
    std::array<int, kHoles> tags{};
    std::array<int, kHoles> keys{};
    if (!readPerLine(o.value(kKeyHoles), g.colours, isColour) ||
        !readPerLine(o.value(kKeyTags), tags, isHoleTag) || !readPerLine(o.value(kKeyKeys), keys, isKeyPeg))
        return std::nullopt;
    for (std::size_t i = 0; i < std::size_t(kHoles); ++i) {
        g.tags[i] = Tag(tags[i]);
        g.keys[i] = KeyPeg(keys[i]);
    }

    // The lines above the current one are validated: locked, with the key pegs of their answer,
    // and none of them a win. The others are open and have no key pegs yet.
    const int current = int(*line);
    for (int l = 1; l <= kLines; ++l) {
        const bool validated = l < current;
        const Row guess = rowOfLine(g.colours, l);
        const Answer answer = score(r.hidden, guess);
        const std::array<KeyPeg, kColumns> expected = validated ? keyPegs(answer) : keyPegs(Answer{});
        for (int c = 0; c < kColumns; ++c) {
            const std::size_t i = std::size_t(holeIndex(l, c));
            if (g.keys[i] != expected[std::size_t(c)] || g.tags[i] != (validated ? Tag::Locked : Tag::Open))
                return std::nullopt;
        }
        if (validated) {
            // A win on a validated line would have ended the game, so such a file does not
            // describe a running game.
            if (answer.isWin()) return std::nullopt;
            // The record's lines are rebuilt here in line order; the file does not store them.
            r.lines.push_back({guess, answer});
        }
    }

    const QString pool = o.value(kKeyPool).toString();
    if (pool.size() != (g.board == BoardKind::Compact ? kPoolCompact : kPoolNormal)) return std::nullopt;
    for (QChar c : pool) {
        const int colour = c.unicode() - u'0';
        // Each pool character must be a colour digit; the empty colour is accepted.
        if (!isColour(colour)) return std::nullopt;
        g.pool.push_back(colour);
    }

    g.lineLabel = LineLabel::running(current);
    g.debutLigne = (current - 1) * kColumns;
    g.bandLine = current;
    g.lineMarker = int(*marker);
    g.validateEnabled = true;
    // With the cheat used, the hidden row shows and the cover does not; otherwise it is the
    // reverse.
    g.coverVisible = !r.cheatUsed;
    g.hiddenVisible = r.cheatUsed;
    g.wonFlag = false;
    // The compact board runs its clock even in an untimed game.
    g.clock = clockFor(g.board == BoardKind::Compact || r.timed, started.toBool(), *seconds);
    g.recordOpen = true;
    return g;
}

} // namespace korvi
