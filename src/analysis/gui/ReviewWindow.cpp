#include "analysis/gui/ReviewWindow.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/CodeSpace.h"
#include "analysis/gui/ReviewChart.h"
#include "analysis/gui/ReviewTable.h"
#include "rules/Texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvi {

ReviewWindow::ReviewWindow()
{
    setObjectName(QStringLiteral("reviewWindow"));
    m_table = new ReviewTable(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("reviewSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    m_chart = new ReviewChart(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_table);
    layout->addWidget(m_summary);
    layout->addWidget(m_chart);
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
    adjustSize();
    move(std::max(0, (screen.width() - width()) / 2), std::max(0, (screen.height() - height()) / 2));
    show();
    raise();
    activateWindow();
}

QString ReviewWindow::summaryText() const
{
    return m_summary->text();
}

} // namespace korvi
