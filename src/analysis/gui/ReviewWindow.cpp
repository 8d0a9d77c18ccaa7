/*
 * Builds the review window: a page that stacks the table, a word-wrapped summary and the chart,
 * held in a frameless scroll area. showReview keeps a copy of the review for review(), fills the
 * three parts from it, lets the page take its full size, then sizes the window to that page or to
 * what the screen leaves, and centres it.
 */
#include "analysis/gui/ReviewWindow.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/CodeSpace.h"
#include "analysis/gui/ReviewChart.h"
#include "analysis/gui/ReviewTable.h"
#include "rules/Texts.h"

#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace korvi {

ReviewWindow::ReviewWindow()
{
    setObjectName(QStringLiteral("reviewWindow"));
    // Twelve lines and the chart are taller than a small screen: the review then scrolls.
    m_page = new QWidget;
    m_table = new ReviewTable(m_page);
    m_summary = new QLabel(m_page);
    m_summary->setObjectName(QStringLiteral("reviewSummary"));
    m_summary->setWordWrap(true);
    // Plain text, so a summary is never read as rich text.
    m_summary->setTextFormat(Qt::PlainText);
    m_chart = new ReviewChart(m_page);

    auto* page = new QVBoxLayout(m_page);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);
    // A fixed-size constraint makes the page always take its layout's size, which is what lets the
    // scroll area know how far to scroll.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addWidget(m_table);
    page->addWidget(m_summary);
    page->addWidget(m_chart);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void ReviewWindow::showReview(const GameRecord& game, const GameReview& review, Language language,
                              QSize screen)
{
    m_review = review;
    setWindowTitle(uiText(TextId::ReviewTitle, language));
    m_table->setReview(m_review, language);
    m_summary->setText(reviewSummary(m_review, language));
    m_chart->setSeries(m_review.playerSeries, m_review.solverSeries, CodeSpace::of(game.level).size(),
                       language);
    // adjustSize makes the page's size follow the table's new height before it is measured below.
    m_page->adjustSize();
    // Room for a window frame and a task bar on a screen too small for the whole review.
    const QSize whole = m_page->size();
    // 40 by 80 pixels are kept free: on a 1366 by 768 screen the window is at most 1326 by 688.
    const QSize room = screen - QSize(40, 80);
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = whole.boundedTo(room);
    // When only one direction scrolls, the other needs room for that scroll bar: a 880 by 900 page
    // on that screen, with a 16-pixel bar, gives 880 by 688 and then 896 by 688.
    if (whole.height() > room.height()) size.rwidth() = std::min(whole.width() + bar, room.width());
    if (whole.width() > room.width()) size.rheight() = std::min(whole.height() + bar, room.height());
    resize(size);
    // The window is centred on the screen, clamped at 0 when it is as large as the screen.
    move(std::max(0, (screen.width() - width()) / 2), std::max(0, (screen.height() - height()) / 2));
    show();
    // Raising and activating brings a window that is already open back to the front.
    raise();
    activateWindow();
}

QString ReviewWindow::summaryText() const
{
    return m_summary->text();
}

} // namespace korvi
