/*
 * Shows a hint's text in a small tool window beside the board, of fixed width and with a height
 * fitted to the wrapped text. showHint sets the title and text, sizes the window, places it and
 * shows it; placeBesideBoard picks the side of the board by the screen size passed in and keeps
 * the window on screen.
 */
#include "analysis/gui/HintWindow.h"

#include "rules/Texts.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace korvi {

namespace {

constexpr int kWidth = 280;
constexpr int kGap = 8;

} // namespace

HintWindow::HintWindow(QWidget* board)
    : QWidget(board, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_board(board)
{
    setObjectName(QStringLiteral("hintWindow"));
    // Showing the hint must not take the focus from the board being played.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("hintText"));
    m_text->setWordWrap(true);
    // The hint is set as plain text, so none of its characters is read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_text);
    setFixedWidth(kWidth);
}

void HintWindow::showHint(const QString& text, Language language, QSize screen, bool leftFirst)
{
    setWindowTitle(uiText(TextId::HintTitle, language));
    m_text->setText(text);
    // heightForWidth returns a positive height only when the layout can fit the wrapped text to a
    // width; otherwise the size hint's height is used.
    setFixedHeight(heightForWidth(kWidth) > 0 ? heightForWidth(kWidth) : sizeHint().height());
    placeBesideBoard(screen, leftFirst);
    show();
    raise();
}

QString HintWindow::text() const
{
    return m_text->text();
}

void HintWindow::placeBesideBoard(QSize screen, bool leftFirst)
{
    const QRect board = m_board->frameGeometry();
    // frameGeometry's right() is the last pixel inside the board, hence the + 1 before the gap.
    const int right = board.right() + 1 + kGap;
    const int left = board.left() - kGap - width();
    const bool rightFits = right + width() <= screen.width();
    const bool leftFits = left >= 0;
    // With leftFirst the left side wins whenever it fits; otherwise the right side wins when it
    // fits, or when the left does not fit either. A screen 1920 wide with the board's right edge
    // at 1799 gives right = 1808, which with 280 runs past 1920, so the left side is taken if it
    // fits.
    int x = leftFirst ? (leftFits ? left : right) : (rightFits || !leftFits ? right : left);
    // The max with 0 keeps the clamp range valid when the window is wider than the screen, pinning
    // it to the left edge.
    x = std::clamp(x, 0, std::max(0, screen.width() - width()));
    const int y = std::clamp(board.top(), 0, std::max(0, screen.height() - height()));
    move(x, y);
}

} // namespace korvi
