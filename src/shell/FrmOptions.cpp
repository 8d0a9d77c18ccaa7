#include "shell/FrmOptions.h"

#include "board/Artwork.h"
#include "platform/Twips.h"
#include "scores/SettingsFile.h"
#include "shell/Credits.h"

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

const QSize kPreviewSize = twipsSize(2767, 2535);

QString levelText(int index, bool french)
{
    static const char* const frenchTexts[] = {
        "Niveau Débutant : Aucune couleur ne sera en double et il n'y aura pas de trous dans la "
        "solution cachée.",
        "Niveau Normal : Il peut y avoir des trous dans la solution cachée, c'est à dire que la "
        "couleur 'trou' est ajoutée mais il n'y a pas de doubles.",
        "Niveau Expert : Tous les coups sont permis : il peut avoir des doubles, des triples, 5 "
        "couleurs identiques dans la solution cachée, de même que des trous.",
    };
    static const char* const englishTexts[] = {
        "Level Beginner : No colors in double and there are no empty places in the hidden "
        "solution.",
        "Level Normal : There can be empty places in the solution, which means that the color "
        "'empty' is added. But there are still no colors in double.",
        "Level Expert : There can be doubles, triples or five same colors in the hidden solution, "
        "and there is the color 'empty'.",
    };
    const int i = qBound(0, index, 2);
    return QString::fromUtf8(french ? frenchTexts[i] : englishTexts[i]);
}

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
    setWindowTitle(QStringLiteral("Options du Korvi"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    setFont(font);
    setFixedSize(twipsSize(6570, 6450));

    buildControls();
    setLanguage(Language::French);
    showLive();
    connect(&m_live, &LiveSettings::changed, this, &FrmOptions::showLive);
    centreOnScreen(*this);

    // Korvi becoming the active application again reaches us before the window's activation,
    // and the focus window's change right after it.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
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
    m_frames[0] = frame(120, 120, 3735, 3315);
    m_frames[1] = frame(4050, 1080, 2295, 885);
    m_frames[2] = frame(4080, 2040, 2265, 1515);
    m_frames[3] = frame(4050, 90, 2295, 915);

    m_styleFenetre = new QLabel(m_frames[0]);
    m_styleFenetre->setGeometry(twipsRect(480, 300, 2767, 2535));

    auto group = [this](QAbstractButton* const* buttons, int count) {
        auto* g = new QButtonGroup(this);
        g->setExclusive(true);
        for (int i = 0; i < count; ++i)
            g->addButton(buttons[i], i);
        return g;
    };

    // The style buttons are drawn as push buttons but behave as one exclusive choice.
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(i == 0 ? QStringLiteral("A") : QStringLiteral("B"), m_frames[0]);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setGeometry(twipsRect(i == 0 ? 900 : 1980, 2940, 795, 240));
        m_appart[i] = button;
    }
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

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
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
    setMouseTracking(true);
    installEventFilter(this);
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
    m_hoverTargets.insert(widget, HoverTarget{element, index});
}

void FrmOptions::setFrenchApplied(std::function<bool()> frenchApplied)
{
    m_frenchApplied = std::move(frenchApplied);
}

void FrmOptions::setLanguage(Language language)
{
    m_applied = language;
    const bool french = language == Language::French;
    m_frames[0]->setTitle(french ? QStringLiteral("Style du Jeu") : QStringLiteral("Style of Game"));
    m_frames[1]->setTitle(french ? QStringLiteral("Partie Chronomètrée") : QStringLiteral("Timed Game"));
    m_frames[2]->setTitle(french ? QStringLiteral("Niveau de Jeu") : QStringLiteral("Level of Game"));
    m_frames[3]->setTitle(french ? QStringLiteral("Langage") : QStringLiteral("Language"));
    m_timerReponse[0]->setText(french ? QStringLiteral("OUI") : QStringLiteral("YES"));
    m_timerReponse[1]->setText(french ? QStringLiteral("NON") : QStringLiteral("NO"));
    m_niveauJeu[0]->setText(french ? QStringLiteral("Débutant") : QStringLiteral("Beginner"));
    m_niveauJeu[1]->setText(QStringLiteral("Normal"));
    m_niveauJeu[2]->setText(QStringLiteral("Expert"));
    m_langage[0]->setText(QStringLiteral("Français"));
    m_langage[1]->setText(QStringLiteral("English"));
    m_cmdCancel->setText(french ? QStringLiteral("Annuler") : QStringLiteral("Undo"));
    m_label9->setText(french ? credits::optionsNoticeFrench() : credits::optionsNoticeEnglish());
    m_label1->setText(french
        ? QStringLiteral("Déplacez le curseur sur un élément et vous lirez ici un aide rapide ...")
        : QStringLiteral("Move your cursor over an object and you'll read here a rapid help ..."));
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
    m_settings.readOptions(m_live);
}

void FrmOptions::Appart_Click(int index)
{
    const BoardStyle style = index == 1 ? BoardStyle::B : BoardStyle::A;
    m_styleFenetre->setPixmap(art::stylePreview(style, kPreviewSize));
}

void FrmOptions::cmdOK_Click()
{
    hide();
    // The shell applies the chosen language and refreshes the menu pictures before the options
    // are saved.
    emit accepted();
    m_settings.writeOptions(m_live);
}

void FrmOptions::CmdCancel_Click()
{
    hide();
}

void FrmOptions::reject()
{
    CmdCancel_Click();
}

void FrmOptions::showLive()
{
    m_appart[static_cast<int>(m_live.style())]->setChecked(true);
    m_timerReponse[static_cast<int>(m_live.timing())]->setChecked(true);
    m_niveauJeu[static_cast<int>(m_live.level())]->setChecked(true);
    m_langage[static_cast<int>(m_live.language())]->setChecked(true);
}

QString FrmOptions::hoverText(Hover element, int index, bool french)
{
    switch (element) {
    case Hover::Background:
        return french
            ? QStringLiteral("Déplacez le curseur sur un élément et vous lirez ici un aide rapide ...")
            : QStringLiteral("Move your cursor over an element to view a quick help here ...");
    case Hover::Frame1:
        return french ? QStringLiteral("Ceci est la partie des options d'affichage du jeu de Korvi.")
                      : QStringLiteral("This is the part of the screen options for the Korvi game.");
    case Hover::Style_Fenetre:
        return french
            ? QStringLiteral("Ceci est un aperçu du style des fenêtres du Korvi\n\n"
                             "Le Carré bleu est le plateau principal du Jeu\n"
                             "Le Carré Rose est la fenêtre des couleurs\n"
                             "Le Carré Jaune est la pioche")
            : QStringLiteral("This is a preview of the windows of the Korvi Game\n\n"
                             "The Blue square is the main window of the Game\n"
                             "Thie pink square represents the window with the differents colors\n"
                             "The yellow square is the ##### (#PIOCHE#)");
    case Hover::Timer_Reponse:
        return french
            ? QStringLiteral("La partie suivante sera chronomètrée, c'est à dire qu'un temps "
                             "s'écoulera et que vous pourrez tenter de battre un records dans le "
                             "HighScore, les meilleurs temps réalisés. Vous devez choisir OUI ou NON")
            : QStringLiteral("The following game will be timed, which means you can try to reach "
                             "the HighScore. You must choose YES or NO");
    case Hover::Niveau_Jeu:
        return (french ? QStringLiteral("Vous pouvez ici choisir le niveau de jeu.\n\n")
                       : QStringLiteral("You can choose here the level of game.\n\n"))
               + levelText(index, french);
    case Hover::Frame4:
        return french ? QStringLiteral("Choisissez le Langage du Korvi")
                      : QStringLiteral("Choose the language of the Korvi");
    case Hover::Label1:
        return french
            ? QStringLiteral("Ceci est un aide rapide. Vous pouvez positionner le curseur de la "
                             "souris au dessus d'un objet pour lire ici un aide instantané.")
            : QStringLiteral("This is a quick help. Move your cursor over an element to view a "
                             "quick help here.");
    case Hover::CmdOK:
        return french ? QStringLiteral("Cliquez ici pour enregistrer les changement et quitter "
                                       "cette fenêtre d'options.")
                      : QStringLiteral("Click here to save the changes and hide this window.");
    case Hover::CmdCancel:
        return french ? QStringLiteral("Cliquez ici pour annuler les changement et quitter cette "
                                       "fenêtre d'options.")
                      : QStringLiteral("Click here to undo any changes and hide this window.");
    }
    return {};
}

void FrmOptions::hover(Hover element, int index)
{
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Only an activation among Korvi's own windows re-reads the saved options.
        if (!m_backFromElsewhere)
            Form_Activate();
        m_backFromElsewhere = false;
    }
}

bool FrmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto target = m_hoverTargets.constFind(watched);
        if (target != m_hoverTargets.constEnd())
            hover(target->element, target->index);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvi
