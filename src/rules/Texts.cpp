/*
 * Holds every player-facing text in one constant table indexed directly by TextId, with a French
 * text and an optional English one per row. A compile-time check proves the table has exactly one
 * row per enumerator, in enum order, so uiText reaches a row by turning the id into an index
 * without searching. uiText picks the English text when asked for English and one exists,
 * otherwise the French, and returns it as a QString. Adding a text means adding the enumerator and
 * a row at the same position in both lists.
 */
#include "rules/Texts.h"

#include <array>

namespace korvi {

namespace {

// One row of the table. The table is constexpr, so each field is a pointer to a string literal
// with static lifetime, and no QString is built until uiText runs.
struct Entry
{
    // Read only by inOrder, to check that the row sits at the index its id names; uiText never
    // looks at it.
    TextId id;
    // Every row gives one, and uiText falls back to it for English, so it must never be nullptr.
    const char* french;
    const char* english; // nullptr: the same as the French text
};

// Rows must follow TextId exactly, one each, or the static_assert below stops the build. Each
// French and English pair uses the same numbered placeholders, up to %1..%5 in HintContradicted,
// so the same arguments fill either language. The seed range written out in CliHelp, CliBadSeed
// and CliBadSeedVariable appears in both languages, so changing it means editing six texts.
constexpr Entry kTexts[] = {
    {TextId::LineWon, "GAGNE !!!", "WON !!!"},
    {TextId::LineLost, "PERDU !!!", "LOST !!!"},
    {TextId::WinMessage, "Bravo ! Vous avez gagné en %1 Ligne(s) !", "Well Done ! You won in %1 Ligne(s) !"},
    {TextId::WinBoxTitle, "Korvi", nullptr},
    {TextId::ClockOver, "FINI", nullptr},
    {TextId::ClockPause, "Pause", nullptr},
    {TextId::BoardTitle, "KORVI", nullptr},
    {TextId::BoardCaption, "KORVI", nullptr},
    // One credit after either prefix: it is a name, not a sentence to translate.
    {TextId::BoardCaptionCredit, "KORVI Programmé par Korvi Team", "KORVI Programmed by Korvi Team"},
    {TextId::CoverText, "Pions Cachés", "Hidden ***"},
    {TextId::LineTitle, "Numéro de la Ligne :", "Current Line :"},
    {TextId::PoolTitle, "Pioche", nullptr},
    {TextId::CheatButton, "Tricher", nullptr},
    // The right-click menus speak French in both languages.
    {TextId::PopupImpossible, "Commande Impossible Actuellement", nullptr},
    {TextId::PopupSameColour, "Mettre les mêmes couleurs que la ligne précédente", nullptr},
    {TextId::ButtonValidate, "Valider", "Validate"},
    {TextId::ButtonShuffle, "Mélanger", "Shuffle"},

    {TextId::MenuBarGame, "Jeu", "Game"},
    {TextId::MenuBarOptions, "Options", nullptr},
    {TextId::MenuBarHelp, "Aide", "Help"},
    {TextId::ItemNewGame, "Nouveau", "New Game"},
    {TextId::ItemGiveUp, "Abandonner", "Give Up"},
    {TextId::ItemQuit, "Quitter", "Quit"},
    {TextId::ItemSeeColours, "Voir Les Couleurs", "See Colours"},
    {TextId::ItemSeeHighScore, "Voir Le HighScore", "See HighScore"},
    {TextId::ItemShufflePool, "Mélanger La Pioche", "Shuffle Pool"},
    {TextId::ItemOptions, "Options", nullptr},
    {TextId::ItemHelpTopics, "Rubriques d'Aide", "Help Topics"},
    {TextId::ItemAbout, "A Propos ...", "About ..."},

    {TextId::ColourWindowTitle, "Couleurs", "Colors"},
    {TextId::ColourShowCaption, "Voir les Couleurs", nullptr},
    {TextId::ColourHideCaption, "Cacher les Couleurs", nullptr},

    {TextId::Ok, "OK", nullptr},
    {TextId::EntryTitle, "Bravo !!!", "Well Done !!!"},
    {TextId::EntryCongratulations,
     "Entrez votre nom dans la case ci dessous, Vous venez d'entrer dans le Highscore, FELICITATIONS !!!",
     "Enter your name here, you just entered in the Highscore. CONGRATULATIONS !!!"},
    {TextId::EntryMaximum, "Maximum 12 lettres SVP ...", "Maximum 12 letters ..."},
    {TextId::EntryPrompt, "Entrez ici votre nom ...", "Enter your name here ..."},
    {TextId::EntryPromptInitial, "Entrez ici votre nom...", nullptr},
    {TextId::HighScoreTitle, "HighScore", nullptr},
    {TextId::HighScoreHeader, "KORVI HIGHSCORE", nullptr},
    {TextId::HighScoreBestTime, "Meilleur Temps actuellement réalisé :", "Best Time Made :"},
    {TextId::HighScoreIn, "En :", "In :"},
    {TextId::HighScoreSeconds, "Secondes", "Seconds"},
    {TextId::HighScoreBy, "Par :", "By :"},
    {TextId::HighScoreLines, "Ligne(s)", "Line(s)"},
    {TextId::HighScoreErase, "Effacer le HighScore", "Erase the HighScore"},
    {TextId::HighScoreResetName, "Anonyme", "Anonymous"},
    {TextId::HighScoreEraseQuestion, "Voulez-vous réellement effacer le HighScore ?",
     "Do you really want to erase the HighScore ?"},
    {TextId::ConfirmationTitle, "Confirmation", nullptr},

    {TextId::OptionsTitle, "Options du Korvi", nullptr},
    {TextId::OptionsStyleFrame, "Style du Jeu", "Style of Game"},
    {TextId::OptionsTimedFrame, "Partie Chronomètrée", "Timed Game"},
    {TextId::OptionsLevelFrame, "Niveau de Jeu", "Level of Game"},
    {TextId::OptionsLanguageFrame, "Langage", "Language"},
    {TextId::OptionsStyleA, "A", nullptr},
    {TextId::OptionsStyleB, "B", nullptr},
    {TextId::OptionsYes, "OUI", "YES"},
    {TextId::OptionsNo, "NON", "NO"},
    {TextId::LevelBeginner, "Débutant", "Beginner"},
    {TextId::LevelNormal, "Normal", nullptr},
    {TextId::LevelExpert, "Expert", nullptr},
    {TextId::LanguageFrench, "Français", nullptr},
    {TextId::LanguageEnglish, "English", nullptr},
    {TextId::OptionsCancel, "Annuler", "Undo"},
    {TextId::OptionsNotice,
     "Niveau et chronomètre : dès la partie suivante.\n\nStyle du jeu : au prochain démarrage.\n\n"
     "KORVI, un jeu de l'équipe Korvi",
     "The level and the timing apply from the next game.\n\n"
     "The style of game applies the next time Korvi starts.\n\nMade by the Korvi team."},
    {TextId::OptionsQuickHelp, "Déplacez le curseur sur un élément et vous lirez ici un aide rapide ...",
     "Move your cursor over an object and you'll read here a rapid help ..."},
    {TextId::HoverBackground, "Déplacez le curseur sur un élément et vous lirez ici un aide rapide ...",
     "Move your cursor over an element to view a quick help here ..."},
    {TextId::HoverFrame1, "Ceci est la partie des options d'affichage du jeu de Korvi.",
     "This is the part of the screen options for the Korvi game."},
    {TextId::HoverStylePreview,
     "Ceci est un aperçu du style des fenêtres du Korvi\n\n"
     "Le Carré bleu est le plateau principal du Jeu\n"
     "Le Carré Rose est la fenêtre des couleurs\n"
     "Le Carré Jaune est la pioche",
     "This is a preview of the windows of the Korvi Game\n\n"
     "The Blue square is the main window of the Game\n"
     "Thie pink square represents the window with the differents colors\n"
     "The yellow square is the ##### (#PIOCHE#)"},
    {TextId::HoverTimed,
     "La partie suivante sera chronomètrée, c'est à dire qu'un temps s'écoulera et que vous pourrez "
     "tenter de battre un records dans le HighScore, les meilleurs temps réalisés. Vous devez choisir "
     "OUI ou NON",
     "The following game will be timed, which means you can try to reach the HighScore. You must "
     "choose YES or NO"},
    {TextId::HoverLevel, "Vous pouvez ici choisir le niveau de jeu.\n\n",
     "You can choose here the level of game.\n\n"},
    {TextId::HoverLevelBeginner,
     "Niveau Débutant : Aucune couleur ne sera en double et il n'y aura pas de trous dans la solution "
     "cachée.",
     "Level Beginner : No colors in double and there are no empty places in the hidden solution."},
    {TextId::HoverLevelNormal,
     "Niveau Normal : Il peut y avoir des trous dans la solution cachée, c'est à dire que la couleur "
     "'trou' est ajoutée mais il n'y a pas de doubles.",
     "Level Normal : There can be empty places in the solution, which means that the color 'empty' is "
     "added. But there are still no colors in double."},
    {TextId::HoverLevelExpert,
     "Niveau Expert : Tous les coups sont permis : il peut avoir des doubles, des triples, 5 couleurs "
     "identiques dans la solution cachée, de même que des trous.",
     "Level Expert : There can be doubles, triples or five same colors in the hidden solution, and there "
     "is the color 'empty'."},
    {TextId::HoverLanguage, "Choisissez le Langage du Korvi", "Choose the language of the Korvi"},
    {TextId::HoverQuickHelp,
     "Ceci est un aide rapide. Vous pouvez positionner le curseur de la souris au dessus d'un objet pour "
     "lire ici un aide instantané.",
     "This is a quick help. Move your cursor over an element to view a quick help here."},
    {TextId::HoverOk, "Cliquez ici pour enregistrer les changement et quitter cette fenêtre d'options.",
     "Click here to save the changes and hide this window."},
    {TextId::HoverCancel, "Cliquez ici pour annuler les changement et quitter cette fenêtre d'options.",
     "Click here to undo any changes and hide this window."},

    {TextId::AboutTitle, "A propos du KORVI", "About the KORVI"},
    {TextId::AboutCredit, "KORVI, un jeu de l'équipe Korvi", "This game was made by the Korvi team"},
    {TextId::AboutNotice, "Merci de jouer au KORVI ! Trouvez la combinaison cachée en douze lignes au plus.",
     "Thank you for playing KORVI! Find the hidden row within twelve lines."},
    {TextId::AboutReport,
     "Si vous constatez des bugs ou si vous voulez indiquer une modification dans l'interêt du jeu, alors "
     "contactez-moi à l'adresse suivante :",
     "If you find any bugs or if you think this game needs an improvement, then contact me at the "
     "following adress :"},
    {TextId::AboutSignature, "Korvi Team", nullptr},
    // Where players report problems, split to fit the four contact lines.
    {TextId::AboutContact1, "Suivi des tickets", nullptr},
    {TextId::AboutContact2, "du projet Korvi", nullptr},
    {TextId::AboutContact3, "(issues)", nullptr},
    {TextId::AboutContact4, "Merci ! Thank you !", nullptr},
    {TextId::AboutContactTip, "the issue tracker of the Korvi project", nullptr},
    {TextId::AboutVersion, "Version %1", nullptr},
    {TextId::HelpTitle, "Aide du Korvi - Korvi Help", nullptr},

    {TextId::ItemStatistics, "Statistiques", "Statistics"},
    {TextId::StatsTitle, "Statistiques", "Statistics"},
    {TextId::StatsUnaided, "sans aide", "unaided"},
    {TextId::StatsAssisted, "avec aide", "assisted"},
    {TextId::StatsPlayed, "Parties jouées", "Games played"},
    {TextId::StatsWon, "Gagnées", "Won"},
    {TextId::StatsLost, "Perdues", "Lost"},
    {TextId::StatsAbandoned, "Abandonnées", "Abandoned"},
    {TextId::StatsWinRate, "Taux de réussite", "Win rate"},
    {TextId::StatsAverageLines, "Lignes en moyenne (parties gagnées)", "Average lines (won games)"},
    {TextId::StatsBestTime, "Meilleur temps", "Best time"},
    {TextId::StatsAverageTime, "Temps moyen", "Average time"},
    {TextId::StatsCurrentStreak, "Série de victoires en cours", "Current winning streak"},
    {TextId::StatsLongestStreak, "Plus longue série de victoires", "Longest winning streak"},
    {TextId::StatsChartTitle, "Parties gagnées sans aide, par nombre de lignes",
     "Unaided games won, by lines used"},
    {TextId::StatsPercent, "%1 %", "%1%"},
    {TextId::StatsSeconds, "%1 s", nullptr},
    {TextId::StatsNone, "-", nullptr},
    {TextId::StatsClear, "Effacer", "Clear"},
    {TextId::StatsClearQuestion,
     "Effacer l'historique des parties ? Le fichier est mis de côté sous un nom daté, pas supprimé.",
     "Clear the game history? The file is moved aside under a dated name, not deleted."},
    {TextId::StatsClearFailed, "L'historique n'a pas pu être mis de côté : il est resté tel quel.",
     "The history could not be moved aside: it is kept as it was."},
    {TextId::StatsExport, "Exporter…", "Export…"},
    {TextId::StatsExportTitle, "Exporter l'historique", "Export the history"},
    {TextId::StatsExportFilter, "Fichiers CSV (*.csv)", "CSV files (*.csv)"},
    {TextId::StatsExportName, "historique-korvi.csv", "korvi-history.csv"},
    {TextId::StatsExportFailed, "Le fichier n'a pas pu être écrit :\n%1", "The file could not be written:\n%1"},
    {TextId::StatsClose, "Fermer", "Close"},
    {TextId::ResumeTitle, "Korvi", nullptr},
    {TextId::ResumeQuestion, "Reprendre la partie interrompue ?", "Resume the interrupted game?"},
    {TextId::FarewellCredit, "KORVI par l'équipe Korvi", nullptr},
    {TextId::FarewellNotice,
     "Merci d'avoir joué au KORVI ! À bientôt pour une nouvelle partie.\n\n"
     "Thank you for playing KORVI! See you soon for another game.",
     nullptr},

    {TextId::CliHelp,
     "Utilisation : korvi [options]\n"
     "Korvi, un jeu de déduction en couleurs : trouvez la rangée cachée de cinq pions\n"
     "en douze lignes au plus.\n"
     "\n"
     "Options :\n"
     "  -h, --help                Affiche cette aide et quitte.\n"
     "  -v, --version             Affiche la version et quitte.\n"
     "  --seed <nombre>           Rejoue les rangées cachées et les pioches de ce\n"
     "                            nombre (0 à 18446744073709551615) ; l'emporte sur\n"
     "                            KORVI_SEED.\n"
     "  --board <normal|compact>  Joue sur ce plateau cette fois-ci, quelle que soit\n"
     "                            la taille de l'écran ; le style enregistré ne change\n"
     "                            pas.\n"
     "  --reset                   Met de côté (renommés avec la date) le fichier de\n"
     "                            réglages, l'historique et la partie enregistrée,\n"
     "                            après confirmation, puis quitte.\n"
     "  --yes                     Avec --reset : ne demande pas de confirmation.\n"
     "\n"
     "Les options propres à Qt (-platform, -style ...) sont acceptées aussi.\n",
     "Usage: korvi [options]\n"
     "Korvi, a code-breaking colour game: find the hidden row of five pegs within\n"
     "twelve lines.\n"
     "\n"
     "Options:\n"
     "  -h, --help                Show this help and exit.\n"
     "  -v, --version             Show the version and exit.\n"
     "  --seed <number>           Replay the hidden rows and pools of this number\n"
     "                            (0 to 18446744073709551615); wins over KORVI_SEED.\n"
     "  --board <normal|compact>  Play on this board for this run, whatever the\n"
     "                            screen size; the saved style does not change.\n"
     "  --reset                   Move the settings file, the history and the saved\n"
     "                            game aside (renamed with the date) after a\n"
     "                            confirmation, then exit.\n"
     "  --yes                     With --reset: do not ask for confirmation.\n"
     "\n"
     "Qt's own options (-platform, -style ...) are accepted too.\n"},
    {TextId::CliHelpHint, "Essayez « korvi --help » pour en savoir plus.\n",
     "Try 'korvi --help' for more information.\n"},
    {TextId::CliUnknownOption, "korvi : option inconnue « %1 ».\n", "korvi: unknown option '%1'.\n"},
    {TextId::CliMissingValue, "korvi : il manque une valeur après « %1 ».\n", "korvi: '%1' needs a value.\n"},
    {TextId::CliUnexpectedValue, "korvi : « %1 » ne prend pas de valeur.\n", "korvi: '%1' takes no value.\n"},
    {TextId::CliUnexpectedArgument, "korvi : argument inattendu « %1 ».\n",
     "korvi: unexpected argument '%1'.\n"},
    {TextId::CliBadSeed, "korvi : « --seed %1 » : le nombre va de 0 à 18446744073709551615.\n",
     "korvi: '--seed %1': the number goes from 0 to 18446744073709551615.\n"},
    {TextId::CliBadBoard, "korvi : « --board %1 » : le plateau est normal ou compact.\n",
     "korvi: '--board %1': the board is normal or compact.\n"},
    {TextId::CliYesWithoutReset, "korvi : « --yes » ne va qu'avec « --reset ».\n",
     "korvi: '--yes' only goes with '--reset'.\n"},
    {TextId::CliBadSeedVariable,
     "korvi : KORVI_SEED=« %1 » n'est pas un nombre de 0 à 18446744073709551615 ; "
     "la partie prend une graine au hasard.\n",
     "korvi: KORVI_SEED='%1' is not a number from 0 to 18446744073709551615; "
     "the game uses a random seed.\n"},
    {TextId::CliResetNothingToMove,
     "Rien à mettre de côté : aucun fichier de réglages, d'historique ni de partie.\n",
     "Nothing to move aside: no settings, history or saved game.\n"},
    {TextId::CliResetFileList, "Ces fichiers vont être mis de côté (renommés avec la date) :\n",
     "These files will be moved aside (renamed with the date):\n"},
    {TextId::CliResetQuestion, "Les mettre de côté ? [o/N] ", "Move them aside? [y/N] "},
    {TextId::CliResetDeclined, "Rien n'a été déplacé.\n", "Nothing was moved.\n"},
    {TextId::CliResetFailed, "korvi : impossible de renommer %1 en %2.\n",
     "korvi: could not rename %1 to %2.\n"},
    {TextId::ItemReviewGame, "Revoir la partie", "Review game"},
    {TextId::ItemHint, "Indice", "Hint"},
    {TextId::HintTitle, "Indice", "Hint"},
    {TextId::HintHeader, "Indice %1 sur 3, ligne %2", "Hint %1 of 3, line %2"},
    {TextId::HintNoAnswerYet, "Aucune ligne n'est encore validée : toute rangée convient.",
     "No line has been validated yet: any row fits."},
    {TextId::HintFits, "Les pions de la ligne %1 s'accordent avec toutes les réponses reçues.",
     "The pegs on line %1 fit every answer so far."},
    {TextId::HintLevelNeverHides,
     "Ils s'accordent avec les réponses, mais ce niveau ne cache jamais une telle rangée.",
     "They fit the answers, but this level never hides such a row."},
    {TextId::HintContradicted,
     "Ces pions ne peuvent pas être la rangée cachée : la ligne %1 aurait reçu %2 noir(s) et "
     "%3 blanc(s), au lieu de %4 noir(s) et %5 blanc(s).",
     "These pegs cannot be the hidden row: line %1 would have scored %2 black and %3 white "
     "instead of %4 black and %5 white."},
    {TextId::HintPossible, "Rangées cachées encore possibles : %1.", "Hidden rows still possible: %1."},
    {TextId::HintPresent, "Couleurs certainement présentes : %1.", "Colours certainly in: %1."},
    {TextId::HintAbsent, "Couleurs certainement absentes : %1.", "Colours certainly absent: %1."},
    {TextId::HintPlaced, "Pions certains à leur place : %1.", "Pegs certainly in place: %1."},
    {TextId::HintPlacedPeg, "%1 : %2", "%1: %2"},
    {TextId::HintNoColour, "aucune", "none"},
    {TextId::HintNoPeg, "aucun", "none"},
    {TextId::HintNoRowLeft, "Aucune rangée ne donne toutes ces réponses.", "No row gives all these answers."},
    {TextId::HintBestLine, "Une meilleure ligne est posée sur la ligne %1 : %2.", "A best line is on line %1: %2."},
    {TextId::HintBestExpected, "Elle laisse en moyenne %1 rangées possibles.",
     "It leaves %1 possible rows on average."},
    {TextId::HintMayChange, "Vous pouvez encore la changer avant de valider.",
     "You may still change it before validating."},
    {TextId::ReviewTitle, "Revue de la partie", "Game review"},
    {TextId::ReviewColumnLine, "Ligne", "Line"},
    {TextId::ReviewColumnPegs, "Pions", "Pegs"},
    {TextId::ReviewColumnAnswer, "Réponse", "Answer"},
    {TextId::ReviewColumnBefore, "Possibles\navant", "Possible\nbefore"},
    {TextId::ReviewColumnAfter, "Possibles\naprès", "Possible\nafter"},
    {TextId::ReviewColumnVerdict, "Rangée cachée\npossible ?", "Could it be\nthe hidden row?"},
    {TextId::ReviewColumnBest, "Meilleure ligne", "Best line"},
    {TextId::ReviewColumnExpected, "Restantes attendues\nmeilleure / vous", "Expected left\nbest / yours"},
    {TextId::ReviewYes, "oui", "yes"},
    {TextId::ReviewContradicts, "non : contredit la ligne %1", "no: contradicts line %1"},
    {TextId::ReviewLevelNeverHides, "non : jamais cachée à ce niveau", "no: never hidden at this level"},
    {TextId::ReviewCertainAfter, "La rangée cachée était certaine après la ligne %1.",
     "The hidden row was certain after line %1."},
    {TextId::ReviewNeverCertain, "La rangée cachée n'a jamais été certaine.", "The hidden row was never certain."},
    {TextId::ReviewSolverNeeds, "Depuis un plateau vide, le solveur trouve cette rangée en %1 lignes.",
     "From an empty board, the solver finds this row in %1 lines."},
    {TextId::ReviewChartTitle, "Rangées encore possibles après chaque ligne (échelle logarithmique)",
     "Rows still possible after each line (log scale)"},
    {TextId::ReviewChartPlayer, "Votre partie", "Your game"},
    {TextId::ReviewChartSolver, "Le solveur", "The solver"},
    {TextId::ReviewChartLines, "lignes", "lines"},
    {TextId::ColourEmpty, "vide", "empty"},
    {TextId::ColourRed, "rouge", "red"},
    {TextId::ColourBlue, "bleu", "blue"},
    {TextId::ColourGreen, "vert", "green"},
    {TextId::ColourYellow, "jaune", "yellow"},
    {TextId::ColourOrange, "orange", nullptr},
    {TextId::ColourPurple, "violet", "purple"},
    {TextId::ColourCyan, "cyan", nullptr},
    {TextId::ColourWhite, "blanc", "white"},
    {TextId::MarkNone, "sans marque", "no mark"},
    {TextId::MarkDot, "point", "dot"},
    {TextId::MarkRing, "anneau", "ring"},
    {TextId::MarkBar, "barre", "bar"},
    {TextId::MarkCross, "croix", "cross"},
    {TextId::MarkTriangle, "triangle", nullptr},
    {TextId::MarkSquare, "carré", "square"},
    {TextId::MarkStar, "étoile", "star"},
    {TextId::MarkDiamond, "losange", "diamond"},

    {TextId::AccHole, "Ligne %1, trou %2 : %3", "Line %1, hole %2: %3"},
    {TextId::AccPeg, "%1, %2", nullptr},
    {TextId::AccPoolPeg, "Pioche, pion %1 : %2", "Pool, peg %1: %2"},
    {TextId::AccKeyHole, "Ligne %1, fiche %2 : %3", "Line %1, key %2: %3"},
    {TextId::AccKeyBlack, "noire", "black"},
    {TextId::AccKeyWhite, "blanche", "white"},
    {TextId::AccKeyNone, "aucune", "none"},
    {TextId::AccLineAnswer, "Ligne %1 : %2, %3", "Line %1: %2, %3"},
    {TextId::AccBlackOne, "%1 noire", "%1 black"},
    {TextId::AccBlackMany, "%1 noires", "%1 black"},
    {TextId::AccWhiteOne, "%1 blanche", "%1 white"},
    {TextId::AccWhiteMany, "%1 blanches", "%1 white"},
    {TextId::AccLineCurrent, "Ligne %1 : en cours", "Line %1: being played"},
    {TextId::AccLineWaiting, "Ligne %1 : pas encore jouée", "Line %1: not played yet"},
    {TextId::AccHiddenPeg, "Rangée cachée, trou %1 : %2", "Hidden row, hole %1: %2"},
    {TextId::AccHiddenCovered, "couvert", "covered"},
    {TextId::AccClock, "Chronomètre : %1", "Clock: %1"},
    {TextId::AccClockSecond, "%1 seconde", "%1 second"},
    {TextId::AccClockSeconds, "%1 secondes", "%1 seconds"},
    {TextId::AccClockStopped, "arrêté", "stopped"},
    {TextId::AccClockOver, "fini", "over"},
    {TextId::AccClockDigit, "Chronomètre, chiffre %1 : %2", "Clock, digit %1: %2"},
    {TextId::AccBand, "Ligne en cours : %1", "Current line: %1"},
    {TextId::AccLineMarker, "Marqueur de la ligne %1", "Marker of line %1"},
    {TextId::AccCursor, "Curseur du clavier", "Keyboard cursor"},
    {TextId::AccNotepadTile, "Touche %1 : %2", "Key %1: %2"},
    {TextId::AccNotepadNone, "sans note", "no note"},
    {TextId::AccNotepadInRow, "dans la rangée cachée", "in the hidden row"},
    {TextId::AccNotepadNotInRow, "absente de la rangée cachée", "not in the hidden row"},
    {TextId::AccMenuBar, "Menu %1", nullptr},
    {TextId::AccSeparator, "séparateur", "separator"},
    {TextId::AccNameBox, "Votre nom", "Your name"},
    {TextId::TipValidate, "Valider la ligne (Entrée)", "Validate the line (Return)"},
    {TextId::TipShuffle, "Mélanger la pioche (S)", "Shuffle the pool (S)"},
    {TextId::TipMenuButton, "%1 (Alt+%2, F10)", nullptr},
    {TextId::TipBoardKeys,
     "Clavier : Gauche, Droite, Début, Fin déplacent le cadre ; 1 vide le trou, 2 à 9 y mettent une "
     "couleur ; Suppr vide, Retour arrière vide et recule ; Entrée valide ; S mélange ; C copie la ligne "
     "précédente ; N montre les couleurs",
     "Keys: Left, Right, Home, End move the frame; 1 empties the hole, 2 to 9 put a colour in it; "
     "Delete empties, Backspace empties and moves back; Return validates; S shuffles; C copies the "
     "previous line; N shows the colours"},
    {TextId::TipNotepad, "Touches 1 à 9 : changer la note de la couleur ; N ou Échap : fermer",
     "Keys 1 to 9: change the colour's note; N or Escape: close"},
    {TextId::TipItemKey, "%1 (%2)", nullptr},
};

// Fails at the first row whose id is not its own index. For example, two rows swapped at positions
// 5 and 6 fail at i = 5, because that row holds id 6.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < std::size(kTexts); ++i)
        if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
    // Rows can be in order and still stop short of the enum. Comparing the size with Count catches
    // texts left out at the end, which the loop alone would miss.
    return std::size(kTexts) == static_cast<std::size_t>(TextId::Count);
}
// Evaluated at compile time, so a mismatch between this table and TextId becomes a build error
// rather than a wrong text on screen.
static_assert(inOrder(), "one entry per text, in the order of TextId");

} // namespace

// Looks up in constant time by using the enum value as the array index, which inOrder guarantees
// is the matching row.
QString uiText(TextId id, Language language)
{
    // Converting to std::size_t makes a negative id wrap to a huge value, so the single bound
    // check below rejects it too.
    const auto i = static_cast<std::size_t>(id);
    // An id outside the table, such as TextId::Count or an integer cast to TextId, gives an empty
    // QString instead of reading past the array.
    if (i >= std::size(kTexts)) return {};
    const Entry& e = kTexts[i];
    // Only English with a non-null English text takes the English. Any other language, or a
    // nullptr English, takes the French. Decoding as UTF-8 keeps accented letters such as é
    // intact, provided the literals are stored as UTF-8.
    return QString::fromUtf8(language == Language::English && e.english ? e.english : e.french);
}

} // namespace korvi
