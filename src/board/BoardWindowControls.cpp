// The board window's controls: where they are built from the layout, and how they show the game.
#include "board/Artwork.h"
#include "board/BoardAccessibility.h"
#include "board/BoardFonts.h"
#include "board/BoardKeyboard.h"
#include "board/BoardLabel.h"
#include "board/BoardWindow.h"
#include "board/PegDragDrop.h"
#include "board/PegWidget.h"
#include "board/PictureBox.h"
#include "board/PoolWindow.h"
#include "platform/Twips.h"
#include "rules/Texts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace korvi {

namespace {

// Builds object names as name(index); for example, indexed("Pions", 3) gives "Pions(3)". The name
// goes through fromUtf8, so accented names keep their letters.
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

// Changes only the WindowText role of a copy of the widget's palette, leaving its other roles as
// they were.
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

} // namespace

// Creation order sets the stacking, since later siblings paint above earlier ones: the band, then
// the line widgets, holes and key holes, hidden pegs, buttons and labels. The shuffle button and
// the pool go to the pool window unless shuffleOnBoard is set. Markers and the cheat button exist
// only on a board that is not normal.
void BoardWindow::buildControls()
{
    const QColor background = bgrColour(kBoardBackground);
    const bool normal = kind() == BoardKind::Normal;

    // The band first: the current line's holes lie on top of it.
    m_band = new PictureBox(this);
    m_band->setObjectName(QStringLiteral("Tour"));
    m_band->setFill(bgrColour(kBandColour));
    m_band->setReportsHover(true);
    setAccessibleRole(m_band, QAccessible::Graphic);
    buildLines();
    // Hovering the band restores validate's normal picture, and shuffle's only when the shuffle
    // button sits on the board.
    connect(m_band, &PictureBox::hovered, this, [this] { resetButtons(true, m_layout.shuffleOnBoard); });

    for (int i = 0; i < kHoles; ++i) {
        // Each hole carries PegRef::hole(i), so its drags, hovers and right-clicks report which
        // hole they came from.
        auto* hole = new PegWidget(PegRef::hole(i), background, this);
        hole->setObjectName(indexed("Pions", i));
        hole->setGeometry(m_layout.hole(i).toPixels());
        setAccessibleRole(hole, QAccessible::Cell);
        connectPeg(hole);
        m_holes.push_back(hole);

        auto* key = new PictureBox(this);
        key->setObjectName(indexed("Correction", i));
        key->setGeometry(m_layout.keyHole(i).toPixels());
        setAccessibleRole(key, QAccessible::Graphic);
        m_keyHoles[static_cast<std::size_t>(i)] = key;
    }

    for (int c = 0; c < kColumns; ++c) {
        auto* peg = new PictureBox(this);
        peg->setObjectName(indexed("Pion_caché", c));
        peg->setFill(background);
        peg->setGeometry(m_layout.hiddenPeg(c).toPixels());
        setAccessibleRole(peg, QAccessible::Graphic);
        peg->hide();
        m_hidden[static_cast<std::size_t>(c)] = peg;
    }

    // Menu button k emits menuButtonClicked(k); the clock digit built in the same pass is stored
    // at k.
    for (int k = 0; k < 3; ++k) {
        auto* button = new PictureBox(this);
        button->setObjectName(indexed("MnuBtn", k));
        button->setGeometry(m_layout.menuButton(k).toPixels());
        setAccessibleRole(button, QAccessible::ButtonMenu);
        setAccessiblePress(button, "clicked");
        connect(button, &PictureBox::clicked, this, [this, k] { emit menuButtonClicked(k); });
        m_menuButtons[static_cast<std::size_t>(k)] = button;

        auto* digit = new PictureBox(this);
        digit->setObjectName(indexed("Tempis", k));
        digit->setGeometry(m_layout.clockDigit(k).toPixels());
        setAccessibleRole(digit, QAccessible::StaticText);
        m_clockDigits[static_cast<std::size_t>(k)] = digit;
    }

    // The labels are built after the pegs and buttons, so they lie above them.
    buildLabels();

    m_validate = new PictureButton(m_image1, m_layout.validateSlots, this);
    m_validate->setObjectName(QStringLiteral("btnOK"));
    m_validate->setGeometry(m_layout.validate.toPixels());
    setAccessibleRole(m_validate, QAccessible::Button);
    setAccessiblePress(m_validate, "activated");
    connect(m_validate, &PictureButton::activated, this, &BoardWindow::cmdOK_Click);

    // Everything of the pool (the shuffle button and its pegs) is parented to poolOwner, so both
    // land in the same window.
    QWidget* poolOwner = m_layout.shuffleOnBoard ? static_cast<QWidget*>(this) : m_poolWindow;
    m_shuffle = new PictureButton(m_image1, m_layout.shuffleSlots, poolOwner);
    m_shuffle->setObjectName(QStringLiteral("btnMELANGER"));
    m_shuffle->setGeometry(m_layout.shuffle.toPixels());
    setAccessibleRole(m_shuffle, QAccessible::Button);
    setAccessiblePress(m_shuffle, "activated");
    connect(m_shuffle, &PictureButton::activated, this, &BoardWindow::Melanger);
    if (normal) {
        // On the normal board the two image buttons undo each other's hover look.
        connect(m_validate, &PictureButton::hovered, m_shuffle, &PictureButton::showNormal);
        connect(m_shuffle, &PictureButton::hovered, m_validate, &PictureButton::showNormal);
    }

    // The pool cells come from the layout; buildPool makes one peg per cell.
    buildPool(poolOwner, m_layout.poolPegs());

    if (!normal) {
        m_whichLineGroup = new QButtonGroup(this);
        for (int line = 1; line <= kLines; ++line) {
            auto* marker = new QRadioButton(this);
            marker->setObjectName(indexed("WhichLine", line - 1));
            marker->setGeometry(m_layout.whichLine(line).toPixels());
            marker->setFocusPolicy(Qt::NoFocus);
            // A button fills its box from a palette role of its own; the board's colour is given
            // to the markers as their background.
            QPalette markerPalette = marker->palette();
            markerPalette.setColor(QPalette::Window, background);
            marker->setPalette(markerPalette);
            marker->setBackgroundRole(QPalette::Window);
            marker->setAutoFillBackground(true);
            // Mouse tracking sends moves to the event filter without a button held, and
            // WA_NoMousePropagation keeps a marker's mouse events from reaching the board's own
            // handlers.
            marker->setMouseTracking(true);
            marker->setAttribute(Qt::WA_NoMousePropagation);
            marker->installEventFilter(this);
            // The button id is line - 1, the same index setLineMarker receives and refresh checks
            // back.
            m_whichLineGroup->addButton(marker, line - 1);
            m_whichLine.push_back(marker);
        }
        connect(m_whichLineGroup, &QButtonGroup::idClicked, this,
                [this](int id) { m_model.setLineMarker(id); });

        // "Tricher" lies below the visible area: only the keyboard reaches it.
        m_cheat = new QPushButton(uiText(TextId::CheatButton, Language::French), this);
        m_cheat->setObjectName(QStringLiteral("menu_cheat"));
        // The position is given in twips and converted to pixels.
        m_cheat->setGeometry(twipsRect(kCheatLeftTwips, kCheatTopTwips, kCheatWidthTwips, kCheatHeightTwips));
        connect(m_cheat, &QPushButton::clicked, this, &BoardWindow::menu_cheat_Click);
        // A focused command button takes Enter as well as Space; outside a dialog Qt gives
        // Enter only to an auto-default button.
        m_cheat->setAutoDefault(true);
        // Focused, it keeps Return and Space for itself instead of the board's keys.
        m_cheat->installEventFilter(this);
    }
    // The board itself holds the focus when it comes up, so that a stray Space does not press
    // the hidden button (Tab moves the focus onto it first) and the board's keys work at once;
    // Tab comes back to it.
    setFocusPolicy(Qt::StrongFocus);
    // StrongFocus lets both Tab and a click give the board the focus.
    setFocus();
}

void BoardWindow::buildLabels()
{
    // The title text is always French; only its tooltip, set in nameFixedControls, follows the
    // language.
    m_title = new BoardLabel(uiText(TextId::BoardTitle, Language::French), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setGeometry(m_layout.title.toPixels());
    m_title->setFont(labelFont(m_layout.titleFont));
    m_title->setAlignment(Qt::AlignCenter);
    setTextColour(m_title, titleColour());
    m_title->setReportsHover(true);
    connect(m_title, &BoardLabel::hovered, this, &BoardWindow::dropDownResetRequested);

    m_cover = new BoardLabel(QString(), this);
    m_cover->setObjectName(QStringLiteral("CACHER"));
    m_cover->setGeometry(m_layout.cover.toPixels());
    m_cover->setFont(labelFont(coverFont()));
    m_cover->setAlignment(Qt::AlignCenter);
    m_cover->setReportsHover(true);
    m_cover->hide();
    connect(m_cover, &BoardLabel::hovered, this, &BoardWindow::dropDownResetRequested);

    m_lineTitle = new BoardLabel(QString(), this);
    m_lineTitle->setObjectName(QStringLiteral("Label2"));
    m_lineTitle->setGeometry(m_layout.lineTitle.toPixels());
    m_lineTitle->setFont(labelFont({QStringLiteral("MS Sans Serif"), 8.25, true, false}));
    m_lineTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(m_lineTitle, lineTitleColour());
    // Visibility is fixed from the layout once, at build time.
    m_lineTitle->setVisible(m_layout.lineLabelsVisible);

    m_lineLabel = new BoardLabel(QString(), this);
    m_lineLabel->setObjectName(QStringLiteral("QuelleLigne"));
    m_lineLabel->setGeometry(m_layout.lineLabel.toPixels());
    m_lineLabel->setFont(labelFont(lineLabelFont()));
    m_lineLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(m_lineLabel, lineLabelColour());
    m_lineLabel->setVisible(m_layout.lineLabelsVisible);
    m_lineLabel->setReportsHover(true);
    connect(m_lineLabel, &BoardLabel::hovered, this, [this] { resetButtons(true, m_layout.shuffleOnBoard); });

    const QFont numberFont = labelFont(lineNumberFont());
    // The number and letter labels are not stored; as children of the board, Qt deletes them with
    // it.
    for (int line = 1; line <= kLines; ++line) {
        auto* label = new BoardLabel(QString::number(line), this);
        label->setObjectName(indexed("Label", line - 1));
        label->setGeometry(m_layout.lineNumber(line).toPixels());
        label->setFont(numberFont);
        setTextColour(label, lineNumberColour(line));
    }
    const QFont letterFont = labelFont(columnLetterFont());
    for (int column = 0; column < kColumns; ++column) {
        // The letters count from A, as columnLetter does, and their object names are numbered from
        // 12 up.
        auto* label = new BoardLabel(QString(QChar(u'A' + column)), this);
        label->setObjectName(indexed("Label", 12 + column));
        label->setGeometry(m_layout.columnLetter(column).toPixels());
        label->setFont(letterFont);
        setTextColour(label, columnLetterColour(column));
    }
}

// Peg i gets PegRef::pool(i), so its index matches both cells[i] and m_poolPegs[i].
void BoardWindow::buildPool(QWidget* owner, const std::vector<TwipsRect>& cells)
{
    const QColor background = bgrColour(kBoardBackground);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        auto* peg = new PegWidget(PegRef::pool(index), background, owner);
        peg->setObjectName(indexed("Pioche", index));
        peg->setGeometry(cells[i].toPixels());
        setAccessibleRole(peg, QAccessible::Graphic);
        connectPeg(peg);
        m_poolPegs.push_back(peg);
    }
}

// popupMenu picks between these two menus by the model's state. m_menuRien holds one disabled
// entry, and m_menuShortcut holds the same-colour command.
void BoardWindow::buildMenus()
{
    // Both menus are in French whatever the language.
    m_menuRien = new QMenu(this);
    m_menuRien->setObjectName(QStringLiteral("menu_rien"));
    m_menuRien->addAction(uiText(TextId::PopupImpossible, Language::French))->setEnabled(false);

    m_menuShortcut = new QMenu(this);
    m_menuShortcut->setObjectName(QStringLiteral("menu_shortcut"));
    QAction* same =
        m_menuShortcut->addAction(uiText(TextId::PopupSameColour, Language::French));
    same->setObjectName(QStringLiteral("menu_samecolor"));
    connect(same, &QAction::triggered, this, [this] { m_model.menu_samecolor(); });
}

// Every peg's drag goes through m_drops and its hover resets the buttons. Only holes open the
// right-click menu on release; pool pegs never do.
void BoardWindow::connectPeg(PegWidget* peg)
{
    connect(peg, &PegWidget::dragRequested, m_drops,
            [this, peg](PegRef ref) { m_drops->startDrag(peg, ref); });
    connect(peg, &PegWidget::hovered, this, &BoardWindow::pegHovered);
    if (peg->ref().kind == PegRef::Kind::Hole)
        connect(peg, &PegWidget::rightReleased, this,
                [this](PegRef, QPoint global) { showPopupMenu(global); });
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Accepting ShortcutOverride makes Return, Enter and Space arrive at the focused cheat button
    // as key presses instead of firing window shortcuts. Returning false lets the event go on to
    // the button.
    if (watched == m_cheat && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) event->accept();
        return false;
    }
    // The line markers' mouse-move handler: the validate button's normal picture.
    if (event->type() == QEvent::MouseMove && qobject_cast<QRadioButton*>(watched)) resetButtons(true, false);
    return QWidget::eventFilter(watched, event);
}

// Pushes the model into every widget, then moves the keyboard cursor with the line and renames the
// controls last, so the names describe the state just shown.
void BoardWindow::refresh()
{
    for (int i = 0; i < kHoles; ++i) {
        m_holes[static_cast<std::size_t>(i)]->setColour(m_model.hole(i).colour);
        m_keyHoles[static_cast<std::size_t>(i)]->setPicture(art::keyPegPicture(m_model.keyHole(i)));
    }
    const int pool = std::min(m_model.poolSize(), static_cast<int>(m_poolPegs.size()));
    for (int i = 0; i < pool; ++i)
        m_poolPegs[static_cast<std::size_t>(i)]->setColour(m_model.poolPeg(i).colour);

    for (int c = 0; c < kColumns; ++c) {
        PictureBox* peg = m_hidden[static_cast<std::size_t>(c)];
        const int colour = m_model.hidden(c).colour;
        // A cleared colour gets an empty pixmap, not a picture.
        peg->setPicture(colour == kNoColour ? QPixmap() : art::pegPicture(colour));
        peg->setVisible(m_model.hiddenVisible());
    }
    m_cover->setVisible(m_model.coverVisible());
    m_band->setGeometry(m_layout.band(m_model.bandLine()).toPixels());
    m_lineLabel->setText(m_model.lineLabel().text());
    if (!m_whichLine.empty()) {
        // The marker is clamped into range: -1 selects the first marker, and anything above the
        // last line selects the last one.
        const int marker = std::clamp(m_model.lineMarker(), 0, kLines - 1);
        m_whichLine[static_cast<std::size_t>(marker)]->setChecked(true);
    }
    m_validate->setEnabled(m_model.validateEnabled());
    showClockDigits();
    syncTimer();
    m_keyboard->followLine();
    nameControls();
}

} // namespace korvi
