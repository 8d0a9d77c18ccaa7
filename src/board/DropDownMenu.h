#pragma once

#include "board/Command.h"
#include "rules/LiveSettings.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

namespace korvi {

// One of the three picture drop-downs of the menu bar (Menu_1 game, Menu_2 options, Menu_3
// help): a small borderless window of picture items that highlight under the pointer. Choosing
// an item hides the window, plays the click sound and reports the item; the window also closes
// when it loses the focus (a click anywhere else).
class DropDownMenu : public QWidget
{
    Q_OBJECT
public:
    using Kind = MenuId;

    explicit DropDownMenu(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    int itemCount() const;    // n: one item per command of the drop-down
    int pictureCount() const; // m: normal and highlighted looks, and the greyed ones

    // The working pictures ImageList1(1..m), filled from the French or English set. Items show
    // new pictures at their next reset. Slot 0 is unused and null. Each picture is painted from
    // the artwork when it is first needed (asked for, or shown by an item), not when filled.
    void fillPictures(Language language);
    QPixmap imageList1(int slot) const;

    // ImageList1 slots of item i's three looks (greyedSlot is normalSlot for items that are
    // never disabled).
    int normalSlot(int item) const { return item + 1; }
    int highlightedSlot(int item) const { return item + itemCount() + 1; }
    int greyedSlot(int item) const;

    QPixmap itemPicture(int item) const;
    // The ImageList1 slot whose very picture item i shows (same cache key), 0 when none.
    int itemSlot(int item) const;
    bool isItemEnabled(int item) const;

    // Items whose command depends on the game greyed or offered accordingly: while a game runs,
    // new game is greyed and abandon is offered; otherwise the other way round.
    void setCommandState(const CommandState& state);
    void setGameRunning(bool running);
    // The command behind item i, or nullptr.
    const Command* itemCommand(int item) const;

    // Every item back to its normal picture, or its greyed one when disabled.
    void resetItems();

    // Opens right under the menu-bar button and takes the focus.
    void openUnder(QWidget* button);

    // Event handlers; the item widgets call them, tests may too. A disabled or unknown item
    // takes neither hover nor click.
    void Image1_MouseMove(int index);
    void Image2_MouseMove();
    void Image1_Click(int index);
    void Form_LostFocus();
    // The window stopped being the active one.
    void activationLost();

    // The keyboard: the item it highlights (-1 none), the first enabled item highlighted, and a
    // step up or down that skips greyed items and wraps round.
    int keyItem() const { return m_keyItem; }
    void highlightFirst();
    void moveHighlight(int step);

    // Geometry of the items and the separator in the window (client pixels).
    QRect itemRect(int item) const;
    QRect separatorRect() const;

signals:
    void itemChosen(int index);
    void closed(); // hidden by a choice or by losing the focus: the menu bar shows its "up" buttons
    // Left or Right: the drop-down has closed and its neighbour (step -1 or 1) should open.
    void neighbourRequested(int step);
    // Alt with a letter while the drop-down is open: the shell knows which drop-down it opens.
    void letterRequested(const QString& letter);
    // Closed or chosen from the keyboard: the keys go back to the board.
    void keyboardLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Picture;

    int itemTopTwips(int item) const;
    int separatorTopTwips() const;
    void showSlot(int item, int slot);
    void nameItems(Language language);
    // The picture of a slot in the given set: ImageList1's own for the set it holds.
    QPixmap slotPicture(int slot, std::optional<Language> set) const;
    QPixmap artworkFor(int slot, Language language) const;

    Kind m_kind;
    std::vector<const Command*> m_commands;      // the items' commands, in item order
    std::vector<Picture*> m_items;               // Image1(0..n-1), children of this window
    Picture* m_separator = nullptr;              // Image2
    std::optional<Language> m_set;               // the set ImageList1 holds; none before the first filling
    mutable std::vector<QPixmap> m_imageList1; // ImageList1(1..m), null until needed; index 0 unused
    int m_keyItem = -1;
    bool m_open = false;
    bool m_lossExpected = false; // reopened by a click whose focus loss may still arrive
};

// Puts every item of the three drop-downs (game, options, help, in that order) back to its
// normal or greyed picture. Null entries are skipped.
void ResetDropDownItems(const std::array<DropDownMenu*, 3>& menus);

} // namespace korvi
