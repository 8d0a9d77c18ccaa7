#include "shell/Langue.h"

#include "board/BoardWindow.h"
#include "board/ColourWindow.h"
#include "board/DropDownMenu.h"
#include "board/PoolWindow.h"
#include "rules/Texts.h"
#include "shell/FrmOptions.h"
#include "shell/Resolution.h"

namespace korvi {

namespace {

// The table itself: texts and pictures of every window, nothing else.
void applyTable(Resolution& app, Language lang, bool normalBoard)
{
    app.colourWindow().setWindowTitle(uiText(TextId::ColourWindowTitle, lang));
    // The name entry, the high-score window, About and the statistics window take their texts now
    // if they exist, or when they are first created: the table creates none of them.
    app.setWindowsLanguage(lang);
    app.options().setLanguage(lang);

    for (DropDownMenu* menu : app.menus())
        menu->fillPictures(lang);

    if (BoardWindow* board = app.board()) {
        // Every menu-bar button carries a word, so all three follow the language too.
        board->fillPictureSlots(lang);
        board->setCaption(uiText(TextId::BoardCaptionCredit, lang));
        board->setCoverText(uiText(TextId::CoverText, lang));
        board->setLineTitleText(uiText(TextId::LineTitle, lang));
        if (!normalBoard) {
            if (PoolWindow* pool = board->poolWindow()) pool->setWindowTitle(uiText(TextId::PoolTitle, lang));
            board->shuffleButton()->setPicture(
                board->image1()[static_cast<std::size_t>(board->layout().shuffleSlots.normal)]);
        }
    }
}

void applyLanguage(Resolution& app, Language lang, bool normalBoard)
{
    applyTable(app, lang, normalBoard);
    if (BoardWindow* board = app.board()) {
        // A game still running (one started while the options dialog was open) ends exactly as
        // opening the dialog ends it; then the line label takes the lost text.
        board->finishPendingEndOfGame();
        board->model().endGameAsLost();
        board->model().setLineLabel(LineLabel::lost(lang));
    }
    app.setAppliedLanguage(lang);
}

} // namespace

void ApplyFrench(Resolution& app, bool normalBoard)
{
    applyLanguage(app, Language::French, normalBoard);
}
void ApplyEnglish(Resolution& app, bool normalBoard)
{
    applyLanguage(app, Language::English, normalBoard);
}

void applySelectedLanguage(Resolution& app, bool normalBoard)
{
    applyLanguage(app, app.live().language(), normalBoard);
}

} // namespace korvi
