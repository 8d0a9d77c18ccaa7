/*
 * Tests the pop-up drop-down menus of the game, options and help kinds. It checks their fixed
 * geometry in twips, the picture slots each item shows, hovering, clicking, and closing on focus
 * loss. Each item is a child picture widget named "Image1_<i>" that shows one picture slot, read
 * back through itemSlot. fillPictures loads a language's picture set, and resetItems puts each
 * item back on its normal slot. Tests call the handlers directly (Image1_MouseMove, Image1_Click,
 * Image2_MouseMove), or send real mouse events that reach the same handlers. The signals `closed`
 * and `itemChosen` report how a menu went away.
 */
#include "board/Artwork.h"
#include "board/DropDownMenu.h"
#include "platform/Twips.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using korvi::DropDownMenu;
using Kind = DropDownMenu::Kind;

Q_DECLARE_METATYPE(DropDownMenu::Kind)
Q_DECLARE_METATYPE(korvi::Language)

namespace {

// French pictures are loaded before the reset so that the items take their normal slots 1..n from
// a filled set, which most tests take as their starting state.
std::unique_ptr<DropDownMenu> filledMenu(Kind kind)
{
    auto menu = std::make_unique<DropDownMenu>(kind);
    menu->fillPictures(korvi::Language::French);
    menu->resetItems();
    return menu;
}

// The picture widget of item i; mouse presses and releases must be sent to it directly.
QWidget* itemWidget(const DropDownMenu& menu, int item)
{
    // Items are found by object name, so this helper depends on the "Image1_<i>" naming kept by
    // DropDownMenu.
    return menu.findChild<QWidget*>(QStringLiteral("Image1_%1").arg(item));
}

// Slot number of each item in item order, for example {1, 2, 3, 4, 5, 6} for a reset options menu.
QList<int> slotsShown(const DropDownMenu& menu)
{
    QList<int> shown;
    for (int i = 0; i < menu.itemCount(); ++i)
        shown << menu.itemSlot(i);
    return shown;
}

// Counts the paints of a drop-down's item pictures.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Counts paint events and returns false, so each paint still reaches the widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

} // namespace

class TestDropDown : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QList<int>>("itemTops");
        QTest::addColumn<int>("separatorTop");
        QTest::addColumn<int>("pictures");
        // Game menu: four items of height 300 starting at the given tops, with the separator at
        // 570. It overlaps the items at 360 (which ends at 660) and at 810.
        QTest::newRow("game") << Kind::Game << QSize(1545, 1470) << QList<int>{60, 360, 810, 1110} << 570
                              << 11;
        QTest::newRow("options") << Kind::Options << QSize(1545, 2070)
                                 << QList<int>{60, 360, 660, 1110, 1410, 1710} << 900 << 13;
        QTest::newRow("help") << Kind::Help << QSize(1545, 870) << QList<int>{60, 510} << 300 << 4;
    }

    // All rectangles are given in twips and converted with twipsRect, so the expected pixels
    // follow the same conversion the menu uses.
    void geometry()
    {
        QFETCH(Kind, kind);
        QFETCH(QSize, twips);
        QFETCH(QList<int>, itemTops);
        QFETCH(int, separatorTop);
        QFETCH(int, pictures);

        DropDownMenu menu(kind);
        // The whole menu size also comes from twips, for example 1545 by 1470 for the game menu.
        QCOMPARE(menu.size(), korvi::twipsSize(twips.width(), twips.height()));
        QCOMPARE(menu.itemCount(), itemTops.size());
        QCOMPARE(menu.pictureCount(), pictures);
        for (int i = 0; i < itemTops.size(); ++i)
            QCOMPARE(menu.itemRect(i), korvi::twipsRect(60, itemTops[i], 1425, 300));
        QCOMPARE(menu.separatorRect(), korvi::twipsRect(60, separatorTop, 1425, 300));
        // Tool and frameless flags are both required; the window colour is checked by its exact
        // RGB value.
        QVERIFY(menu.windowFlags().testFlag(Qt::Tool));
        QVERIFY(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(menu.palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    }

    void itemsShowWholeOverTheSeparator_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("game") << Kind::Game;
        QTest::newRow("options") << Kind::Options;
        QTest::newRow("help") << Kind::Help;
    }

    void itemsShowWholeOverTheSeparator()
    {
        // The separator's box overlaps the items next to it; the items lie above it, so every
        // item shows its whole picture and takes the pointer anywhere on it.
        QFETCH(Kind, kind);
        // Items are checked on every row of pixels from top to bottom, including the rows shared
        // with the separator's box.
        auto menu = filledMenu(kind);
        menu->setGameRunning(false);
        for (int i = 0; i < menu->itemCount(); ++i) {
            const QRect item = menu->itemRect(i);
            for (int y = item.top(); y <= item.bottom(); ++y)
                QCOMPARE(menu->childAt(item.center().x(), y), itemWidget(*menu, i));

            // Highlights item i before grabbing it, so the grab is compared against the
            // highlighted picture.
            menu->Image1_MouseMove(i);
            // Disabled items do not take the highlight (see disabledItemIgnoresPointer), so there
            // is no highlighted picture to compare.
            if (!menu->isItemEnabled(i)) continue;
            const QImage shown = menu->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage picture =
                menu->imageList1(menu->highlightedSlot(i)).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, picture);
        }
        // Between two items the separator still clears the highlight.
        QCOMPARE(menu->childAt(menu->separatorRect().center()),
                 menu->findChild<QWidget*>(QStringLiteral("Image2")));
    }

    // Options menu: after filling, slots 1..13 hold pictures, while slot 0 and slot 14 (past
    // pictureCount) stay empty.
    void picturesFollowTheLanguage()
    {
        DropDownMenu menu(Kind::Options);
        menu.fillPictures(korvi::Language::French);
        const QPixmap french = menu.imageList1(1);
        QVERIFY(!french.isNull());
        QVERIFY(menu.imageList1(0).isNull());
        QVERIFY(menu.imageList1(14).isNull());

        menu.resetItems();
        menu.fillPictures(korvi::Language::English);
        // Filling with English replaces the slot pictures, so slot 1 now has a different cache
        // key.
        QVERIFY(menu.imageList1(1).cacheKey() != french.cacheKey());
        // The items keep the old pictures until their next reset.
        QCOMPARE(menu.itemSlot(0), 0);
        // Only this reset moves the items onto the English set's slots 1..6.
        menu.resetItems();
        QCOMPARE(slotsShown(menu), (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    void itemsKeepTheirSetUntilTheNextReset_data()
    {
        QTest::addColumn<QList<korvi::Language>>("fillings"); // after the items' last reset
        QTest::addColumn<QList<int>>("shown");
        using L = korvi::Language;
        // Without a new filling the items stay on slots 1..6 from the reset in filledMenu.
        QTest::newRow("no new set") << QList<L>{} << QList<int>{1, 2, 3, 4, 5, 6};
        // A filling with a different set leaves every item reporting slot 0 until the next reset.
        // Refilling French, even after English, keeps slots 1..6.
        QTest::newRow("English set") << QList<L>{L::English} << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("English, then French again")
            << QList<L>{L::English, L::French} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("French again") << QList<L>{L::French} << QList<int>{1, 2, 3, 4, 5, 6};
    }

    void itemsKeepTheirSetUntilTheNextReset()
    {
        // The items are reset under the French set and first looked at after the fillings:
        // they show the French pictures, the very ones the artwork keeps, until their next reset.
        QFETCH(QList<korvi::Language>, fillings);
        QFETCH(QList<int>, shown);
        using korvi::art::ItemLook;

        // filledMenu resets under French, so every row starts with items showing French pictures.
        auto menu = filledMenu(Kind::Options);
        for (korvi::Language language : fillings)
            menu->fillPictures(language);
        // Whatever the slots say, every item's picture still has the same cache key as the French
        // picture from the artwork.
        QCOMPARE(slotsShown(*menu), shown);
        for (int i = 0; i < menu->itemCount(); ++i)
            QCOMPARE(menu->itemPicture(i).cacheKey(),
                     korvi::art::menuItemPicture(1, i, ItemLook::Normal, korvi::Language::French).cacheKey());

        // With no fillings, the French set from filledMenu is the last one loaded.
        const korvi::Language last = fillings.isEmpty() ? korvi::Language::French : fillings.last();
        menu->resetItems();
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 2, 3, 4, 5, 6}));
        // Slots 1..n hold the normal pictures of items 0..n-1, and slots n+1..2n hold their
        // highlighted ones. With six options items, slot 8 gives item (8 - 1) % 6 = 1,
        // highlighted.
        for (int slot = 1; slot <= 2 * menu->itemCount(); ++slot) {
            const int item = (slot - 1) % menu->itemCount();
            const ItemLook look = slot <= menu->itemCount() ? ItemLook::Normal : ItemLook::Highlighted;
            QCOMPARE(menu->imageList1(slot).cacheKey(),
                     korvi::art::menuItemPicture(1, item, look, last).cacheKey());
        }
    }

    // A menu never filled has empty pictures on every item and in every slot from 0 to
    // pictureCount.
    void unfilledMenuShowsNothing()
    {
        DropDownMenu menu(Kind::Game);
        menu.setGameRunning(true);
        menu.resetItems();
        for (int i = 0; i < menu.itemCount(); ++i)
            QVERIFY(menu.itemPicture(i).isNull());
        for (int slot = 0; slot <= menu.pictureCount(); ++slot)
            QVERIFY(menu.imageList1(slot).isNull());
        // The set filled later reaches the items at their next reset.
        menu.fillPictures(korvi::Language::English);
        // Filling alone does not reach the items; item 2 stays empty until resetItems.
        QVERIFY(menu.itemPicture(2).isNull());
        menu.resetItems();
        // With the game running, the reset items take slots {9, 2, 3, 11}, as the "game running"
        // row of gameMenuStates also expects.
        QCOMPARE(slotsShown(menu), (QList<int>{9, 2, 3, 11}));
    }

    void gameMenuStates_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("endedGameHasLines");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<bool>("newGameEnabled");
        QTest::addColumn<bool>("abandonEnabled");
        QTest::addColumn<bool>("reviewEnabled");
        // Each row gives the running flag and whether an ended game has lines, then the expected
        // slots and enabled states. Item 3 shows slot 4 only in the "ended game with lines" row,
        // where it is enabled, and 11 in the others.
        QTest::newRow("game running") << true << false << QList<int>{9, 2, 3, 11} << false << true << false;
        QTest::newRow("game running after one with lines")
            << true << true << QList<int>{9, 2, 3, 11} << false << true << false;
        QTest::newRow("no game running") << false << false << QList<int>{1, 10, 3, 11} << true << false << false;
        QTest::newRow("ended game with lines")
            << false << true << QList<int>{1, 10, 3, 4} << true << false << true;
    }

    void gameMenuStates()
    {
        QFETCH(bool, running);
        QFETCH(bool, endedGameHasLines);
        QFETCH(QList<int>, shown);
        QFETCH(bool, newGameEnabled);
        QFETCH(bool, abandonEnabled);
        QFETCH(bool, reviewEnabled);

        auto menu = filledMenu(Kind::Game);
        // setCommandState alone changes the slots shown; no resetItems is called before the
        // comparison.
        menu->setCommandState(korvi::CommandState{running, endedGameHasLines});
        QCOMPARE(slotsShown(*menu), shown);
        QCOMPARE(menu->isItemEnabled(0), newGameEnabled);
        QCOMPARE(menu->isItemEnabled(1), abandonEnabled);
        // Item 2 is enabled in every state.
        QVERIFY(menu->isItemEnabled(2));
        QCOMPARE(menu->isItemEnabled(3), reviewEnabled);

        // A reset keeps the greyed picture on the disabled item.
        menu->Image1_MouseMove(2);
        // The highlight on item 2 is cleared, and the disabled items keep their greyed slots 9, 10
        // or 11 instead of going back to 1..4.
        menu->resetItems();
        QCOMPARE(slotsShown(*menu), shown);
    }

    void disabledItemIgnoresPointer()
    {
        auto menu = filledMenu(Kind::Game);
        menu->setGameRunning(true);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QSignalSpy chosen(menu.get(), &DropDownMenu::itemChosen);

        // A real pointer move over item 1 reaches Image1_MouseMove. Four game items put its
        // highlight on slot 4 + 1 + 1 = 6.
        QTest::mouseMove(menu.get(), menu->itemRect(1).center());
        QCOMPARE(slotsShown(*menu), (QList<int>{9, 6, 3, 11}));

        // The greyed new-game item neither takes the highlight nor answers a click.
        QTest::mouseMove(menu.get(), menu->itemRect(0).center());
        // The click, the direct hover and the direct click all target the disabled item 0.
        QTest::mouseClick(itemWidget(*menu, 0), Qt::LeftButton);
        menu->Image1_MouseMove(0);
        menu->Image1_Click(0);
        QCOMPARE(slotsShown(*menu), (QList<int>{9, 6, 3, 11}));
        // No choice was reported and the menu stays open, and the highlight stays where it was on
        // item 1.
        QCOMPARE(chosen.count(), 0);
        QVERIFY(menu->isVisible());
    }

    void hoverMovesTheHighlight()
    {
        auto menu = filledMenu(Kind::Options);
        // Six options items: item 0's highlighted slot is 6 + 0 + 1 = 7, and item 3's is 10.
        menu->Image1_MouseMove(0);
        QCOMPARE(slotsShown(*menu), (QList<int>{7, 2, 3, 4, 5, 6}));
        menu->Image1_MouseMove(3);
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 2, 3, 10, 5, 6}));
        // Image2_MouseMove, the separator's handler, clears any highlight.
        menu->Image2_MouseMove();
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 2, 3, 4, 5, 6}));
        // An index past the last item changes nothing.
        menu->Image1_MouseMove(7); // no such item
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    void pointerDrivesTheHandlers()
    {
        auto menu = filledMenu(Kind::Help);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        // Help has two items, so item 1 highlights to slot 2 + 1 + 1 = 4, and a move over the
        // separator clears it.
        QTest::mouseMove(menu.get(), menu->itemRect(1).center());
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 4}));
        QTest::mouseMove(menu.get(), menu->separatorRect().center());
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 2}));
    }

    void highlightedItemIsLeftAlone()
    {
        auto menu = filledMenu(Kind::Options);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        menu->Image1_MouseMove(1);
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 8, 3, 4, 5, 6}));
        // Paints from the first highlight are flushed before counting, so they are not counted.
        QCoreApplication::processEvents();

        // The filter goes on every child widget, so a repaint of any item counts.
        PaintCounter counter;
        const auto items = menu->findChildren<QWidget*>();
        for (QWidget* item : items)
            item->installEventFilter(&counter);

        // Moving on over the item that already shows its highlight assigns nothing.
        menu->Image1_MouseMove(1);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 8, 3, 4, 5, 6}));

        menu->Image1_MouseMove(2);
        // Paints arrive asynchronously, hence the retrying check; moving to item 2 must repaint.
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(slotsShown(*menu), (QList<int>{1, 2, 9, 4, 5, 6}));
    }

    void clickHidesAndReports_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("game quit, by mouse") << Kind::Game << 2 << true;
        QTest::newRow("options dialog") << Kind::Options << 3 << false;
        QTest::newRow("help about, by mouse") << Kind::Help << 1 << true;
    }

    void clickHidesAndReports()
    {
        QFETCH(Kind, kind);
        QFETCH(int, item);
        QFETCH(bool, byMouse);

        // The board and its button stand in for the main window and its menu button, which
        // openUnder places the menu against.
        QWidget board;
        auto* button = new QWidget(&board);
        button->setGeometry(14, 2, 85, 19);
        board.setGeometry(200, 100, 400, 300);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));

        auto menu = filledMenu(kind);
        QStringList events;
        // Both signals append to one list, which records their order.
        connect(menu.get(), &DropDownMenu::closed, [&] { events << "closed"; });
        connect(menu.get(), &DropDownMenu::itemChosen, [&](int index) { events << QString::number(index); });

        menu->openUnder(button);
        QVERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        if (byMouse)
            QTest::mouseClick(itemWidget(*menu, item), Qt::LeftButton);
        else
            menu->Image1_Click(item);

        // The menu is hidden right after the click, before events are processed.
        QVERIFY(!menu->isVisible());
        QCoreApplication::processEvents();
        // closed is expected before itemChosen, and the index given is the item clicked.
        QCOMPARE(events, (QStringList{"closed", QString::number(item)}));
    }

    void opensUnderItsButton()
    {
        QWidget board;
        auto* button = new QWidget(&board);
        button->setGeometry(112, 2, 85, 19);
        board.setGeometry(300, 200, 400, 300);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));

        DropDownMenu menu(Kind::Options);
        menu.openUnder(button);
        // The menu's top left is at the button's bottom-left corner: the button is 19 pixels tall,
        // so the point (0, 19) is used.
        QCOMPARE(menu.pos(), button->mapToGlobal(QPoint(0, 19)));
        // With the board at (300, 200), this expects (412, 221) from the button's offset (112, 2)
        // plus its height 19.
        QCOMPARE(menu.pos(), board.geometry().topLeft() + QPoint(112, 21));
    }

    void focusLossCloses()
    {
        QWidget board;
        auto* button = new QWidget(&board);
        button->setGeometry(14, 2, 85, 19);
        board.setGeometry(200, 100, 400, 300);
        board.show();
        QVERIFY(QTest::qWaitForWindowActive(&board));

        auto menu = filledMenu(Kind::Game);
        QSignalSpy closed(menu.get(), &DropDownMenu::closed);
        QSignalSpy chosen(menu.get(), &DropDownMenu::itemChosen);
        menu->openUnder(button);
        // The menu must become the active window itself, or the later activation of the board
        // would not count as a focus loss.
        QTRY_VERIFY(menu->isActiveWindow());

        board.activateWindow();
        // Losing activation hides the menu and emits closed once, with no choice reported.
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(chosen.count(), 0);

        // Hidden, it no longer reacts to activation changes.
        menu->activateWindow();
        board.activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(closed.count(), 1);
    }

    void clickOnTheOpenMenusButtonReopensIt_data()
    {
        QTest::addColumn<bool>("releaseFirst");
        QTest::newRow("focus loss, then release") << false;
        QTest::newRow("release, then focus loss") << true;
    }

    // A quick click on the button of the open drop-down used to close it for good when its
    // release (which opens the drop-down) arrived before the focus loss its press caused.
    void clickOnTheOpenMenusButtonReopensIt()
    {
        // Both orders of release and focus loss must leave the menu open and active.
        QFETCH(bool, releaseFirst);
        QWidget board;
        auto* button = new QWidget(&board);
        button->setGeometry(14, 2, 85, 19);
        board.setGeometry(200, 100, 400, 300);
        board.show();
        QVERIFY(QTest::qWaitForWindowActive(&board));

        auto menu = filledMenu(Kind::Game);
        menu->openUnder(button);
        QTRY_VERIFY(menu->isActiveWindow());

        // Reopening while still open, then losing focus: after the wait the menu must have taken
        // activation back instead of staying closed.
        if (releaseFirst) {
            menu->openUnder(button);
            board.activateWindow();
            QTest::qWait(100); // the late focus loss, and the drop-down taking the focus back
        } else {
            board.activateWindow();
            QTRY_VERIFY(!menu->isVisible());
            menu->openUnder(button);
        }
        // Both rows end with the menu active and visible.
        QTRY_VERIFY(menu->isActiveWindow());
        QVERIFY(menu->isVisible());

        // A later focus loss closes it as ever.
        board.activateWindow();
        QTRY_VERIFY(!menu->isVisible());
    }

    void resetAllThreeMenus()
    {
        auto game = filledMenu(Kind::Game);
        auto options = filledMenu(Kind::Options);
        auto help = filledMenu(Kind::Help);
        game->setGameRunning(false);
        game->Image1_MouseMove(0);
        options->Image1_MouseMove(2);
        help->Image1_MouseMove(1);
        QCOMPARE(slotsShown(*game), (QList<int>{5, 10, 3, 11}));

        // ResetDropDownItems resets each menu in the list. The game menu, not running, returns
        // item 0 from its highlight 5 to slot 1, while the greyed slots 10 and 11 stay.
        korvi::ResetDropDownItems({game.get(), options.get(), help.get()});
        QCOMPARE(slotsShown(*game), (QList<int>{1, 10, 3, 11}));
        QCOMPARE(slotsShown(*options), (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(slotsShown(*help), (QList<int>{1, 2}));

        help->Image1_MouseMove(0);
        // Null entries are skipped, and the help menu is still reset.
        korvi::ResetDropDownItems({nullptr, nullptr, help.get()});
        QCOMPARE(slotsShown(*help), (QList<int>{1, 2}));
    }
};

QTEST_MAIN(TestDropDown)
#include "tst_dropdown.moc"
