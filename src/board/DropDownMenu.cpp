#include "board/DropDownMenu.h"

#include "board/Artwork.h"
#include "board/BoardAccessibility.h"
#include "board/Palette.h"
#include "platform/Twips.h"
#include "platform/gui/Sound.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <functional>

namespace korvi {

namespace {

constexpr int kItemLeft = 60; // twips
constexpr int kItemWidth = 1425;
constexpr int kItemHeight = 300;
constexpr int kFrameInset = 10;
// How long after a reopening click a focus loss still counts as that click's own.
constexpr int kLateLossWindowMs = 500;


} // namespace

// A picture item of the drop-down: shows one pixmap and reports pointer moves and left clicks.
// Being a widget, a disabled item gets no mouse events at all, which is what keeps a greyed
// item from reacting. An item is given a slot of a picture set and looks its pixmap up when it
// is first painted or asked for, so a hidden menu paints no pictures.
class DropDownMenu::Picture : public QWidget
{
public:
    explicit Picture(DropDownMenu* menu) : QWidget(menu), m_menu(menu) { setMouseTracking(true); }

    std::function<void()> onMove;
    std::function<void()> onClick;

    void setPixmap(const QPixmap& p)
    {
        m_pixmap = p;
        m_pending = false;
        update();
    }

    void setSlot(int slot, std::optional<Language> set)
    {
        m_slot = slot;
        m_set = set;
        m_pending = true;
        update();
    }

    const QPixmap& pixmap() const
    {
        if (m_pending) {
            m_pixmap = m_menu->slotPicture(m_slot, m_set);
            m_pending = false;
        }
        return m_pixmap;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), pixmap());
    }
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (onMove) onMove();
    }
    void mousePressEvent(QMouseEvent* event) override { m_pressed = event->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Like a click on a picture: the left button went down here and comes up over it.
        const bool click =
            m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        m_pressed = false;
        if (click && onClick) onClick();
    }

private:
    const DropDownMenu* m_menu;
    mutable QPixmap m_pixmap;
    mutable bool m_pending = false;
    int m_slot = 0;
    std::optional<Language> m_set;
    bool m_pressed = false;
};

DropDownMenu::DropDownMenu(Kind kind, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_kind(kind), m_commands(menuCommands(kind))
{
    installAccessibility();
    setAccessibleRole(this, QAccessible::PopupMenu);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, dropDownColour());
    setPalette(pal);

    const int n = itemCount();
    for (int i = 0; i < n; ++i) {
        auto* item = new Picture(this);
        item->setObjectName(QStringLiteral("Image1_%1").arg(i));
        item->setGeometry(itemRect(i));
        item->onMove = [this, i] { Image1_MouseMove(i); };
        item->onClick = [this, i] { Image1_Click(i); };
        setAccessibleRole(item, QAccessible::MenuItem);
        m_items.push_back(item);
    }
    m_separator = new Picture(this);
    m_separator->setObjectName(QStringLiteral("Image2"));
    m_separator->setGeometry(separatorRect());
    m_separator->setPixmap(art::menuSeparator());
    setAccessibleRole(m_separator, QAccessible::Separator);
    m_separator->onMove = [this] { Image2_MouseMove(); };
    // Its box reaches into the items on either side; they lie above it and show whole.
    m_separator->lower();

    // The window is as wide as its last item plus its margins and ends 60 twips below it.
    const int last = n - 1;
    setFixedSize(twipsSize(kItemWidth + 120, itemTopTwips(last) + kItemHeight + 60));
    nameItems(Language::French);
}

void DropDownMenu::nameItems(Language language)
{
    const QString word = uiText(menuFrame(m_kind).barText, language);
    setAccessibleTexts(this, uiText(TextId::AccMenuBar, language).arg(word));
    setAccessibleTexts(m_separator, uiText(TextId::AccSeparator, language));
    for (int i = 0; i < itemCount(); ++i) {
        const Command& c = *m_commands[static_cast<std::size_t>(i)];
        const QString key = commandKeyText(c);
        QWidget* item = m_items[static_cast<std::size_t>(i)];
        const QString itemWord = uiText(c.text, language);
        setAccessibleTexts(item, itemWord, key);
        item->setToolTip(key.isEmpty() ? QString() : uiText(TextId::TipItemKey, language).arg(itemWord, key));
    }
}

int DropDownMenu::itemCount() const
{
    return static_cast<int>(m_commands.size());
}
int DropDownMenu::pictureCount() const
{
    // Each item's normal and highlighted looks, then the greyed looks of the items that have one.
    int greyed = 0;
    for (const Command* c : m_commands)
        greyed += c->availability == Availability::Always ? 0 : 1;
    return 2 * itemCount() + greyed;
}
int DropDownMenu::itemTopTwips(int item) const
{
    return m_commands[static_cast<std::size_t>(item)]->topTwips;
}
int DropDownMenu::separatorTopTwips() const
{
    return menuFrame(m_kind).separatorTopTwips;
}

QRect DropDownMenu::itemRect(int item) const
{
    if (item < 0 || item >= itemCount()) return {};
    return twipsRect(kItemLeft, itemTopTwips(item), kItemWidth, kItemHeight);
}

QRect DropDownMenu::separatorRect() const
{
    return twipsRect(kItemLeft, separatorTopTwips(), kItemWidth, kItemHeight);
}

int DropDownMenu::greyedSlot(int item) const
{
    // Items that are always available have no greyed look; the others' follow the highlighted
    // looks in item order (the game menu's new game and abandon: ImageList1(7) and (8)).
    if (item < 0 || item >= itemCount()) return 0;
    if (m_commands[static_cast<std::size_t>(item)]->availability == Availability::Always) return normalSlot(item);
    int slot = 2 * itemCount() + 1;
    for (int i = 0; i < item; ++i)
        slot += m_commands[static_cast<std::size_t>(i)]->availability == Availability::Always ? 0 : 1;
    return slot;
}

void DropDownMenu::fillPictures(Language language)
{
    m_set = language;
    nameItems(language);
    m_imageList1.assign(static_cast<std::size_t>(pictureCount() + 1), QPixmap());
}

QPixmap DropDownMenu::artworkFor(int slot, Language language) const
{
    // Slots 1..n normal, n+1..2n highlighted, then the game menu's two greyed looks.
    const int menu = static_cast<int>(m_kind);
    const int n = itemCount();
    if (slot >= 1 && slot <= n) return art::menuItemPicture(menu, slot - 1, art::ItemLook::Normal, language);
    if (slot > n && slot <= 2 * n)
        return art::menuItemPicture(menu, slot - n - 1, art::ItemLook::Highlighted, language);
    for (int item = 0; item < n; ++item)
        if (slot > 2 * n && slot == greyedSlot(item))
            return art::menuItemPicture(menu, item, art::ItemLook::Greyed, language);
    return {};
}

QPixmap DropDownMenu::imageList1(int slot) const
{
    if (slot < 1 || slot > pictureCount() || !m_set || std::size_t(slot) >= m_imageList1.size()) return {};
    QPixmap& picture = m_imageList1[static_cast<std::size_t>(slot)];
    if (picture.isNull()) picture = artworkFor(slot, *m_set);
    return picture;
}

QPixmap DropDownMenu::slotPicture(int slot, std::optional<Language> set) const
{
    if (!set) return {};
    // An item given a slot before the last filling still shows the older set's picture, the
    // very one the artwork keeps for it.
    return set == m_set ? imageList1(slot) : artworkFor(slot, *set);
}

QPixmap DropDownMenu::itemPicture(int item) const
{
    if (item < 0 || item >= itemCount()) return {};
    return m_items[static_cast<std::size_t>(item)]->pixmap();
}

int DropDownMenu::itemSlot(int item) const
{
    const QPixmap shown = itemPicture(item);
    if (shown.isNull()) return 0;
    for (int slot = 1; slot <= pictureCount(); ++slot)
        if (imageList1(slot).cacheKey() == shown.cacheKey()) return slot;
    return 0;
}

bool DropDownMenu::isItemEnabled(int item) const
{
    return item >= 0 && item < itemCount() && m_items[static_cast<std::size_t>(item)]->isEnabled();
}

void DropDownMenu::showSlot(int item, int slot)
{
    m_items[static_cast<std::size_t>(item)]->setSlot(slot, m_set);
}

void DropDownMenu::setGameRunning(bool running)
{
    setCommandState(CommandState{running});
}

void DropDownMenu::setCommandState(const CommandState& state)
{
    for (int i = 0; i < itemCount(); ++i) {
        const Command& c = *m_commands[static_cast<std::size_t>(i)];
        if (c.availability == Availability::Always) continue;
        m_items[static_cast<std::size_t>(i)]->setEnabled(isAvailable(c, state));
        showSlot(i, isItemEnabled(i) ? normalSlot(i) : greyedSlot(i));
    }
}

const Command* DropDownMenu::itemCommand(int item) const
{
    return item >= 0 && item < itemCount() ? m_commands[static_cast<std::size_t>(item)] : nullptr;
}

void DropDownMenu::resetItems()
{
    m_keyItem = -1;
    for (int i = 0; i < itemCount(); ++i)
        showSlot(i, isItemEnabled(i) ? normalSlot(i) : greyedSlot(i));
}

void DropDownMenu::Image1_MouseMove(int index)
{
    if (!isItemEnabled(index)) return;
    m_keyItem = index;
    const QPixmap highlighted = imageList1(highlightedSlot(index));
    if (!highlighted.isNull() && itemPicture(index).cacheKey() == highlighted.cacheKey()) return;
    resetItems();
    showSlot(index, highlightedSlot(index));
    m_keyItem = index;
}

void DropDownMenu::Image2_MouseMove()
{
    m_keyItem = -1;
    resetItems();
}

void DropDownMenu::Image1_Click(int index)
{
    if (!isItemEnabled(index)) return;
    // Hiding the window takes its focus away, which restores the menu bar as a focus loss does.
    const bool wasOpen = m_open;
    m_open = false;
    hide();
    if (wasOpen) emit closed();
    playSound(QStringLiteral("2.wav"));
    emit itemChosen(index);
}

void DropDownMenu::Form_LostFocus()
{
    m_lossExpected = false;
    m_open = false;
    hide();
    emit closed();
}

void DropDownMenu::openUnder(QWidget* button)
{
    // A click on the button of the open drop-down closes it through the focus loss its press
    // causes, and its release opens it again. A quick click can deliver the release first: the
    // focus loss that follows must not close what the release has just opened.
    if (m_open && isVisible()) {
        m_lossExpected = true;
        QTimer::singleShot(kLateLossWindowMs, this, [this] { m_lossExpected = false; });
    }
    if (button) move(button->mapToGlobal(QPoint(0, button->height())));
    m_open = true;
    show();
    raise();
    activateWindow();
    setFocus();
}

void DropDownMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && m_open && !isActiveWindow()) activationLost();
    QWidget::changeEvent(event);
}

void DropDownMenu::activationLost()
{
    if (!m_lossExpected) {
        Form_LostFocus();
        return;
    }
    // The late loss of a click that reopened the drop-down: it stays open and takes the focus back.
    m_lossExpected = false;
    activateWindow();
    setFocus();
}

void DropDownMenu::highlightFirst()
{
    m_keyItem = -1;
    moveHighlight(1);
}

void DropDownMenu::moveHighlight(int step)
{
    const int n = itemCount();
    int item = m_keyItem < 0 && step < 0 ? n : m_keyItem;
    for (int tries = 0; tries < n; ++tries) {
        item = ((item + step) % n + n) % n;
        if (!isItemEnabled(item)) continue;
        // The same look and state as the pointer over the item.
        Image1_MouseMove(item);
        // A screen reader follows the focus from item to item.
        m_items[static_cast<std::size_t>(item)]->setFocus();
        return;
    }
}

void DropDownMenu::keyPressEvent(QKeyEvent* event)
{
    // A drop-down is a small menu of its own: its arrows and Return are not the board's keys.
    switch (event->key()) {
    case Qt::Key_Up:
        moveHighlight(-1);
        break;
    case Qt::Key_Down:
        moveHighlight(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        Form_LostFocus();
        emit neighbourRequested(event->key() == Qt::Key_Left ? -1 : 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isItemEnabled(m_keyItem)) {
            emit keyboardLeft();
            Image1_Click(m_keyItem);
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_F10:
        Form_LostFocus();
        emit keyboardLeft();
        break;
    default:
        if (event->modifiers() == Qt::AltModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
            emit letterRequested(QString(QChar(event->key())));
            break;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DropDownMenu::paintEvent(QPaintEvent*)
{
    // Shape1: a 2-pixel frame 10 twips in from the edges, down to 40 twips below the last item.
    const int last = itemCount() - 1;
    const QRectF frame =
        twipsRect(kFrameInset, kFrameInset, kItemWidth + 100, itemTopTwips(last) + kItemHeight + 40);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(1, 1, -1, -1));
}

void ResetDropDownItems(const std::array<DropDownMenu*, 3>& menus)
{
    for (DropDownMenu* menu : menus)
        if (menu) menu->resetItems();
}

} // namespace korvi
