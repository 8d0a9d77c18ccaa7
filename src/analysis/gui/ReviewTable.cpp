/*
 * Paints the game review as a fixed grid: a bold header band, then one row per reviewed line with
 * its text columns, the played pegs, their key pegs and a best line when there is one. setReview
 * turns each reviewed line into a Shown entry holding the rows to paint and the texts already
 * formatted, then resizes the widget to fit every row; paintEvent only reads those entries. Column
 * places come from kEdges and row places from kHeaderHeight and kRowHeight, so cellRect, the
 * painting and the callers of cellRect agree on each cell.
 */
#include "analysis/gui/ReviewTable.h"

#include "analysis/AnalysisTexts.h"
#include "board/Artwork.h"

#include <QPainter>

namespace korvi {

namespace {

// Left edge and width of each column, in pixels; the last edge is the table's width.
constexpr std::array<int, ReviewTable::ColumnCount + 1> kEdges{0, 44, 170, 260, 335, 410, 600, 726, 860};
// Key pegs are painted 15 pixels wide, so a step of 17 leaves a 2-pixel gap between them.
constexpr int kKeyStep = 17;

// One header text per column, in the order of the Column enum, since setReview indexes this array
// by column number.
constexpr std::array<TextId, ReviewTable::ColumnCount> kHeaderTexts{
    TextId::ReviewColumnLine,   TextId::ReviewColumnPegs,    TextId::ReviewColumnAnswer,
    TextId::ReviewColumnBefore, TextId::ReviewColumnAfter,   TextId::ReviewColumnVerdict,
    TextId::ReviewColumnBest,   TextId::ReviewColumnExpected};

// Separators go in every three digits counted from the right: 1234567 gives i = 4 and then i = 1,
// so 1 234 567 in French (no-break spaces) or 1,234,567 otherwise; i stops above 0, so no
// separator ever leads.
QString count(int n, Language language)
{
    // Thousands apart, as the player reads large counts: 59 049.
    QString digits = QString::number(n);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, language == Language::French ? QChar(0x00A0) : QChar(u','));
    return digits;
}

} // namespace

ReviewTable::ReviewTable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reviewTable"));
    // Until a review is set the widget is only as tall as its header.
    setFixedSize(kEdges.back(), kHeaderHeight);
}

void ReviewTable::setReview(const GameReview& review, Language language)
{
    // The headers are read again on every review, so a review shown in the other language gets
    // headers in that language.
    for (int c = 0; c < ColumnCount; ++c)
        m_headers[static_cast<std::size_t>(c)] = uiText(kHeaderTexts[static_cast<std::size_t>(c)], language);
    // Clearing first makes a new review replace the old rows rather than follow them.
    m_rows.clear();
    for (std::size_t i = 0; i < review.lines.size(); ++i) {
        const ReviewedLine& line = review.lines[i];
        Shown shown;
        shown.played = line.played;
        shown.best = line.best.row;
        // With no candidates there is no best line, so the Best cell stays blank and `best` is not
        // painted.
        shown.hasBest = line.best.candidates > 0;
        // Lines are numbered from 1 for the reader, while the table's rows count from 0.
        shown.texts[Line] = QString::number(i + 1);
        shown.texts[Before] = count(line.before, language);
        shown.texts[After] = count(line.after, language);
        shown.texts[Verdict] = verdictText(line.check, language);
        // The solver's best expectation first, then the player's, joined by a slash in one cell.
        shown.texts[Expected] = decimalText(line.best.expectedLeft(), language) + QStringLiteral(" / ") +
                                decimalText(line.player.expectedLeft(), language);
        m_rows.push_back(shown);
    }
    // The height grows with the rows: 12 lines give 50 + 12 * 26 = 362 pixels.
    setFixedSize(kEdges.back(), kHeaderHeight + rowCount() * kRowHeight);
    update();
}

QString ReviewTable::cellText(int row, Column column) const
{
    // Out-of-range cells give an empty string; the Pegs, Answer and Best texts are never filled,
    // so those columns read empty too.
    if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount) return {};
    return m_rows[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)];
}

QRect ReviewTable::cellRect(int row, Column column) const
{
    const auto c = static_cast<std::size_t>(column);
    // Row 0 begins just under the header: row 2 in the After column covers x 335 to 410 and y 102
    // to 128.
    return QRect(kEdges[c], kHeaderHeight + row * kRowHeight, kEdges[c + 1] - kEdges[c], kRowHeight);
}

void ReviewTable::paintPegs(QPainter& p, QPoint at, Row row) const
{
    // Pegs lie kPegStep pixels apart, 2 more than the 22-pixel peg picture.
    for (int c = 0; c < kColumns; ++c)
        p.drawPixmap(at + QPoint(c * kPegStep, 0), art::pegPicture(row.colour(c)));
}

void ReviewTable::paintKeys(QPainter& p, QPoint at, korvi::Answer answer) const
{
    // Blacks first, then whites, then empty key holes, as on the board.
    for (int slot = 0; slot < kColumns; ++slot) {
        // With 2 blacks and 1 white, slots 0 and 1 are black, slot 2 is white and every later slot
        // is blank.
        const KeyPeg peg = slot < answer.blacks                   ? KeyPeg::Black
                           : slot < answer.blacks + answer.whites ? KeyPeg::White
                                                                  : KeyPeg::Blank;
        p.drawPixmap(at + QPoint(slot * kKeyStep, 0), art::keyPegPicture(peg));
    }
}

void ReviewTable::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    // The header band is painted in the button colour over the base fill.
    p.fillRect(QRect(0, 0, width(), kHeaderHeight), palette().button());
    p.setPen(palette().color(QPalette::ButtonText));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // Each header gets 3 pixels of padding on each side and word wrap, so a long header can
        // take two lines of the 50-pixel band.
        p.drawText(QRect(kEdges[i] + 3, 0, kEdges[i + 1] - kEdges[i] - 6, kHeaderHeight),
                   Qt::AlignCenter | Qt::TextWordWrap, m_headers[i]);
    }
    p.setFont(font());
    for (int r = 0; r < rowCount(); ++r) {
        const Shown& shown = m_rows[static_cast<std::size_t>(r)];
        const QRect band(0, kHeaderHeight + r * kRowHeight, width(), kRowHeight);
        // Every other row gets the alternate base colour, starting with the second row.
        if (r % 2 == 1) p.fillRect(band, palette().alternateBase());
        p.setPen(palette().color(QPalette::Text));
        // Only the text columns are drawn here; the three picture columns are painted below.
        for (Column c : {Line, Before, After, Verdict, Expected})
            p.drawText(cellRect(r, c).adjusted(3, 0, -3, 0), Qt::AlignCenter, shown.texts[c]);
        // Pegs are 22 pixels high, so in a 26-pixel row they start 2 pixels down; key pegs, 13
        // high, start 6 pixels down.
        const int pegTop = band.top() + (kRowHeight - 22) / 2;
        paintPegs(p, QPoint(cellRect(r, Pegs).left() + 3, pegTop), shown.played.guess);
        paintKeys(p, QPoint(cellRect(r, Answer).left() + 3, band.top() + (kRowHeight - 13) / 2),
                  shown.played.answer);
        // A line without a best move leaves the Best cell empty.
        if (shown.hasBest) paintPegs(p, QPoint(cellRect(r, Best).left() + 3, pegTop), shown.best);
    }
    p.setPen(palette().color(QPalette::Mid));
    // Separators are drawn only at the inner edges, skipping 0 and the table's width.
    for (std::size_t c = 1; c < kEdges.size() - 1; ++c)
        p.drawLine(kEdges[c], 0, kEdges[c], height());
    // The rule under the header is drawn last, over the row bands.
    p.drawLine(0, kHeaderHeight, width(), kHeaderHeight);
}

} // namespace korvi
