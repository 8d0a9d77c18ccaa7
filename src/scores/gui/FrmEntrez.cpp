#include "scores/gui/FrmEntrez.h"

#include "board/Palette.h"
#include "platform/Twips.h"
#include "scores/dsEncrypt.h"
#include "scores/gui/FrmHighScore.h"
#include "rules/Texts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <algorithm>

namespace korvi {

namespace {

// QLineEdit's own "no limit".
constexpr int kNoLimit = 32767;

QFont windowFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

// The greeting wraps inside its box; a font that would need a third line there is made a
// little smaller so that nothing is cut off.
void fitWrappedText(QLabel* label, double points)
{
    QFont font = label->font();
    for (double size = points; size >= 7.0; size -= 0.25) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
        if (needed.height() <= label->height())
            break;
    }
    label->setFont(font);
}

bool isTyped(QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7F; }

// A name is stored enciphered, so the box takes only what the cipher can encipher. Typed keys
// are refused earlier; this catches pasted text.
class AlphabetValidator final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (QChar c : input) {
            if (!dsEncrypt::inAlphabet(c))
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

FrmEntrez::FrmEntrez(FrmHighScore& highScore, const SettingsFile& settings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_highScore(highScore), m_settings(settings)
{
    setFixedSize(twipsSize(4680, 1365));

    m_label1 = new QLabel(this);
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setGeometry(twipsRect(60, 60, 4575, 555));
    m_label1->setFont(windowFont(QStringLiteral("Arial"), 9.75));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setAttribute(Qt::WA_TranslucentBackground);

    m_text1 = new QLineEdit(this);
    m_text1->setGeometry(twipsRect(60, 720, 2835, 375));
    m_text1->setFont(windowFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_text1->setValidator(new AlphabetValidator(m_text1));
    m_text1->installEventFilter(this);

    m_ok = new QPushButton(uiText(TextId::Ok, Language::French), this);
    m_ok->setGeometry(twipsRect(3510, 660, 915, 615));
    m_ok->setFont(windowFont(QStringLiteral("Arial"), 14.25));
    connect(m_ok, &QPushButton::clicked, this, &FrmEntrez::Command1_Click);

    m_label2 = new QLabel(this);
    m_label2->setTextFormat(Qt::PlainText);
    m_label2->setGeometry(twipsRect(60, 1140, 3075, 195));
    m_label2->setFont(windowFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_label2->setAttribute(Qt::WA_TranslucentBackground);

    setTabOrder(m_text1, m_ok);
    setLanguage(Language::French);
    m_text1->setText(prompt());
}

QString FrmEntrez::prompt() { return uiText(TextId::EntryPromptInitial, Language::French); }

void FrmEntrez::setLanguage(Language language)
{
    setWindowTitle(uiText(TextId::EntryTitle, language));
    m_label1->setText(uiText(TextId::EntryCongratulations, language));
    fitWrappedText(m_label1, 9.75);
    m_label2->setText(uiText(TextId::EntryMaximum, language));
    // The box's own text is the prompt, which the player replaces: a screen reader needs a name.
    m_text1->setAccessibleName(uiText(TextId::AccNameBox, language));
    // A text set by the program is never cut to the typing limit.
    m_text1->setMaxLength(kNoLimit);
    m_text1->setText(uiText(TextId::EntryPrompt, language));
}

void FrmEntrez::Form_Activate()
{
    m_text1->setMaxLength(kNoLimit);
    m_text1->setText(prompt());
    if (m_text1->hasFocus())
        m_text1->selectAll();
}

void FrmEntrez::Command1_Click()
{
    if (m_text1->text() == prompt())
        return;

    const Record record{m_highScore.Label7(), m_text1->text(), m_highScore.Label3()};
    m_settings.writeRecord(record);
    m_highScore.showRecord(record);
    hide();
    m_highScore.bringUp();

    // Ready for the next record: the first key typed replaces the prompt again.
    m_text1->setMaxLength(kNoLimit);
    m_tag = QStringLiteral("1");
}

// A key that produces a character; returns false when the box refuses it.
bool FrmEntrez::Text1_KeyPress(const QString& typed)
{
    for (QChar c : typed) {
        if (isTyped(c) && !dsEncrypt::inAlphabet(c))
            return false;
    }

    if (m_tag == QLatin1String("1")) {
        m_text1->clear();
        m_tag = QStringLiteral("0");
    }

    const QString text = m_text1->text();
    if (text.size() <= kMaxName) {
        m_text1->setMaxLength(kMaxName);
        return true;
    }
    // The box still holds a longer text the program put there: a key may replace part of it
    // but never make the name longer than the limit.
    const bool grows = std::any_of(typed.begin(), typed.end(), isTyped);
    const qsizetype after = text.size() - m_text1->selectedText().size() + (grows ? typed.size() : 0);
    return !grows || after <= kMaxName;
}

bool FrmEntrez::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_text1)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::FocusIn) {
        m_text1->selectAll();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
        // Tab moves the focus and other keys without a character (arrows, Delete) only edit.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->text().isEmpty())
            return false;
        return !Text1_KeyPress(key->text());
    }
    return QWidget::eventFilter(watched, event);
}

void FrmEntrez::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        if (const QScreen* where = screen()) {
            const QRect area = where->availableGeometry();
            move(area.center() - rect().center());
        }
        m_centred = true;
    }
    m_text1->setFocus(Qt::ActiveWindowFocusReason);
    Form_Activate();
}

void FrmEntrez::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void FrmEntrez::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kRecordWindowGrey);
}

} // namespace korvi
