/*
 * Builds and runs the high-score window: captions and three value labels placed in twips, an OK
 * and an erase button, and a painted grey card. Each label keeps the box it was laid out in as a
 * dynamic property, so every later text change re-fits the label around that box. Records reach
 * the labels only through showRecord. VoyonsVoir first reads the settings file's record, or
 * creates it, and the erase button writes the reset record once the confirmation callback answers
 * yes. The constructor calls setLanguage only after every captioned control exists.
 */
#include "scores/gui/FrmHighScore.h"

#include "board/Palette.h"
#include "platform/Twips.h"
#include "rules/Texts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace korvi {

namespace {

// Name of the dynamic property where makeLabel stores each label's layout box; fitLabel reads it
// back on every re-fit.
const char* const kBoxProperty = "korviBox";

QFont windowFont(const QString& family, double points, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The labels size themselves to their text around the box they were designed in: a centred
// label keeps its centre, a right-aligned one its right edge, the others their left edge.
void fitLabel(QLabel* label)
{
    // The box only grows: width and height are never below the box's. Example: a box at left 100,
    // width 40, with a text needing 60: right-aligned, left = 139 + 1 - 60 = 80, keeping the right
    // edge at 139; centred, left = 119 - 30 = 89.
    const QRect box = label->property(kBoxProperty).toRect();
    const QSize hint = label->sizeHint();
    const int width = std::max(box.width(), hint.width());
    const int height = std::max(box.height(), hint.height());
    int left = box.left();
    // Centring is tested before right alignment, so a label carrying both flags keeps its centre.
    if (label->alignment() & Qt::AlignHCenter)
        left = box.center().x() - width / 2;
    else if (label->alignment() & Qt::AlignRight)
        left = box.right() + 1 - width;
    label->setGeometry(left, box.top(), width, height);
}

QLabel* makeLabel(QWidget* parent, const QRect& box, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    // Names and values come from the player and from the settings file: shown exactly as typed,
    // never read as markup.
    label->setTextFormat(Qt::PlainText);
    // The box must be stored before fitLabel runs below, which reads it.
    label->setProperty(kBoxProperty, box);
    label->setFont(font);
    // Vertical centring is always added; callers choose only the horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    fitLabel(label);
    return label;
}

void setLabelText(QLabel* label, const QString& text)
{
    // Every text change goes through here so that the geometry follows the new size hint.
    label->setText(text);
    fitLabel(label);
}

// Both buttons are drawn in the window's light cyan.
const QString kButtonStyle =
    QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2; color: %3; }"
                   "QPushButton:pressed { border-style: inset; }"
                   "QPushButton:focus { border-color: %4; }")
        .arg(kHighScoreButton.name(), kHighScoreButtonEdge.name(), kHighScoreButtonText.name(),
             kHighScoreButtonFocus.name());

} // namespace

FrmHighScore::FrmHighScore(const SettingsFile& settings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_settings(settings)
{
    setWindowTitle(uiText(TextId::HighScoreTitle, Language::French));
    setFixedSize(twipsSize(5325, 3015));
    setAutoFillBackground(false);

    // Bold font shared by the value labels and the small captions inside the panel.
    const QFont sans = windowFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    m_label[0] = makeLabel(this, twipsRect(240, 210, 4800, 465),
                           windowFont(QStringLiteral("Arial"), 20.25, false, true), Qt::AlignLeft,
                           uiText(TextId::HighScoreHeader, Language::French));
    // QLabel draws its text in the palette's WindowText colour, so the header's colour is set
    // there.
    QPalette title = m_label[0]->palette();
    title.setColor(QPalette::WindowText, kHighScoreTitle);
    m_label[0]->setPalette(title);

    m_label[1] = makeLabel(this, twipsRect(1860, 750, 630, 240),
                           windowFont(QStringLiteral("Arial"), 9.75, true), Qt::AlignHCenter);
    // Right-aligned so the seconds end against the "seconds" caption placed just to its right; the
    // line count below is aligned the same way.
    m_time = makeLabel(this, twipsRect(1800, 1140, 495, 240), sans, Qt::AlignRight);
    m_label[3] = makeLabel(this, twipsRect(2460, 1140, 735, 240), sans);
    m_label[2] = makeLabel(this, twipsRect(1140, 1500, 375, 240), sans);
    m_lines = makeLabel(this, twipsRect(2040, 1500, 255, 240), sans, Qt::AlignRight);
    m_label[5] = makeLabel(this, twipsRect(2460, 1500, 735, 240), sans);
    m_label[4] = makeLabel(this, twipsRect(1020, 1860, 375, 240), sans);
    m_name = makeLabel(this, twipsRect(1680, 1860, 975, 240), sans);

    m_ok = new QPushButton(uiText(TextId::Ok, Language::French), this);
    m_ok->setGeometry(twipsRect(1860, 2310, 915, 495));
    m_ok->setFont(windowFont(QStringLiteral("Arial"), 20.25, true));
    m_ok->setStyleSheet(kButtonStyle);
    connect(m_ok, &QPushButton::clicked, this, &FrmHighScore::Command1_Click);

    m_erase = new QPushButton(this);
    m_erase->setGeometry(twipsRect(3270, 2460, 1695, 285));
    m_erase->setFont(windowFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_erase->setStyleSheet(kButtonStyle);
    connect(m_erase, &QPushButton::clicked, this, &FrmHighScore::Command2_Click);

    // The default confirmation is a real Yes/No box; setAsking can replace it.
    m_asking = [this](const QString& question) { return askWithMessageBox(this, question); };

    setLanguage(Language::French);
    // Shows the reset record without writing it; the file is touched only by VoyonsVoir and the
    // erase button.
    showRecord(SettingsFile::resetRecord());
}

void FrmHighScore::setLanguage(Language language)
{
    m_language = language;
    setLabelText(m_label[1], uiText(TextId::HighScoreBestTime, language));
    setLabelText(m_label[2], uiText(TextId::HighScoreIn, language));
    setLabelText(m_label[3], uiText(TextId::HighScoreSeconds, language));
    setLabelText(m_label[4], uiText(TextId::HighScoreBy, language));
    setLabelText(m_label[5], uiText(TextId::HighScoreLines, language));
    m_erase->setText(uiText(TextId::HighScoreErase, language));
}

void FrmHighScore::VoyonsVoir(const SettingsFile& settings, Language selected)
{
    // A missing file and a record that cannot be read both take the reset branch, so an unreadable
    // record is overwritten with the reset one.
    std::optional<Record> stored = settings.exists() ? settings.readRecord() : std::nullopt;
    if (!stored) {
        // A first look with no settings file creates it with the reset record.
        Record reset = SettingsFile::resetRecord();
        reset.name = uiText(TextId::HighScoreResetName, selected);
        settings.writeRecord(reset);
        stored = reset;
    }
    showRecord(*stored);
    bringUp();
}

void FrmHighScore::bringUp()
{
    // show() alone does not bring an already open window forward, hence the raise only in that
    // case.
    const bool wasVisible = isVisible();
    show();
    if (wasVisible)
        raise();
}

void FrmHighScore::showRecord(const Record& record)
{
    setLabelText(m_time, record.time);
    setLabelText(m_lines, record.lines);
    setLabelText(m_name, record.name);
}

Record FrmHighScore::shownRecord() const
{
    // Field order is time, name, lines, the same order the name entry uses to build its record.
    return {m_time->text(), m_name->text(), m_lines->text()};
}

void FrmHighScore::Command1_Click() { hide(); }

void FrmHighScore::Command2_Click()
{
    const QString question = uiText(TextId::HighScoreEraseQuestion, m_language);
    // With no asking function set, the question counts as answered No and nothing is erased.
    if (!m_asking || !m_asking(question))
        return;

    // The erased record carries the French name whatever the language.
    const Record reset = SettingsFile::resetRecord();
    // Writes to this window's own settings file, not to one passed earlier to VoyonsVoir.
    m_settings.writeRecord(reset);
    showRecord(reset);
}

bool FrmHighScore::askWithMessageBox(QWidget* parent, const QString& question)
{
    // The title is always French while the question comes in the window's current language; Yes is
    // the default button, so Enter confirms.
    QMessageBox box(QMessageBox::NoIcon, uiText(TextId::ConfirmationTitle, Language::French), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void FrmHighScore::paintEvent(QPaintEvent*)
{
    // A plain grey card with a raised edge and a sunken panel behind the record.
    QPainter painter(this);
    // Light top and left edges with shadowed bottom and right make the card look raised; the panel
    // below swaps the colours to look sunken.
    const QRect all = rect();
    painter.fillRect(all, kRecordWindowGrey);
    painter.setPen(kBevelLight);
    painter.drawLine(all.topLeft(), all.topRight());
    painter.drawLine(all.topLeft(), all.bottomLeft());
    painter.setPen(kBevelShadow);
    painter.drawLine(all.bottomLeft(), all.bottomRight());
    painter.drawLine(all.topRight(), all.bottomRight());

    // The panel spans from just above the best-time caption (750 twips) to just below the holder's
    // name (2100 twips).
    const QRect panel = twipsRect(120, 690, 5085, 1470);
    painter.fillRect(panel, kRecordPanel);
    painter.setPen(kBevelShadow);
    painter.drawLine(panel.topLeft(), panel.topRight());
    painter.drawLine(panel.topLeft(), panel.bottomLeft());
    painter.setPen(kBevelLight);
    painter.drawLine(panel.bottomLeft(), panel.bottomRight());
    painter.drawLine(panel.topRight(), panel.bottomRight());
}

} // namespace korvi
