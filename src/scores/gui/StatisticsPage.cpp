/*
 * Builds one level's statistics tab as a grid of captions and right-aligned value labels above a
 * wins chart, then fills it from a LevelStatistics in a chosen language. The row table in the
 * constructor drives both steps. Rows holding a PlayCounts member pointer print that count in both
 * columns; the others are picked by caption in showFigures and fill only the unaided column.
 * showFigures rewrites every caption each time, so it can be called again for a new language or
 * new figures.
 */
#include "scores/gui/StatisticsPage.h"

#include "scores/gui/WinsChart.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace korvi {

namespace {

QLocale localeOf(Language language)
{
    // Any language other than French is formatted the English way; French gives "12,5" where
    // English gives "12.5".
    return QLocale(language == Language::French ? QLocale::French : QLocale::English);
}

QString none(Language language)
{
    return uiText(TextId::StatsNone, language);
}

QString oneDecimal(const std::optional<double>& value, Language language)
{
    return value ? localeOf(language).toString(*value, 'f', 1) : none(language);
}

QString rate(const PlayCounts& counts, Language language)
{
    // A column with no games played shows the "none" text instead of a rate. Otherwise the rate is
    // scaled to a whole percent: a winRate of 0.666 becomes 67.
    if (counts.played == 0) return none(language);
    return uiText(TextId::StatsPercent, language).arg(std::lround(counts.winRate() * 100));
}

QString seconds(const QString& amount, bool known, Language language)
{
    // The amount is already formatted; when the value is unknown, the "none" text replaces it
    // whatever it holds.
    return known ? uiText(TextId::StatsSeconds, language).arg(amount) : none(language);
}

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Selectable so that a figure can be copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

StatisticsPage::StatisticsPage(QWidget* parent) : QWidget(parent)
{
    // This order is the order of the grid rows, starting at row 1 below the headers. A row that
    // shows a count must also have an assisted column, since showFigures writes both.
    m_rows = {
        {TextId::StatsPlayed, "played", true, &PlayCounts::played},
        {TextId::StatsWon, "won", true, &PlayCounts::won},
        {TextId::StatsLost, "lost", true, &PlayCounts::lost},
        {TextId::StatsAbandoned, "abandoned", true, &PlayCounts::abandoned},
        {TextId::StatsWinRate, "winRate", true},
        {TextId::StatsAverageLines, "averageLines", false},
        {TextId::StatsBestTime, "bestTime", false},
        {TextId::StatsAverageTime, "averageTime", false},
        {TextId::StatsCurrentStreak, "currentStreak", false},
        {TextId::StatsLongestStreak, "longestStreak", false},
    };

    auto* grid = new QGridLayout;
    // The caption column takes all spare width, pushing both value columns to the right edge.
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(18);
    m_unaidedHeader = new QLabel(this);
    m_assistedHeader = new QLabel(this);
    for (QLabel* header : {m_unaidedHeader, m_assistedHeader}) {
        header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
    }
    grid->addWidget(m_unaidedHeader, 0, 1);
    grid->addWidget(m_assistedHeader, 0, 2);
    int r = 1;
    for (Row& row : m_rows) {
        row.captionLabel = new QLabel(this);
        // Object names come from the row, with ".assisted" added for the second column (for
        // example "won.assisted"); figure() finds labels by these names.
        row.unaided = valueLabel(this, QString::fromLatin1(row.name));
        grid->addWidget(row.captionLabel, r, 0);
        grid->addWidget(row.unaided, r, 1);
        if (row.assistedToo) {
            row.assisted = valueLabel(this, QString::fromLatin1(row.name) + QStringLiteral(".assisted"));
            grid->addWidget(row.assisted, r, 2);
        }
        ++r;
    }

    m_chartTitle = new QLabel(this);
    m_chart = new WinsChart(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addWidget(m_chartTitle);
    // Stretch factor 1 gives the chart all the spare height.
    layout->addWidget(m_chart, 1);
}

void StatisticsPage::showFigures(const LevelStatistics& f, Language lang)
{
    m_unaidedHeader->setText(uiText(TextId::StatsUnaided, lang));
    m_assistedHeader->setText(uiText(TextId::StatsAssisted, lang));
    m_chartTitle->setText(uiText(TextId::StatsChartTitle, lang));

    for (Row& row : m_rows) {
        row.captionLabel->setText(uiText(row.caption, lang));
        if (row.count) {
            // The same member pointer reads the matching field from both columns.
            row.unaided->setText(QString::number(f.unaided.*row.count));
            row.assisted->setText(QString::number(f.assisted.*row.count));
            continue;
        }
        switch (row.caption) {
        // The win rate is the only non-count row with an assisted column.
        case TextId::StatsWinRate:
            row.unaided->setText(rate(f.unaided, lang));
            row.assisted->setText(rate(f.assisted, lang));
            break;
        case TextId::StatsAverageLines:
            row.unaided->setText(oneDecimal(f.averageLines, lang));
            break;
        case TextId::StatsBestTime:
            row.unaided->setText(
                seconds(QString::number(f.bestSeconds.value_or(0)), f.bestSeconds.has_value(), lang));
            break;
        case TextId::StatsAverageTime:
            row.unaided->setText(
                seconds(oneDecimal(f.averageSeconds, lang), f.averageSeconds.has_value(), lang));
            break;
        case TextId::StatsCurrentStreak:
            row.unaided->setText(QString::number(f.currentStreak));
            break;
        case TextId::StatsLongestStreak:
            row.unaided->setText(QString::number(f.longestStreak));
            break;
        // Any other caption leaves its value label unchanged.
        default:
            break;
        }
    }
    m_chart->setCounts(f.wonByLines);
}

QString StatisticsPage::figure(const QString& name) const
{
    // findChild searches all descendants by object name, so a name with no label, such as
    // "bestTime.assisted", gives an empty string.
    const auto* label = findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

} // namespace korvi
