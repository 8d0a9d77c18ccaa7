#include "rules/BoardModel.h"
#include "rules/Texts.h"

#include "platform/Random.h"

namespace korvi {

namespace {

constexpr int kPoolNormal = 62;
constexpr int kPoolCompact = 64;

} // namespace

BoardModel::ChangeScope::ChangeScope(BoardModel& model, bool changes) : m_model(model)
{
    ++m_model.m_changeDepth;
    if (changes)
        m_model.m_changePending = true;
}

BoardModel::ChangeScope::~ChangeScope()
{
    if (--m_model.m_changeDepth == 0) {
        m_model.flushChanges();
        m_model.flushGameEnded();
    }
}

void BoardModel::flushChanges()
{
    if (!m_changePending)
        return;
    m_changePending = false;
    emit changed();
}

BoardModel::BoardModel(BoardKind kind, LiveSettings& settings, RandomSource& random, GameEffects& effects,
                       QObject* parent)
    : QObject(parent), m_kind(kind), m_settings(settings), m_random(random), m_effects(effects),
      m_pool(kind == BoardKind::Compact ? kPoolCompact : kPoolNormal)
{
    // Until the first new game every hole is an empty open hole; the hidden pegs have never
    // been drawn and show nothing.
    for (Peg& p : m_holes)
        p = Peg{kEmptyColour, Tag::Open};
    for (Peg& p : m_pool)
        p = Peg{kEmptyColour, Tag::Pool};
    m_keys.fill(KeyPeg::Blank);
}

// --- the game ---------------------------------------------------------------------------------

void BoardModel::new_game()
{
    ChangeScope scope(*this);

    m_clock.started = false;
    m_clock.timerEnabled = false;

    m_validateEnabled = true;

    m_bandLine = 1;

    m_wonFlag = false;
    m_coverVisible = true;
    m_hiddenVisible = false;

    if (m_kind == BoardKind::Compact)
        m_lineMarker = 0;

    m_lineLabel = LineLabel::running(1);

    for (int i = 0; i < kHoles; ++i) {
        m_holes[i].tag = Tag::Open;
        m_holes[i].colour = kEmptyColour;
        m_keys[i] = KeyPeg::Blank;
    }

    for (int i = 0; i < kHoles; ++i)
        Verif(PegRef::hole(i));

    // The hidden pegs are redrawn in place: each new column is compared with what the later
    // columns still show from the previous row.
    TrouveCombin();

    // The compact board starts its clock in every game; the normal board only in timed games.
    if (m_kind == BoardKind::Compact || m_settings.timing() == Timing::Timed)
        m_clock.timerEnabled = true;
    else
        m_clock.timeText = QString();

    m_effects.setGameMenuRunning(true);

    m_record = GameRecord{};
    m_record.started = QDateTime::currentDateTime();
    m_record.level = m_settings.level();
    m_record.board = m_kind;
    m_record.timed = m_clock.timerEnabled;
    m_record.hidden = hiddenRowNow();
    m_recordOpen = true;
    m_endPending = false;
}

void BoardModel::New_partie_Click() { new_game(); }

void BoardModel::cmdOK_Click()
{
    // A disabled validate button receives no click; the model keeps that promise itself.
    if (!m_validateEnabled || !m_lineLabel.isRunning())
        return;
    ChangeScope scope(*this);

    for (Peg& p : m_hidden)
        p.tag = Tag::Open;

    m_debutLigne = (m_lineLabel.line - 1) * kColumns;
    const int validated = m_debutLigne;

    const Row guess = currentGuess();
    const Answer answer = scoreLine();
    if (m_recordOpen)
        m_record.lines.push_back({guess, answer});
    VerifGagne();
    ChangeLigne();

    for (int c = 0; c < kColumns; ++c)
        m_holes[validated + c].tag = Tag::Locked;

    if (m_lineLabel.isRunning()) {
        m_debutLigne = (m_lineLabel.line - 1) * kColumns;
    } else {
        // The game is over: nothing on the board can be changed any more.
        for (int i = 0; i < kHoles; ++i)
            m_holes[i].tag = Tag::Locked;
    }

    m_bandLine = m_debutLigne / kColumns + 1;

    Melanger();
}

Answer BoardModel::scoreLine()
{
    const Answer answer = score(hiddenRowNow(), currentGuess());

    // The pegs that earned a key peg are marked: blacks first, then each hole with the first
    // unmarked hidden peg of its colour, in column order.
    const auto same = [](const Peg& a, const Peg& b) {
        return a.colour != kNoColour && a.colour == b.colour;
    };
    for (int c = 0; c < kColumns; ++c) {
        Peg& h = m_holes[m_debutLigne + c];
        Peg& k = m_hidden[c];
        if (h.tag == Tag::Open && k.tag == Tag::Open && same(h, k)) {
            h.tag = Tag::Mark;
            k.tag = Tag::Mark;
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        Peg& h = m_holes[m_debutLigne + c];
        for (int col = 0; col < kColumns; ++col) {
            Peg& k = m_hidden[col];
            if (h.tag == Tag::Open && k.tag == Tag::Open && same(h, k)) {
                h.tag = Tag::Mark;
                k.tag = Tag::Mark;
            }
        }
    }

    int slot = 0;
    for (int i = 0; i < answer.blacks; ++i)
        m_keys[m_debutLigne + slot++] = KeyPeg::Black;
    for (int i = 0; i < answer.whites; ++i)
        m_keys[m_debutLigne + slot++] = KeyPeg::White;
    return answer;
}

void BoardModel::VerifGagne()
{
    ChangeScope scope(*this);

    bool win = true;
    for (int s = 0; s < kColumns; ++s)
        win = win && m_keys[m_debutLigne + s] == KeyPeg::Black;

    if (win) {
        const QString lines = m_lineLabel.text();
        const QString message = uiText(TextId::WinMessage, m_settings.language()).arg(lines);
        // The player sees the key pegs behind the message, and the clock keeps reading the line
        // number until the message is closed.
        flushChanges();
        m_effects.showWinMessage(message);
        m_changePending = true;

        m_validateEnabled = false;
        m_coverVisible = false;
        m_hiddenVisible = true;
        m_wonFlag = true;
        m_effects.setWonLines(lines);
        m_lineLabel = LineLabel::won(m_settings.language());
        m_effects.playSound(QStringLiteral("4.wav"));
        m_effects.setGameMenuRunning(false);
        endRecord(GameOutcome::Won);
    }

    // A win has just set the won flag, so a win on line 12 is no loss.
    if (!m_wonFlag && m_lineLabel == LineLabel::running(kLines)) {
        m_lineLabel = LineLabel::lost(m_settings.language());
        revealAsEnded();
        endRecord(GameOutcome::Lost);
    }
}

void BoardModel::ChangeLigne()
{
    if (!m_lineLabel.isRunning() || m_lineLabel.line < 1 || m_lineLabel.line > kLines - 1)
        return;
    ChangeScope scope(*this);
    m_lineLabel = LineLabel::running(m_lineLabel.line + 1);
    if (m_kind == BoardKind::Compact)
        m_lineMarker = m_lineLabel.line - 1;
}

void BoardModel::revealAsEnded()
{
    m_validateEnabled = false;
    m_coverVisible = false;
    m_hiddenVisible = true;
    m_effects.setGameMenuRunning(false);
}

void BoardModel::menu_stop_Click() { endGameAsLost(); }

void BoardModel::endGameAsLost()
{
    ChangeScope scope(*this);
    // The holes keep their tags: pegs can still be moved, but nothing can be validated.
    m_lineLabel = LineLabel::lost(m_settings.language());
    revealAsEnded();
    endRecord(GameOutcome::Abandoned);
}

void BoardModel::menu_cheat_Click()
{
    ChangeScope scope(*this);
    m_coverVisible = false;
    m_hiddenVisible = true;
    if (m_recordOpen)
        m_record.cheatUsed = true;
}

// --- state ------------------------------------------------------------------------------------

void BoardModel::setLineLabel(const LineLabel& label)
{
    ChangeScope scope(*this);
    m_lineLabel = label;
}

void BoardModel::setLineMarker(int marker)
{
    if (marker < 0 || marker >= kLines)
        return;
    ChangeScope scope(*this);
    m_lineMarker = marker;
}

void BoardModel::setHoleColour(int index, int colour)
{
    if (index < 0 || index > kSpareHole)
        return;
    ChangeScope scope(*this);
    m_holes[index].colour = colour;
}

void BoardModel::setHiddenRow(const std::array<int, 5>& colours)
{
    ChangeScope scope(*this);
    for (int c = 0; c < kColumns; ++c)
        m_hidden[c].colour = colours[c];
    if (m_recordOpen)
        m_record.hidden = hiddenRowNow();
}

void BoardModel::setPoolColour(int index, int colour)
{
    if (index < 0 || index >= poolSize())
        return;
    ChangeScope scope(*this);
    m_pool[index].colour = colour;
}

} // namespace korvi
