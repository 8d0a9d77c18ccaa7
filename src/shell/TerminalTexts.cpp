#include "shell/TerminalTexts.h"

#include "shell/Version.h"

namespace korvi::terminal {

namespace {

QString pick(Language language, const char16_t* french, const char16_t* english)
{
    return QString::fromUtf16(language == Language::French ? french : english);
}

} // namespace

QString help(Language language)
{
    return pick(language,
                u"Utilisation : korvi [options]\n"
                u"Korvi, un jeu de déduction en couleurs : trouvez la rangée cachée de cinq pions\n"
                u"en douze lignes au plus.\n"
                u"\n"
                u"Options :\n"
                u"  -h, --help                Affiche cette aide et quitte.\n"
                u"  -v, --version             Affiche la version et quitte.\n"
                u"  --seed <nombre>           Rejoue les rangées cachées et les pioches de ce\n"
                u"                            nombre (0 à 18446744073709551615) ; l'emporte sur\n"
                u"                            KORVI_SEED.\n"
                u"  --board <normal|compact>  Joue sur ce plateau cette fois-ci, quelle que soit\n"
                u"                            la taille de l'écran ; le style enregistré ne change\n"
                u"                            pas.\n"
                u"  --reset                   Met de côté (renommés avec la date) le fichier de\n"
                u"                            réglages, l'historique et la partie enregistrée,\n"
                u"                            après confirmation, puis quitte.\n"
                u"  --yes                     Avec --reset : ne demande pas de confirmation.\n"
                u"\n"
                u"Les options propres à Qt (-platform, -style ...) sont acceptées aussi.\n",
                u"Usage: korvi [options]\n"
                u"Korvi, a code-breaking colour game: find the hidden row of five pegs within\n"
                u"twelve lines.\n"
                u"\n"
                u"Options:\n"
                u"  -h, --help                Show this help and exit.\n"
                u"  -v, --version             Show the version and exit.\n"
                u"  --seed <number>           Replay the hidden rows and pools of this number\n"
                u"                            (0 to 18446744073709551615); wins over KORVI_SEED.\n"
                u"  --board <normal|compact>  Play on this board for this run, whatever the\n"
                u"                            screen size; the saved style does not change.\n"
                u"  --reset                   Move the settings file, the history and the saved\n"
                u"                            game aside (renamed with the date) after a\n"
                u"                            confirmation, then exit.\n"
                u"  --yes                     With --reset: do not ask for confirmation.\n"
                u"\n"
                u"Qt's own options (-platform, -style ...) are accepted too.\n");
}

QString version()
{
    return QStringLiteral("korvi " KORVI_VERSION "\n");
}

QString helpHint(Language language)
{
    return pick(language, u"Essayez « korvi --help » pour en savoir plus.\n",
                u"Try 'korvi --help' for more information.\n");
}

QString unknownOption(Language language, const QString& option)
{
    return pick(language, u"korvi : option inconnue « %1 ».\n", u"korvi: unknown option '%1'.\n").arg(option);
}

QString missingValue(Language language, const QString& option)
{
    return pick(language, u"korvi : il manque une valeur après « %1 ».\n", u"korvi: '%1' needs a value.\n")
        .arg(option);
}

QString unexpectedValue(Language language, const QString& option)
{
    return pick(language, u"korvi : « %1 » ne prend pas de valeur.\n", u"korvi: '%1' takes no value.\n")
        .arg(option);
}

QString unexpectedArgument(Language language, const QString& argument)
{
    return pick(language, u"korvi : argument inattendu « %1 ».\n", u"korvi: unexpected argument '%1'.\n")
        .arg(argument);
}

QString badSeed(Language language, const QString& value)
{
    return pick(language, u"korvi : « --seed %1 » : le nombre va de 0 à 18446744073709551615.\n",
                u"korvi: '--seed %1': the number goes from 0 to 18446744073709551615.\n")
        .arg(value);
}

QString badBoard(Language language, const QString& value)
{
    return pick(language, u"korvi : « --board %1 » : le plateau est normal ou compact.\n",
                u"korvi: '--board %1': the board is normal or compact.\n")
        .arg(value);
}

QString yesWithoutReset(Language language)
{
    return pick(language, u"korvi : « --yes » ne va qu'avec « --reset ».\n",
                u"korvi: '--yes' only goes with '--reset'.\n");
}

QString badSeedVariable(Language language, const QString& value)
{
    return pick(language,
                u"korvi : KORVI_SEED=« %1 » n'est pas un nombre de 0 à 18446744073709551615 ; "
                u"la partie prend une graine au hasard.\n",
                u"korvi: KORVI_SEED='%1' is not a number from 0 to 18446744073709551615; "
                u"the game uses a random seed.\n")
        .arg(value);
}

QString resetNothingToMove(Language language)
{
    return pick(language, u"Rien à mettre de côté : aucun fichier de réglages, d'historique ni de partie.\n",
                u"Nothing to move aside: no settings, history or saved game.\n");
}

QString resetFileList(Language language)
{
    return pick(language, u"Ces fichiers vont être mis de côté (renommés avec la date) :\n",
                u"These files will be moved aside (renamed with the date):\n");
}

QString resetQuestion(Language language)
{
    return pick(language, u"Les mettre de côté ? [o/N] ", u"Move them aside? [y/N] ");
}

QString resetDeclined(Language language)
{
    return pick(language, u"Rien n'a été déplacé.\n", u"Nothing was moved.\n");
}

QString resetMoved(const QString& from, const QString& to)
{
    return QStringLiteral("%1 -> %2\n").arg(from, to);
}

QString resetFailed(Language language, const QString& from, const QString& to)
{
    return pick(language, u"korvi : impossible de renommer %1 en %2.\n",
                u"korvi: could not rename %1 to %2.\n")
        .arg(from, to);
}

bool isYes(const QString& answer)
{
    const QString word = answer.trimmed().toLower();
    return word == QLatin1String("y") || word == QLatin1String("yes") || word == QLatin1String("o") ||
           word == QLatin1String("oui");
}

} // namespace korvi::terminal
