#pragma once

#include <QString>

// The credit, notice and contact texts of the shell's windows, kept in one place so that a new
// address or a reworded notice touches one file.
namespace korvi::credits {

// Where players report problems and suggest improvements.
// Problems are reported on the project's issue tracker.
inline QString issueTracker() { return QStringLiteral("the issue tracker of the Korvi project"); }

// The credit text the English credit line, the board captions and the About window share.
inline QString team() { return QStringLiteral("the Korvi team"); }

// About: the whole French credit line, and the English one's prefix before team().
inline QString aboutCreditFrench() { return QStringLiteral("KORVI, un jeu de l'équipe Korvi"); }
inline QString aboutCreditEnglish() { return QStringLiteral("This game was made by ") + team(); }

inline QString aboutNoticeFrench()
{
    return QStringLiteral("Merci de jouer au KORVI ! Trouvez la combinaison cachée "
                          "en douze lignes au plus.");
}
inline QString aboutNoticeEnglish()
{
    return QStringLiteral("Thank you for playing KORVI! Find the hidden row "
                          "within twelve lines.");
}

inline QString aboutReportFrench()
{
    return QStringLiteral("Si vous constatez des bugs ou si vous voulez indiquer une modification "
                          "dans l'interêt du jeu, alors contactez-moi à l'adresse suivante :");
}
inline QString aboutReportEnglish()
{
    return QStringLiteral("If you find any bugs or if you think this game needs an improvement, "
                          "then contact me at the following adress :");
}

// The signature above the contact lines, the same in both languages.
inline QString aboutSignature() { return QStringLiteral("Korvi Team"); }

// The four contact lines (Label6..Label9): where to report a problem, split to fit the lines.
inline QString aboutContact(int line)
{
    switch (line) {
    case 0: return QStringLiteral("Suivi des tickets");
    case 1: return QStringLiteral("du projet Korvi");
    case 2: return QStringLiteral("(issues)");
    default: return QStringLiteral("Merci ! Thank you !");
    }
}

// The options dialog's notice; the French one ends on the credit line.
inline QString optionsNoticeFrench()
{
    return QStringLiteral("Niveau et chronomètre : dès la partie suivante.\n\n"
                          "Style du jeu : au prochain démarrage.\n\n")
           + aboutCreditFrench();
}
inline QString optionsNoticeEnglish()
{
    return QStringLiteral("The level and the timing apply from the next game.\n\n"
                          "The style of game applies the next time Korvi starts.\n\n"
                          "Made by ")
           + team() + QStringLiteral(".");
}

// The farewell window: a credit line in its title font and a short bilingual goodbye.
inline QString farewellCredit() { return QStringLiteral("KORVI par l'équipe Korvi"); }
inline QString farewellNotice()
{
    return QStringLiteral("Merci d'avoir joué au KORVI ! À bientôt pour une nouvelle partie.\n\n"
                          "Thank you for playing KORVI! See you soon for another game.");
}

} // namespace korvi::credits
