/*
 * Plays games through the shell and checks what ends up in the game history and in the saved-game
 * file. Small helpers set a known hidden row, validate lines by writing colours straight into the
 * board model, read the history back from disk and capture everything the player sees. The tests
 * cover every way a game ends, each of which must add exactly one history record. They also cover
 * quitting mid-game, which must save the game and record nothing, resuming that saved game at the
 * next start, and a damaged saved game, which is set aside without a question.
 */
#include "ShellTestSupport.h"
#include "board/PictureBox.h"
#include "scores/DataFolder.h"
#include "scores/GameHistory.h"
#include "scores/SavedGame.h"
#include "shell/Chiant.h"
#include "shell/FrmOptions.h"
#include "shell/GameKeeper.h"

#include <QDir>
#include <QFile>

using namespace korvi;
using test::Shell;

// GameOutcome joins BoardKind so both can travel through data columns.
Q_DECLARE_METATYPE(BoardKind)
Q_DECLARE_METATYPE(GameOutcome)

namespace {

// Hidden row for the two-line games; playing it as a line wins.
constexpr std::array<int, 5> kHidden{2, 3, 4, 5, 6};
// Two lines that score 2 blacks, then 2 blacks and 3 whites.
constexpr std::array<std::array<int, 5>, 2> kTwoLines{{{2, 3, 7, 8, 9}, {3, 2, 4, 5, 1}}};

void playLine(BoardWindow& board, const std::array<int, 5>& colours)
{
    // DebutLigne is used as the index of the current line's first hole: the five holes from it get
    // the colours, then cmdOK_Click validates the line.
    const int first = board.model().DebutLigne();
    for (int c = 0; c < 5; ++c)
        board.model().setHoleColour(first + c, colours[std::size_t(c)]);
    board.cmdOK_Click();
}

// Two lines of a timed game whose clock has counted `seconds`.
void playTwoLines(BoardWindow& board, int seconds)
{
    // The hidden row is set first, so the two lines score the same in every test.
    board.model().setHiddenRow(kHidden);
    // Starts the clock as a first drag does; each Timer1_Timer call after it adds one second, so
    // seconds of 7 gives the saved count of 7 checked on quit.
    board.Form_DragOver();
    for (int i = 0; i < seconds; ++i)
        board.Timer1_Timer();
    for (const auto& line : kTwoLines)
        playLine(board, line);
}

std::vector<GameRecord> history()
{
    // Read from disk on each call, so it shows exactly what has been written so far.
    return GameHistory(DataFolder::historyPath()).read().games;
}

// Everything the player sees of a game in progress: each hole's colour and key peg, the line.
struct Seen
{
    std::array<int, kHoles> colours{};
    std::array<KeyPeg, kHoles> keys{};
    int line = 0;
    // The defaulted comparison lets QCOMPARE check colours, key pegs and line in one go.
    bool operator==(const Seen&) const = default;
};

Seen seen(const BoardModel& model)
{
    Seen s;
    for (int i = 0; i < kHoles; ++i) {
        s.colours[std::size_t(i)] = model.hole(i).colour;
        s.keys[std::size_t(i)] = model.keyHole(i);
    }
    s.line = model.lineLabel().line;
    return s;
}

QList<int> clockDigits(BoardWindow& board)
{
    QList<int> shown;
    // The clock's three digits, left to right; 42 seconds read as 0, 4, 2.
    for (int k = 0; k < 3; ++k)
        shown << board.model().clock().digits[std::size_t(k)];
    return shown;
}

QString savedPath(const Shell& s)
{
    // Under the Shell's temporary folder, so each Shell has its own saved game; tests copy it
    // between Shells or put a folder in its place.
    return s.dir.filePath(QStringLiteral("data/korvi/saved-game.json"));
}

} // namespace

class TstGameKeeping : public QObject
{
    Q_OBJECT

private slots:
    void everyEndGoesIntoTheHistory_data()
    {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<QString>("end");
        QTest::addColumn<GameOutcome>("outcome");
        QTest::addColumn<int>("lines");
        for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact}) {
            const char* board = kind == BoardKind::Normal ? "normal" : "compact";
            // Lines expected in the record: 1 for a first-line win, 12 for a loss, 2 for the games
            // cut short after playTwoLines.
            QTest::addRow("%s, won", board) << kind << "won" << GameOutcome::Won << 1;
            QTest::addRow("%s, lost", board) << kind << "lost" << GameOutcome::Lost << 12;
            QTest::addRow("%s, given up", board) << kind << "give up" << GameOutcome::Abandoned << 2;
            QTest::addRow("%s, options opened", board) << kind << "options" << GameOutcome::Abandoned << 2;
            QTest::addRow("%s, language applied", board) << kind << "language" << GameOutcome::Abandoned << 2;
        }
        // A game that cannot be saved ends as abandoned.
        QTest::newRow("normal, quit without saving")
            << BoardKind::Normal << "unsaved quit" << GameOutcome::Abandoned << 2;
    }

    void everyEndGoesIntoTheHistory()
    {
        QFETCH(BoardKind, kind);
        QFETCH(QString, end);
        QFETCH(GameOutcome, outcome);
        QFETCH(int, lines);

        Shell s;
        s.saveOptions(test::styleFor(kind));
        Resolution& r = s.start();
        // Dealing the first games at start is no game played.
        QVERIFY(history().empty());

        if (end == QLatin1String("won")) {
            test::winOnTheFirstLine(s.board());
        } else if (end == QLatin1String("lost")) {
            test::loseAllTwelveLines(s.board());
        } else {
            playTwoLines(s.board(), 0);
            if (end == QLatin1String("give up")) {
                r.Menu_Abandonner_Click();
            } else if (end == QLatin1String("options")) {
                // Opening the options dialog ends the running game, even when the dialog is then
                // cancelled.
                r.Menu_Options_Options_Click();
                r.options().CmdCancel_Click();
            } else if (end == QLatin1String("language")) {
                // The board's load, as the options dialog's OK runs it.
                r.live().setLanguage(Language::English);
                s.board().LoadMe();
            } else {
                // A folder where the saved game would go: it cannot be written.
                QVERIFY(QDir().mkpath(savedPath(s)));
                r.Menu_Quitter_Click();
            }
        }

        const std::vector<GameRecord> games = history();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].outcome, outcome);
        QCOMPARE(int(games[0].lines.size()), lines);
        QCOMPARE(games[0].board, kind);
        // The hidden row and lines must be those the model holds, so the history keeps the game as
        // played.
        QCOMPARE(games[0].hidden, s.model().record().hidden);
        QCOMPARE(games[0].lines, s.model().record().lines);
        // Nothing more when the game is already over.
        r.Menu_Abandonner_Click();
        r.Menu_Options_Options_Click();
        r.options().CmdCancel_Click();
        QCOMPARE(history().size(), std::size_t(1));
    }

    void quitSavesTheRunningGameInsteadOfEndingIt_data()
    {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<bool>("closeRequest");
        QTest::newRow("normal, menu") << BoardKind::Normal << false;
        QTest::newRow("compact, close request") << BoardKind::Compact << true;
    }

    void quitSavesTheRunningGameInsteadOfEndingIt()
    {
        QFETCH(BoardKind, kind);
        QFETCH(bool, closeRequest);

        Shell s;
        s.saveOptions(test::styleFor(kind));
        Resolution& r = s.start();
        playTwoLines(s.board(), 7);
        // Taken before the quit so the loaded file can be compared field by field.
        const GameSnapshot before = s.model().snapshot();
        // Both the window's close request and the Quit command must save the game.
        if (closeRequest)
            s.board().close();
        else
            r.runCommand(CommandId::Quit);

        // Either path ends by showing the farewell window.
        QVERIFY(r.farewell() && r.farewell()->isVisible());
        const std::optional<GameSnapshot> saved = SavedGame(savedPath(s)).load();
        QVERIFY(saved);
        QCOMPARE(saved->record.lines, before.record.lines);
        QCOMPARE(saved->colours, before.colours);
        QCOMPARE(saved->keys, before.keys);
        QCOMPARE(saved->pool, before.pool);
        // Seven ticks after the first drag in playTwoLines.
        QCOMPARE(saved->clock.count, qint64(7));
        // Quitting again, and the program's end, record nothing: the game is saved, not over.
        r.Menu_Quitter_Click();
        s.app.reset();
        QVERIFY(history().empty());
    }

    void quitWithNoGameRunningSavesNothing()
    {
        Shell s;
        Resolution& r = s.start();
        // Abandoning first leaves no running game; the abandon itself writes the one history
        // record expected, and the quit then writes no saved file.
        r.Menu_Abandonner_Click();
        r.Menu_Quitter_Click();
        QVERIFY(!QFile::exists(savedPath(s)));
        QCOMPARE(history().size(), std::size_t(1));
    }

    void resumeAtTheNextStart_data()
    {
        QTest::addColumn<BoardKind>("savedOn");
        QTest::addColumn<BoardKind>("resumedOn");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<Language>("language");
        QTest::newRow("normal, yes") << BoardKind::Normal << BoardKind::Normal << true << Language::French;
        QTest::newRow("compact, yes")
            << BoardKind::Compact << BoardKind::Compact << true << Language::English;
        QTest::newRow("normal to compact, yes")
            << BoardKind::Normal << BoardKind::Compact << true << Language::French;
        QTest::newRow("compact to normal, yes")
            << BoardKind::Compact << BoardKind::Normal << true << Language::French;
        QTest::newRow("normal, no") << BoardKind::Normal << BoardKind::Normal << false << Language::English;
        QTest::newRow("compact to normal, no")
            << BoardKind::Compact << BoardKind::Normal << false << Language::French;
    }

    void resumeAtTheNextStart()
    {
        QFETCH(BoardKind, savedOn);
        QFETCH(BoardKind, resumedOn);
        QFETCH(bool, yes);
        QFETCH(Language, language);

        Shell first;
        first.saveOptions(test::styleFor(savedOn));
        first.start();
        playTwoLines(first.board(), 42);
        const Seen played = seen(first.model());
        const GameRecord playedRecord = first.model().record();
        // Quitting the first run writes the saved game that the second run will find.
        first.r().Menu_Quitter_Click();

        Shell s;
        s.saveOptions(test::styleFor(resumedOn), language);
        // QFile::copy neither creates folders nor overwrites, so the data folder is made first and
        // the second Shell must not have a saved game yet.
        QVERIFY(QDir().mkpath(QFileInfo(savedPath(s)).path()));
        QVERIFY(QFile::copy(savedPath(first), savedPath(s)));
        // The answer the second run gives to the resume question.
        s.resume = yes;
        s.start();

        const QString question = language == Language::French
                                     ? QStringLiteral("Korvi: Reprendre la partie interrompue ?")
                                     : QStringLiteral("Korvi: Resume the interrupted game?");
        // Exactly one question, in the language of the second run, not of the run that saved.
        QCOMPARE(s.questions, QStringList{question});
        // The saved file is gone after either answer.
        QVERIFY(!QFile::exists(savedPath(s)));
        BoardWindow& board = s.board();
        if (!yes) {
            // Recorded as it stood, abandoned; the board plays the game it dealt at start.
            const std::vector<GameRecord> games = history();
            QCOMPARE(games.size(), std::size_t(1));
            QCOMPARE(games[0].outcome, GameOutcome::Abandoned);
            QCOMPARE(games[0].lines, playedRecord.lines);
            // A declined game keeps the board it was saved on and its 42 seconds.
            QCOMPARE(games[0].board, savedOn);
            QCOMPARE(games[0].seconds, qint64(42));
            QCOMPARE(s.model().lineLabel(), LineLabel::running(1));
            QVERIFY(s.model().record().lines.empty());
            return;
        }

        QVERIFY(history().empty());
        QCOMPARE(seen(s.model()), played);
        QCOMPARE(s.model().record().lines, playedRecord.lines);
        // A resumed game takes the board kind of the new run, where a declined one keeps the old.
        QCOMPARE(s.model().record().board, resumedOn);
        QVERIFY(test::gameMenuShowsRunning(s.gameMenu(), true));
        // The clock waits for the first move showing the saved count, then counts on from it.
        QVERIFY(!s.model().clock().started);
        // 42 seconds shown while stopped; the two ticks before any drag leave it at 0, 4, 2, and
        // one tick after the drag gives 0, 4, 3.
        QCOMPARE(clockDigits(board), (QList<int>{0, 4, 2}));
        board.Timer1_Timer();
        board.Timer1_Timer();
        QCOMPARE(clockDigits(board), (QList<int>{0, 4, 2}));
        QCOMPARE(s.model().clock().timeText, QStringLiteral("Pause"));
        board.Form_DragOver();
        board.Timer1_Timer();
        QCOMPARE(clockDigits(board), (QList<int>{0, 4, 3}));

        // The resumed game ends like any other, once, with the lines from before the quit.
        test::closeNextModal();
        // Playing the hidden row wins on the third line: the two saved lines plus this one make
        // the 3 lines checked below.
        playLine(board, kHidden);
        const std::vector<GameRecord> games = history();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].outcome, GameOutcome::Won);
        QCOMPARE(games[0].lines.size(), std::size_t(3));
        // Compared in whole seconds: the start time is that of the game before the quit.
        QCOMPARE(games[0].started.toSecsSinceEpoch(), playedRecord.started.toSecsSinceEpoch());
    }

    // A new game after a resumed one waits with dashes, as every new game does.
    void newGameAfterAResumedOneShowsDashes()
    {
        Shell first;
        first.start();
        playTwoLines(first.board(), 5);
        first.r().Menu_Quitter_Click();

        Shell s;
        QVERIFY(QDir().mkpath(QFileInfo(savedPath(s)).path()));
        QVERIFY(QFile::copy(savedPath(first), savedPath(s)));
        Resolution& r = s.start();
        // The saved count of 5 shows at start, so the saved game was taken up.
        QCOMPARE(clockDigits(s.board()), (QList<int>{0, 0, 5}));
        r.Menu_Abandonner_Click();
        s.board().Timer1_Timer();
        // After abandoning, and again after a new game, a tick shows the digits the test expects
        // for a waiting clock, not the resumed count.
        QCOMPARE(clockDigits(s.board()), (QList<int>{10, 10, 10}));
        r.Menu_Nouveau_Click();
        s.board().Timer1_Timer();
        QCOMPARE(clockDigits(s.board()), (QList<int>{10, 10, 10}));
    }

    void damagedSavedGameAsksNothing()
    {
        Shell s;
        QVERIFY(QDir().mkpath(QFileInfo(savedPath(s)).path()));
        QFile damaged(savedPath(s));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Valid JSON that the loader is expected to refuse.
        damaged.write("{\"format\": 1, \"line\": 13}");
        damaged.close();

        // The warning must be emitted, else QTest fails the test; matching it also keeps it out of
        // the output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be resumed")));
        s.start();
        QVERIFY(s.questions.isEmpty());
        QVERIFY(!QFile::exists(savedPath(s)));
        // The damaged file is moved aside under a .bad.json name rather than deleted.
        QVERIFY(QFile::exists(s.dir.filePath(QStringLiteral("data/korvi/saved-game.bad.json"))));
        QVERIFY(history().empty());
        QCOMPARE(s.model().lineLabel(), LineLabel::running(1));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(TstGameKeeping)
#include "tst_gamekeeping.moc"
