#include "shell/Langue.h"

#include "board/Artwork.h"
#include "board/BoardWindow.h"
#include "board/ColourWindow.h"
#include "board/DropDownMenu.h"
#include "board/PoolWindow.h"
#include "shell/Credits.h"
#include "shell/FrmOptions.h"
#include "shell/Resolution.h"

namespace korvi {

namespace {

void applyTable(Resolution& app, Language lang, bool normalBoard)
{
    const bool french = lang == Language::French;

    app.colourWindow().setWindowTitle(french ? QStringLiteral("Couleurs") : QStringLiteral("Colors"));
    // The name entry, the high-score window and About take their texts now if they exist, or
    // when they are first created: the table creates none of them.
    app.setWindowsLanguage(lang);
    app.options().setLanguage(lang);

    for (DropDownMenu* menu : app.menus())
        menu->fillPictures(lang);

    if (BoardWindow* board = app.board()) {
        // Every menu-bar button carries a word, so all three follow the language too.
        board->fillPictureSlots(lang);
        // One credit after either prefix: it is a name, not a sentence to translate.
        board->setCaption(
            (french ? QStringLiteral("KORVI Programmé par ") : QStringLiteral("KORVI Programmed by ")) +
            credits::aboutSignature());
        board->setCoverText(french ? QStringLiteral("Pions Cachés") : QStringLiteral("Hidden ***"));
        board->setLineTitleText(french ? QStringLiteral("Numéro de la Ligne :")
                                       : QStringLiteral("Current Line :"));
        if (!normalBoard) {
            if (PoolWindow* pool = board->poolWindow()) pool->setWindowTitle(QStringLiteral("Pioche"));
            board->shuffleButton()->setPicture(
                board->image1()[static_cast<std::size_t>(board->layout().shuffleSlots.normal)]);
        }
        // The line label takes the lost text. A game still running (one started while the
        // options dialog was open) ends exactly as opening the dialog ends it.
        board->finishPendingEndOfGame();
        board->model().endGameAsLost();
        board->model().setLineLabel(LineLabel::lost(lang));
    }

    app.setLang(french ? QStringLiteral("Francais") : QStringLiteral("Anglais"));
}

} // namespace

void ApplyFrench(Resolution& app, bool normalBoard)
{
    applyTable(app, Language::French, normalBoard);
}
void ApplyEnglish(Resolution& app, bool normalBoard)
{
    applyTable(app, Language::English, normalBoard);
}

void applySelectedLanguage(Resolution& app, bool normalBoard)
{
    if (app.live().language() == Language::French)
        ApplyFrench(app, normalBoard);
    else
        ApplyEnglish(app, normalBoard);
}

} // namespace korvi
