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
    applyTable(app, app.live().language(), normalBoard);
}

} // namespace korvi
