/*
 * A tool window of colour tiles that the player marks as in the row, not in the row or unmarked,
 * by clicking a tile or pressing its digit key. COULEURS_Click cycles a tile's mark, repaints and
 * tells accessibility what changed. menu_showcolor_Click toggles the window through
 * m_showColorCaption, placing it left of the board and centred on it. A spontaneous close is
 * refused, so that flag and the window's visibility stay in step. Tile names and descriptions come
 * from the text table in m_language.
 */
#include "board/ColourWindow.h"

#include "board/Artwork.h"
#include "board/BoardAccessibility.h"
#include "board/Palette.h"
#include "platform/Twips.h"
#include "rules/Colours.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace korvi {

namespace {

// All sizes here are twips and are converted to pixels by twipsSize, twipsRect and twipsPoint.
constexpr int kClientWidth = 780; // twips
constexpr int kClientHeight = 5610;
constexpr int kTileStep = 600;
constexpr int kGapToBoard = 100;

bool validTile(int index)
{
    return index >= 0 && index < ColourWindow::kTileCount;
}

} // namespace

// CustomizeWindowHint drops Qt's default title bar buttons, leaving only the title itself.
ColourWindow::ColourWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    installAccessibility();
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    buildKeys();
    // setLanguage runs last, after the keys exist, and sets the tooltip, the description and the
    // tile name notifications.
    setLanguage(Language::French);
}

void ColourWindow::buildKeys()
{
    // The tile of colour n answers the key n, the key that puts colour n on the board.
    for (int i = 0; i < kTileCount; ++i) {
        auto* action = new QAction(this);
        const QString digit = QString::number(i + 1);
        action->setShortcuts({QKeySequence(digit), QKeySequence(QStringLiteral("Num+") + digit)});
        connect(action, &QAction::triggered, this, [this, i] {
            // Digit keys do nothing while a modal dialog is up, as does the close key below.
            if (!QApplication::activeModalWidget()) COULEURS_Click(i);
        });
        addAction(action);
    }
    auto* close = new QAction(this);
    // Both N and Escape close the window.
    close->setShortcuts({QKeySequence(Qt::Key_N), QKeySequence(Qt::Key_Escape)});
    connect(close, &QAction::triggered, this, [this] {
        if (!QApplication::activeModalWidget()) closeFromKeyboard();
    });
    addAction(close);
}

void ColourWindow::closeFromKeyboard()
{
    // kHideCaption means the window is currently shown, so it is hidden through the same toggle.
    // keyboardClosed is emitted either way.
    if (m_showColorCaption == kHideCaption) menu_showcolor_Click(nullptr);
    emit keyboardClosed();
}

void ColourWindow::setLanguage(Language language)
{
    m_language = language;
    setToolTip(uiText(TextId::TipNotepad, language));
    setAccessibleDescription(uiText(TextId::TipNotepad, language));
    // Tile names include the language, so each tile reports a NameChanged.
    for (int i = 0; i < kTileCount; ++i)
        notifyTileChanged(this, i, QAccessible::NameChanged);
}

QString ColourWindow::tileName(int index) const
{
    if (!validTile(index)) return {};
    // Tile i stands for colour i + 1; for example, tile 0 is colour 1 and answers the key 1.
    return uiText(TextId::AccNotepadTile, m_language)
        .arg(index + 1)
        .arg(pegDescription(index + 1, m_language));
}

QString ColourWindow::tileDescription(int index) const
{
    // Out of range, mark returns NoMark, so the description reads as no mark.
    switch (mark(index)) {
    case InRow: return uiText(TextId::AccNotepadInRow, m_language);
    case NotInRow: return uiText(TextId::AccNotepadNotInRow, m_language);
    default: return uiText(TextId::AccNotepadNone, m_language);
    }
}

QRect ColourWindow::tileRect(int index)
{
    // Tiles are 480 twips square and 600 apart from a top of 180; for example, tile 2 starts at
    // 1380 twips.
    return twipsRect(150, 180 + kTileStep * index, 480, 480);
}

void ColourWindow::COULEURS_Click(int index)
{
    if (!validTile(index)) return;
    int& tag = m_marks[static_cast<std::size_t>(index)];
    // The mark cycles NoMark, InRow, NotInRow, then back to NoMark. Any other stored value is left
    // alone, with no repaint or notification.
    switch (tag) {
    case NoMark:
        tag = InRow;
        break;
    case InRow:
        tag = NotInRow;
        break;
    case NotInRow:
        tag = NoMark;
        break;
    default:
        return;
    }
    update();
    notifyTileChanged(this, index, QAccessible::StateChanged);
    notifyTileChanged(this, index, QAccessible::DescriptionChanged);
}

int ColourWindow::mark(int index) const
{
    return validTile(index) ? m_marks[static_cast<std::size_t>(index)] : NoMark;
}

void ColourWindow::menu_showcolor_Click(const QWidget* board)
{
    // The flag is toggled before acting: a shown window is hidden and its caption flag set to
    // show.
    if (m_showColorCaption == kHideCaption) {
        m_showColorCaption = kShowCaption;
        hide();
        return;
    }
    m_showColorCaption = kHideCaption;
    if (board) {
        // The native window must exist for its frame to be known before the first showing.
        winId();
        const QRect b = board->frameGeometry();
        const QSize own = frameGeometry().size();
        // Centres the window vertically on the board. For example, a board top of 100 and height
        // of 600 with an own height of 400 gives 100 + 300 - 200 = 200.
        const double top = b.top() + b.height() / 2.0 - own.height() / 2.0;
        // The gap of kGapToBoard twips is turned into pixels and left between this window's right
        // edge and the board's left edge.
        const double left = b.left() - own.width() - kGapToBoard / double(kTwipsPerPixel);
        move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
    }
    show();
}

void ColourWindow::paintKeyDigits(QPainter& p) const
{
    // Each tile shows the key that puts its colour on the board, small in its lower right corner
    // and outlined so that it reads on every colour.
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < kTileCount; ++i) {
        // Shrinking the tile from its top-left by 20 pixels centres the digit in its lower right
        // part.
        const QRect corner = tileRect(i).adjusted(20, 20, 0, 0);
        const QString digit = QString::number(i + 1);
        p.setPen(Qt::black);
        // Four black copies offset by one pixel form the outline under the white digit.
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            p.drawText(corner.translated(d), Qt::AlignCenter, digit);
        p.setPen(Qt::white);
        p.drawText(corner, Qt::AlignCenter, digit);
    }
}

int ColourWindow::tileAt(QPoint pos) const
{
    for (int i = 0; i < kTileCount; ++i)
        if (tileRect(i).contains(pos)) return i;
    // -1 means the point is on no tile.
    return -1;
}

void ColourWindow::mousePressEvent(QMouseEvent* event)
{
    // A press with any other button clears the pressed tile, so its release cannot count.
    m_pressedTile = event->button() == Qt::LeftButton ? tileAt(event->position().toPoint()) : -1;
}

void ColourWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts when the left button goes down and up on the same tile.
    const int tile = tileAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && tile >= 0 && tile == m_pressedTile) COULEURS_Click(tile);
    m_pressedTile = -1;
}

void ColourWindow::closeEvent(QCloseEvent* event)
{
    // The window has no close command; only the show-colours command hides it, so that its
    // remembered state always matches what the player sees.
    if (event->spontaneous()) event->ignore();
}

void ColourWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Background, then tiles, then digits, then marks, so the marks are drawn on top.
    p.drawPixmap(rect(), art::background(art::Background::ColourWindow, size()));
    for (int i = 0; i < kTileCount; ++i)
        p.drawPixmap(tileRect(i), art::dragPicture(i + 1));
    paintKeyDigits(p);

    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < kTileCount; ++i) {
        // Each tile's offset is in twips; the marks start at 120 twips, 30 twips above and to the
        // left of the tile.
        const int top = kTileStep * i;
        if (m_marks[static_cast<std::size_t>(i)] == InRow) {
            p.setPen(QPen(kInRowMark, 2));
            // The 2-pixel outline stays inside the circle's box.
            p.drawEllipse(QRectF(twipsRect(120, 120 + top, 555, 555)).adjusted(1, 1, -1, -1));
        } else if (m_marks[static_cast<std::size_t>(i)] == NotInRow) {
            p.setPen(QPen(kNotInRowMark, 2));
            // The two diagonals across the mark's box form a cross over the tile.
            p.drawLine(twipsPoint(120, 120 + top), twipsPoint(660, 660 + top));
            p.drawLine(twipsPoint(120, 660 + top), twipsPoint(660, 120 + top));
        }
    }
}

} // namespace korvi
