#pragma once

#include "rules/LiveSettings.h"

#include <QString>

namespace korvi {

// Every text the player reads, once, in both languages. Windows, the language tables, painted
// words and (later) accessible names all take their texts from here, so a reworded text or a
// new language touches this table and nothing else. Texts with one form for both languages are
// given once.
enum class TextId {
    // The board
    LineWon,    // "GAGNE !!!"
    LineLost,   // "PERDU !!!"
    WinMessage, // %1: the lines played
    WinBoxTitle,
    ClockOver,
    ClockPause,
    BoardTitle,
    BoardCaption,       // the caption before the first language table runs
    BoardCaptionCredit, // the caption the language tables write
    CoverText,
    LineTitle,
    PoolTitle,
    CheatButton,
    PopupImpossible,
    PopupSameColour,
    ButtonValidate,
    ButtonShuffle,
    // The menu bar and its drop-downs
    MenuBarGame,
    MenuBarOptions,
    MenuBarHelp,
    ItemNewGame,
    ItemGiveUp,
    ItemQuit,
    ItemSeeColours,
    ItemSeeHighScore,
    ItemShufflePool,
    ItemOptions,
    ItemHelpTopics,
    ItemAbout,
    // The colour notepad
    ColourWindowTitle,
    ColourShowCaption,
    ColourHideCaption,
    // Name entry and high score
    Ok,
    EntryTitle,
    EntryCongratulations,
    EntryMaximum,
    EntryPrompt,        // what the language tables put in the box
    EntryPromptInitial, // what every activation puts in the box
    HighScoreTitle,
    HighScoreHeader,
    HighScoreBestTime,
    HighScoreIn,
    HighScoreSeconds,
    HighScoreBy,
    HighScoreLines,
    HighScoreErase,
    HighScoreResetName,
    HighScoreEraseQuestion,
    ConfirmationTitle,
    // The options dialog
    OptionsTitle,
    OptionsStyleFrame,
    OptionsTimedFrame,
    OptionsLevelFrame,
    OptionsLanguageFrame,
    OptionsStyleA,
    OptionsStyleB,
    OptionsYes,
    OptionsNo,
    LevelBeginner,
    LevelNormal,
    LevelExpert,
    LanguageFrench,
    LanguageEnglish,
    OptionsCancel,
    OptionsNotice,
    OptionsQuickHelp, // the quick help's first text
    HoverBackground,
    HoverFrame1,
    HoverStylePreview,
    HoverTimed,
    HoverLevel, // followed by the level's own text
    HoverLevelBeginner,
    HoverLevelNormal,
    HoverLevelExpert,
    HoverLanguage,
    HoverQuickHelp,
    HoverOk,
    HoverCancel,
    // About, help and the farewell
    AboutTitle,
    AboutCredit,
    AboutNotice,
    AboutReport,
    AboutSignature,
    AboutContact1,
    AboutContact2,
    AboutContact3,
    AboutContact4,
    AboutContactTip,
    AboutVersion, // %1: the version
    HelpTitle,
    // Statistics, history and the saved game
    ItemStatistics,
    StatsTitle,
    StatsUnaided,
    StatsAssisted,
    StatsPlayed,
    StatsWon,
    StatsLost,
    StatsAbandoned,
    StatsWinRate,
    StatsAverageLines,
    StatsBestTime,
    StatsAverageTime,
    StatsCurrentStreak,
    StatsLongestStreak,
    StatsChartTitle,
    StatsPercent, // %1: the rate in whole percent
    StatsSeconds, // %1: a time in seconds
    StatsNone,    // a figure with no game to draw it from
    StatsClear,
    StatsClearQuestion,
    StatsClearFailed,
    StatsExport,
    StatsExportTitle,
    StatsExportFilter,
    StatsExportName,
    StatsExportFailed,
    StatsClose,
    ResumeTitle,
    ResumeQuestion,
    FarewellCredit,
    FarewellNotice,
    // The command line and the settings reset, on the terminal
    CliHelp,
    CliHelpHint,
    CliUnknownOption,
    CliMissingValue,
    CliUnexpectedValue,
    CliUnexpectedArgument,
    CliBadSeed,
    CliBadBoard,
    CliYesWithoutReset,
    CliBadSeedVariable,
    CliResetNothingToMove,
    CliResetFileList,
    CliResetQuestion,
    CliResetDeclined,
    CliResetFailed,
    // Hints and the review of a finished game
    ItemReviewGame,
    ItemHint,
    HintTitle,
    HintHeader,          // %1: the rung (1..3), %2: the line
    HintNoAnswerYet,
    HintFits,            // %1: the line
    HintLevelNeverHides, // the pegs fit, but the level never hides such a row
    HintContradicted,    // %1: the earlier line, %2 %3: the answer it would have had, %4 %5: its answer
    HintPossible,        // %1: how many rows
    HintPresent,         // %1: colour names
    HintAbsent,
    HintPlaced,          // %1: "A: red, C: blue"
    HintPlacedPeg,       // %1: the hole's letter, %2: the colour
    HintNoColour,
    HintNoPeg,
    HintNoRowLeft,
    HintBestLine,        // %1: the line, %2: colour names from hole A to hole E
    HintBestExpected,    // %1: a number
    HintMayChange,
    ReviewTitle,
    ReviewColumnLine,
    ReviewColumnPegs,
    ReviewColumnAnswer,
    ReviewColumnBefore,
    ReviewColumnAfter,
    ReviewColumnVerdict,
    ReviewColumnBest,
    ReviewColumnExpected,
    ReviewYes,
    ReviewContradicts, // %1: the line
    ReviewLevelNeverHides,
    ReviewCertainAfter, // %1: the line
    ReviewNeverCertain,
    ReviewSolverNeeds, // %1: how many lines
    ReviewChartTitle,
    ReviewChartPlayer,
    ReviewChartSolver,
    ReviewChartLines,
    // Colours and their marks
    ColourEmpty,
    ColourRed,
    ColourBlue,
    ColourGreen,
    ColourYellow,
    ColourOrange,
    ColourPurple,
    ColourCyan,
    ColourWhite,
    MarkNone,
    MarkDot,
    MarkRing,
    MarkBar,
    MarkCross,
    MarkTriangle,
    MarkSquare,
    MarkStar,
    MarkDiamond,
    // Accessible names, descriptions and key tool tips
    AccHole,         // %1 line, %2 column letter, %3 what the hole holds
    AccPeg,          // %1 colour, %2 mark
    AccPoolPeg,      // %1 number, %2 the peg
    AccKeyHole,      // %1 line, %2 key number, %3 its colour
    AccKeyBlack,
    AccKeyWhite,
    AccKeyNone,
    AccLineAnswer,   // %1 line, %2 blacks, %3 whites
    AccBlackOne,     // %1 count (0 or 1)
    AccBlackMany,
    AccWhiteOne,
    AccWhiteMany,
    AccLineCurrent,  // %1 line
    AccLineWaiting,  // %1 line
    AccHiddenPeg,    // %1 column letter, %2 the peg or covered
    AccHiddenCovered,
    AccClock,        // %1 the state below
    AccClockSecond,  // %1 count, 0 or 1
    AccClockSeconds, // %1 count
    AccClockStopped,
    AccClockOver,
    AccClockDigit,   // %1 digit number, %2 the digit or a dash
    AccBand,         // %1 the line label's text
    AccLineMarker,   // %1 line
    AccCursor,
    AccNotepadTile,  // %1 key, %2 the colour
    AccNotepadNone,
    AccNotepadInRow,
    AccNotepadNotInRow,
    AccMenuBar,      // the drop-downs' window, %1 its word
    AccSeparator,
    AccNameBox,      // the name entry's text box
    TipValidate,
    TipShuffle,
    TipMenuButton,   // %1 the menu word, %2 its letter
    TipBoardKeys,
    TipNotepad,
    TipItemKey,      // %1 the item's word, %2 its key

    Count
};

QString uiText(TextId id, Language language);

} // namespace korvi
