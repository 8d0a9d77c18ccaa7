#pragma once

#include "rules/LiveSettings.h"
#include "rules/Texts.h"
#include "scores/LevelStatistics.h"

#include <QWidget>
#include <vector>

class QLabel;

namespace korvi {

class WinsChart;

// One level's tab of the statistics window: the figures of unaided play beside the counts of
// assisted games, then the chart of unaided wins by lines used. Each figure is a label named
// after its row ("played", "winRate", …), with ".assisted" for the assisted column.
class StatisticsPage : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsPage(QWidget* parent = nullptr);

    void showFigures(const LevelStatistics& figures, Language language);

    // The text a figure shows now; empty for a cell with no label.
    QString figure(const QString& name) const;
    WinsChart* chart() const { return m_chart; }

private:
    struct Row
    {
        TextId caption;
        const char* name;
        bool assistedToo; // counts have an assisted column; the other figures describe unaided play
        int PlayCounts::*count = nullptr; // the rows that show a count
        QLabel* captionLabel = nullptr;
        QLabel* unaided = nullptr;
        QLabel* assisted = nullptr;
    };

    std::vector<Row> m_rows;
    QLabel* m_unaidedHeader = nullptr;
    QLabel* m_assistedHeader = nullptr;
    QLabel* m_chartTitle = nullptr;
    WinsChart* m_chart = nullptr;
};

} // namespace korvi
