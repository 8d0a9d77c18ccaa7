// The board as a screen reader reads it: the names of its controls, from the text table in the
// board's language, and the keyboard cursor.
#include "board/BoardAccessibility.h"
#include "board/BoardKeyboard.h"
#include "board/BoardLabel.h"
#include "board/BoardWindow.h"
#include "board/Command.h"
#include "board/PegWidget.h"
#include "board/PictureBox.h"
#include "rules/Texts.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>

namespace korvi {

namespace {

QChar columnLetter(int column)
{
    return QChar(u'A' + column);
}

QString count(TextId one, TextId many, int n, Language lang)
{
    return uiText(n > 1 ? many : one, lang).arg(n);
}

TextId keyText(KeyPeg key)
{
    switch (key) {
    case KeyPeg::Black:
        return TextId::AccKeyBlack;
    case KeyPeg::White:
        return TextId::AccKeyWhite;
    default:
        return TextId::AccKeyNone;
    }
}

} // namespace

// Builds one invisible widget per line and stores it at m_lines[line - 1], since lines count from
// 1 and the array from 0. nameControls later gives each of these widgets its spoken answer. Its
// area is the union of that line's key-hole rectangles.
void BoardWindow::buildLines()
{
    // A line has no control of its own; an invisible one over its key holes carries its answer.
    // It takes no mouse event, so drags and clicks reach what lies under it as before.
    for (int line = 1; line <= kLines; ++line) {
        auto* widget = new QWidget(this);
        widget->setObjectName(QStringLiteral("Ligne(%1)").arg(line - 1));
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A default QRect is empty, and OR-ing a rectangle into an empty one gives that rectangle,
        // so the first key hole seeds the union.
        QRect area;
        for (int slot = 0; slot < kColumns; ++slot)
            area |= m_layout.keyHole(holeIndex(line, slot)).toPixels();
        widget->setGeometry(area);
        setAccessibleRole(widget, QAccessible::StaticText);
        m_lines[static_cast<std::size_t>(line - 1)] = widget;
    }
}

// Names the controls whose texts depend only on the language, not on the game: the board's
// description, the menu buttons with their Alt letters, validate and shuffle with their keys, and
// the line markers.
void BoardWindow::nameFixedControls()
{
    const Language lang = m_language;
    setAccessibleDescription(uiText(TextId::TipBoardKeys, lang));
    m_title->setToolTip(uiText(TextId::TipBoardKeys, lang));

    for (int k = 0; k < kMenuCount; ++k) {
        // The bar word becomes the button's name; the tip fills its first argument with that word
        // and its second with the menu's letter. The Alt key announced below uses the same letter.
        const QString word = uiText(menuFrame(static_cast<MenuId>(k)).barText, lang);
        const QString tip =
            uiText(TextId::TipMenuButton, lang).arg(word, menuLetter(static_cast<MenuId>(k), lang));
        PictureBox* button = m_menuButtons[static_cast<std::size_t>(k)];
        setAccessibleTexts(button, word, tip);
        setAccessibleKey(button, QStringLiteral("Alt+") + menuLetter(static_cast<MenuId>(k), lang));
        button->setToolTip(tip);
    }
    const QString validateTip = uiText(TextId::TipValidate, lang);
    setAccessibleTexts(m_validate, uiText(TextId::ButtonValidate, lang), validateTip);
    m_validate->setToolTip(validateTip);
    setAccessibleKey(m_validate, QStringLiteral("Return"));
    const QString shuffleTip = uiText(TextId::TipShuffle, lang);
    setAccessibleTexts(m_shuffle, uiText(TextId::ButtonShuffle, lang), shuffleTip);
    m_shuffle->setToolTip(shuffleTip);
    setAccessibleKey(m_shuffle, QStringLiteral("S"));
    // m_whichLine is filled only on a board that is not normal, so this loop names nothing on the
    // normal board. Marker i is read as line i + 1.
    for (std::size_t i = 0; i < m_whichLine.size(); ++i)
        setAccessibleTexts(m_whichLine[i], uiText(TextId::AccLineMarker, lang).arg(i + 1));
}

// Rebuilds every name that follows the model's state. refresh calls it after the widgets show the
// new state, and it ends with the clock and the cursor so that their texts match too.
void BoardWindow::nameControls()
{
    const Language lang = m_language;
    const LineLabel& label = m_model.lineLabel();
    // current is 0 when the line label is not running, which is the case the answered count below
    // handles.
    const int current = label.isRunning() ? label.line : 0;

    for (int i = 0; i < kHoles; ++i) {
        // Holes are stored line by line: hole i is on line i / kColumns + 1, column i % kColumns.
        // Key holes share that index but are read with a column number instead of a letter.
        const int line = i / kColumns + 1;
        const int column = i % kColumns;
        setAccessibleTexts(m_holes[static_cast<std::size_t>(i)],
                           uiText(TextId::AccHole, lang)
                               .arg(line)
                               .arg(columnLetter(column))
                               .arg(pegDescription(m_model.hole(i).colour, lang)));
        setAccessibleTexts(m_keyHoles[static_cast<std::size_t>(i)],
                           uiText(TextId::AccKeyHole, lang)
                               .arg(line)
                               .arg(column + 1)
                               .arg(uiText(keyText(m_model.keyHole(i)), lang)));
    }

    // Lines 1..answered carry an answer. A game ended by a validation locks every hole; one given
    // up leaves its current line open and unanswered.
    int answered = current - 1;
    if (current == 0) {
        const int band = m_model.bandLine();
        answered = m_model.hole(holeIndex(band, 0)).tag == Tag::Locked ? band : band - 1;
    }
    for (int line = 1; line <= kLines; ++line) {
        int blacks = 0;
        int whites = 0;
        for (int slot = 0; slot < kColumns; ++slot) {
            const KeyPeg key = m_model.keyHole(holeIndex(line, slot));
            blacks += key == KeyPeg::Black ? 1 : 0;
            whites += key == KeyPeg::White ? 1 : 0;
        }
        QString name;
        // The running line is read as current even if it already holds key pegs; lines after the
        // answered ones are read as waiting.
        if (line == current)
            name = uiText(TextId::AccLineCurrent, lang).arg(line);
        else if (line <= answered)
            name = uiText(TextId::AccLineAnswer, lang)
                       .arg(line)
                       .arg(count(TextId::AccBlackOne, TextId::AccBlackMany, blacks, lang),
                            count(TextId::AccWhiteOne, TextId::AccWhiteMany, whites, lang));
        else
            name = uiText(TextId::AccLineWaiting, lang).arg(line);
        setAccessibleTexts(m_lines[static_cast<std::size_t>(line - 1)], name);
    }

    // Only pegs that both the model and the built widgets have are named, so a pool larger than
    // m_poolPegs is never indexed past its end.
    const int poolSize = std::min(m_model.poolSize(), static_cast<int>(m_poolPegs.size()));
    for (int i = 0; i < poolSize; ++i)
        setAccessibleTexts(
            m_poolPegs[static_cast<std::size_t>(i)],
            uiText(TextId::AccPoolPeg, lang).arg(i + 1).arg(pegDescription(m_model.poolPeg(i).colour, lang)));

    for (int c = 0; c < kColumns; ++c) {
        const int colour = m_model.hidden(c).colour;
        // A hidden peg gives its colour only while the model shows the hidden row and a colour is
        // set; otherwise it reads as covered.
        const QString peg = m_model.hiddenVisible() && colour != kNoColour
                                ? pegDescription(colour, lang)
                                : uiText(TextId::AccHiddenCovered, lang);
        setAccessibleTexts(m_hidden[static_cast<std::size_t>(c)],
                           uiText(TextId::AccHiddenPeg, lang).arg(columnLetter(c)).arg(peg));
    }
    setAccessibleTexts(m_band, uiText(TextId::AccBand, lang).arg(label.text()));
    // The number alone says little to a listener: it is read with its title, shown or not.
    setAccessibleTexts(m_lineLabel, uiText(TextId::LineTitle, lang) + QLatin1Char(' ') + label.text());
    nameClock();
    showCursor();
}

// The first digit widget carries the clock's whole state; the others carry one digit each.
void BoardWindow::nameClock()
{
    const Language lang = m_language;
    const ClockState& clock = m_model.clock();
    QString state;
    // Running gives a count of seconds, and enabled but not started gives the pause text. When
    // disabled, the clock's text is compared with the French ClockOver text, so "over" is chosen
    // only when timeText holds that French wording.
    if (clock.timerEnabled && clock.started)
        state = count(TextId::AccClockSecond, TextId::AccClockSeconds, static_cast<int>(clock.count), lang);
    else if (clock.timerEnabled)
        state = uiText(TextId::ClockPause, lang);
    else if (clock.timeText == uiText(TextId::ClockOver, Language::French))
        state = uiText(TextId::AccClockOver, lang);
    else
        state = uiText(TextId::AccClockStopped, lang);
    setAccessibleTexts(m_clockDigits[0], uiText(TextId::AccClock, lang).arg(state));
    // Starts at index 1 because widget 0 holds the state. Widget k is read as digit k + 1, and a
    // value outside 0..9 reads as "-".
    for (std::size_t k = 1; k < m_clockDigits.size(); ++k) {
        const int digit = clock.digits[k];
        setAccessibleTexts(m_clockDigits[k],
                           uiText(TextId::AccClockDigit, lang)
                               .arg(k + 1)
                               .arg(digit >= 0 && digit <= 9 ? QString::number(digit) : QStringLiteral("-")));
    }
}

// A hidden cursor becomes -1, which matches no hole, so every frame and cursor description is
// cleared. Each other hole gets an empty description, so the last position loses it.
void BoardWindow::showCursor()
{
    const int cursor = m_keyboard->cursorShown() ? m_keyboard->cursorHole() : -1;
    const QString here = uiText(TextId::AccCursor, m_language);
    for (int i = 0; i < kHoles; ++i) {
        PegWidget* hole = m_holes[static_cast<std::size_t>(i)];
        hole->setFramed(i == cursor);
        setAccessibleTexts(hole, QString(), i == cursor ? here : QStringLiteral(""));
    }
    // A screen reader follows the focus: the hole under the cursor takes it while the board has
    // it, and the board's keys still work there.
    if (cursor < 0 || !isActiveWindow()) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus == this || qobject_cast<PegWidget*>(focus))
        m_holes[static_cast<std::size_t>(cursor)]->setFocus();
}

} // namespace korvi
