#pragma once

#include "rules/Peg.h"

#include <QWidget>
#include <array>

namespace korvi {

// The bar chart of won games by the line they were won on (1 to 12), painted by hand: one bar a
// line, its count above it, the line number below. The bars share one scale, the tallest count
// filling the height.
class WinsChart : public QWidget
{
    Q_OBJECT
public:
    using Counts = std::array<int, kLines>;

    explicit WinsChart(QWidget* parent = nullptr);

    void setCounts(const Counts& counts);
    const Counts& counts() const { return m_counts; }
    // Where bar `line` (1..12) stands now, the whole column when its count is 0; for tests.
    QRect barRect(int line) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect plotArea() const;

    Counts m_counts{};
};

} // namespace korvi
