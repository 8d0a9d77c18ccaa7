/*
 * Builds the options dialog and keeps its four exclusive button groups bound to a LiveSettings
 * object. A toggled button writes the live setting at once, and the object's changed signal runs
 * showLive, which checks the buttons that match the live values. Form_Activate loads the saved
 * options into the live object at each opening and at each activation among Korvi's own windows,
 * so an unconfirmed choice is dropped then. OK hides, emits accepted, then writes the live values;
 * Cancel and reject only hide. Pointer moves reach eventFilter, which looks the widget up in
 * m_hoverTargets and lets hover put the matching quick help into Label1.
 */
#include "shell/FrmOptions.h"

#include "board/Artwork.h"
#include "platform/Twips.h"
#include "scores/SettingsFile.h"
#include "rules/Texts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

namespace korvi {

namespace {

// The same twips size as the Style_Fenetre label set in buildControls, so the preview pixmap is
// made to the label's size.
const QSize kPreviewSize = twipsSize(2767, 2535);

// Uses the screen's full geometry, task bar included, and leaves the window where it is when there
// is no primary screen. For example, a screen 1920 pixels wide at x 0 and a window 600 pixels wide
// give x = (1920 - 600) / 2 = 660.
void centreOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
}

} // namespace

FrmOptions::FrmOptions(LiveSettings& live, const SettingsFile& settings, QWidget* parent)
    : QDialog(parent), m_live(live), m_settings(settings)
{
    // The caption is the same in both languages; the dialog has no close, minimise or maximise
    // button and stays out of the task bar.
    setWindowTitle(uiText(TextId::OptionsTitle, Language::French));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    setFont(font);
    setFixedSize(twipsSize(6570, 6450));

    // The controls must exist before setLanguage writes their captions. The groups must also be
    // connected before showLive, so that checking the live style button already runs Appart_Click
    // and draws the preview.
    buildControls();
    setLanguage(Language::French);
    showLive();
    // Connected after the first showLive. Checking a button that is already checked sends no
    // toggle, so showLive and the group handlers cannot call each other without end.
    connect(&m_live, &LiveSettings::changed, this, &FrmOptions::showLive);
    centreOnScreen(*this);

    // Korvi becoming the active application again reaches us before the window's activation,
    // and the focus window's change right after it.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // True only just after the application becomes active. The focus-window change clears it,
        // and changeEvent clears it again after one activation.
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { m_backFromElsewhere = state == Qt::ApplicationActive; });
        connect(app, &QGuiApplication::focusWindowChanged, this, [this] { m_backFromElsewhere = false; });
    }
}

void FrmOptions::buildControls()
{
    auto frame = [this](int left, int top, int width, int height) {
        auto* box = new QGroupBox(this);
        box->setGeometry(twipsRect(left, top, width, height));
        return box;
    };
    // Entry n is Frame n+1: style, timed answer, level and language, as setLanguage titles them
    // and as the Frame(number) accessor expects.
    m_frames[0] = frame(120, 120, 3735, 3315);
    m_frames[1] = frame(4050, 1080, 2295, 885);
    m_frames[2] = frame(4080, 2040, 2265, 1515);
    m_frames[3] = frame(4050, 90, 2295, 915);

    m_styleFenetre = new QLabel(m_frames[0]);
    m_styleFenetre->setGeometry(twipsRect(480, 300, 2767, 2535));

    // Button ids are the array indexes. The handlers below cast them straight to BoardStyle,
    // Timing, Level and Language, and showLive uses those enum values as indexes, so each button
    // order must follow its enum's order.
    auto group = [this](QAbstractButton* const* buttons, int count) {
        auto* g = new QButtonGroup(this);
        g->setExclusive(true);
        for (int i = 0; i < count; ++i)
            g->addButton(buttons[i], i);
        return g;
    };

    // The style buttons are drawn as push buttons but behave as one exclusive choice.
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(uiText(i == 0 ? TextId::OptionsStyleA : TextId::OptionsStyleB, Language::French), m_frames[0]);
        button->setCheckable(true);
        // Not auto-default, so Enter still triggers OK, the dialog's default button.
        button->setAutoDefault(false);
        button->setGeometry(twipsRect(i == 0 ? 900 : 1980, 2940, 795, 240));
        m_appart[i] = button;
    }
    // Places the radio buttons one under another from firstTop, step twips apart. The level
    // buttons, for example, get tops 330, 690 and 1050.
    auto radios = [](QGroupBox* box, auto& buttons, int firstTop, int step, int width) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = new QRadioButton(box);
            buttons[i]->setGeometry(twipsRect(240, firstTop + step * int(i), width, 255));
        }
    };
    radios(m_frames[1], m_timerReponse, 300, 270, 1935);
    radios(m_frames[2], m_niveauJeu, 330, 360, 1905);
    radios(m_frames[3], m_langage, 300, 300, 1935);

    m_appartGroup = group(m_appart.data(), 2);
    m_timerGroup = group(m_timerReponse.data(), 2);
    m_niveauGroup = group(m_niveauJeu.data(), 3);
    m_langageGroup = group(m_langage.data(), 2);

    // Picking a button changes the live setting at once.
    connect(m_appartGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Unchecking the previously checked button also sends idToggled; only the newly checked id
        // acts.
        if (!on)
            return;
        m_live.setStyle(static_cast<BoardStyle>(id));
        Appart_Click(id);
    });
    connect(m_timerGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_live.setTiming(static_cast<Timing>(id));
    });
    connect(m_niveauGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_live.setLevel(static_cast<Level>(id));
    });
    connect(m_langageGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_live.setLanguage(static_cast<Language>(id));
    });

    // Label1 is the quick-help box that hover writes into; Label9 holds the notice.
    m_label1 = new QLabel(this);
    m_label1->setGeometry(twipsRect(120, 3540, 3735, 2835));
    m_label1->setFrameShape(QFrame::Box);
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setMargin(2);

    m_label9 = new QLabel(this);
    m_label9->setGeometry(twipsRect(3960, 3750, 2520, 2100));
    m_label9->setWordWrap(true);
    m_label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cmdOK = new QPushButton(uiText(TextId::Ok, Language::French), this);
    m_cmdOK->setGeometry(twipsRect(3960, 6000, 1215, 375));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmOptions::cmdOK_Click);

    m_cmdCancel = new QPushButton(this);
    m_cmdCancel->setGeometry(twipsRect(5250, 6000, 1215, 375));
    m_cmdCancel->setAutoDefault(false);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmOptions::CmdCancel_Click);

    // A pointer move stays with the control under the pointer, so only the elements with a
    // quick help change it: moving over the level frame's border, for instance, keeps the text.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->setAttribute(Qt::WA_NoMousePropagation);
        child->installEventFilter(this);
    }
    // Must run after every control is created: findChildren only sees the widgets that exist now,
    // so a widget added later gets neither tracking nor the filter.
    setMouseTracking(true);
    installEventFilter(this);
    // Widgets with no entry here leave the quick help unchanged. These are the style and language
    // buttons, the timed and level frames and Label9.
    watchHover(this, Hover::Background);
    watchHover(m_frames[0], Hover::Frame1);
    watchHover(m_styleFenetre, Hover::Style_Fenetre);
    for (int i = 0; i < 2; ++i)
        watchHover(m_timerReponse[i], Hover::Timer_Reponse, i);
    for (int i = 0; i < 3; ++i)
        watchHover(m_niveauJeu[i], Hover::Niveau_Jeu, i);
    watchHover(m_frames[3], Hover::Frame4);
    watchHover(m_label1, Hover::Label1);
    watchHover(m_cmdOK, Hover::CmdOK);
    watchHover(m_cmdCancel, Hover::CmdCancel);
}

void FrmOptions::watchHover(QWidget* widget, Hover element, int index)
{
    // A widget registered twice keeps only its last element and index.
    m_hoverTargets.insert(widget, HoverTarget{element, index});
}

void FrmOptions::setFrenchApplied(std::function<bool()> frenchApplied)
{
    m_frenchApplied = std::move(frenchApplied);
}

void FrmOptions::setLanguage(Language language)
{
    // Kept for hover's fallback when no applied-language marker was handed in.
    m_applied = language;
    const Language lang = language;
    m_frames[0]->setTitle(uiText(TextId::OptionsStyleFrame, lang));
    m_frames[1]->setTitle(uiText(TextId::OptionsTimedFrame, lang));
    m_frames[2]->setTitle(uiText(TextId::OptionsLevelFrame, lang));
    m_frames[3]->setTitle(uiText(TextId::OptionsLanguageFrame, lang));
    m_timerReponse[0]->setText(uiText(TextId::OptionsYes, lang));
    m_timerReponse[1]->setText(uiText(TextId::OptionsNo, lang));
    m_niveauJeu[0]->setText(uiText(TextId::LevelBeginner, lang));
    m_niveauJeu[1]->setText(uiText(TextId::LevelNormal, lang));
    m_niveauJeu[2]->setText(uiText(TextId::LevelExpert, lang));
    m_langage[0]->setText(uiText(TextId::LanguageFrench, lang));
    m_langage[1]->setText(uiText(TextId::LanguageEnglish, lang));
    m_cmdCancel->setText(uiText(TextId::OptionsCancel, lang));
    m_label9->setText(uiText(TextId::OptionsNotice, lang));
    // Resets the quick help to its first text in the new language. Because hover compares texts,
    // the next move over an element then repaints it.
    m_label1->setText(uiText(TextId::OptionsQuickHelp, lang));
}

void FrmOptions::open()
{
    // Every opening shows the saved options, also when the platform sends no activation
    // because the dialog still held the focus when it was hidden.
    Form_Activate();
    show();
    raise();
    activateWindow();
}

void FrmOptions::Form_Activate()
{
    // Overwrites the live settings with the saved ones. m_settings is held const here, so the
    // dialog only reads through it at this point.
    m_settings.readOptions(m_live);
}

void FrmOptions::Appart_Click(int index)
{
    // Only index 1 selects style B; 0 and any other index give style A.
    const BoardStyle style = index == 1 ? BoardStyle::B : BoardStyle::A;
    m_styleFenetre->setPixmap(art::stylePreview(style, kPreviewSize));
}

void FrmOptions::cmdOK_Click()
{
    hide();
    // The shell applies the chosen language and refreshes the menu pictures before the options
    // are saved.
    emit accepted();
    // Runs after the accepted handlers, so the file gets the live values as they stand once the
    // shell has applied them.
    m_settings.writeOptions(m_live);
}

void FrmOptions::CmdCancel_Click()
{
    // Nothing is written, so the cancelled choice stays live until the next Form_Activate replaces
    // it.
    hide();
}

void FrmOptions::reject()
{
    CmdCancel_Click();
}

void FrmOptions::showLive()
{
    // Each live value's enum number indexes its button. Checking that button unchecks the other
    // buttons of its exclusive group.
    m_appart[static_cast<int>(m_live.style())]->setChecked(true);
    m_timerReponse[static_cast<int>(m_live.timing())]->setChecked(true);
    m_niveauJeu[static_cast<int>(m_live.level())]->setChecked(true);
    m_langage[static_cast<int>(m_live.language())]->setChecked(true);
}

QString FrmOptions::hoverText(Hover element, int index, bool french)
{
    const Language lang = french ? Language::French : Language::English;
    switch (element) {
    case Hover::Background:
        return uiText(TextId::HoverBackground, lang);
    case Hover::Frame1:
        return uiText(TextId::HoverFrame1, lang);
    case Hover::Style_Fenetre:
        return uiText(TextId::HoverStylePreview, lang);
    case Hover::Timer_Reponse:
        return uiText(TextId::HoverTimed, lang);
    case Hover::Niveau_Jeu:
        // The common level text is followed by the text for Beginner, Normal or Expert. That text
        // is HoverLevelBeginner plus the index clamped to 0..2, so these three ids must stay
        // consecutive; an index of 7, for example, gives the Expert text.
        return uiText(TextId::HoverLevel, lang) +
               uiText(TextId(int(TextId::HoverLevelBeginner) + qBound(0, index, 2)), lang);
    case Hover::Frame4:
        return uiText(TextId::HoverLanguage, lang);
    case Hover::Label1:
        return uiText(TextId::HoverQuickHelp, lang);
    case Hover::CmdOK:
        return uiText(TextId::HoverOk, lang);
    case Hover::CmdCancel:
        return uiText(TextId::HoverCancel, lang);
    }
    // Reached only for a value outside the enum, which gives an empty quick help.
    return {};
}

void FrmOptions::hover(Hover element, int index)
{
    // The marker, when set, wins over m_applied, so a language picked in the dialog but not yet
    // applied does not change the hover texts.
    const bool french = m_frenchApplied ? m_frenchApplied() : m_applied == Language::French;
    const QString text = hoverText(element, index, french);
    // Moving inside one element must not repaint the quick help.
    if (m_label1->text() == text)
        return;
    m_label1->setText(text);
    emit quickHelpShown(text);
}

void FrmOptions::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The base handler runs first. Only a change that leaves this window active counts as an
    // activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Only an activation among Korvi's own windows re-reads the saved options.
        if (!m_backFromElsewhere)
            Form_Activate();
        // Cleared after every activation, so the next activation among Korvi's own windows reads
        // the saved options again.
        m_backFromElsewhere = false;
    }
}

bool FrmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // Only mouse moves over registered widgets change the text. The event is never consumed
        // here; the base filter decides.
        const auto target = m_hoverTargets.constFind(watched);
        if (target != m_hoverTargets.constEnd())
            hover(target->element, target->index);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvi
