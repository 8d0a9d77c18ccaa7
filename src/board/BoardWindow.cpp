#include "board/BoardWindow.h"

#include "board/Artwork.h"
#include "board/BoardAccessibility.h"
#include "board/BoardKeyboard.h"
#include "board/BoardLabel.h"
#include "board/ColourWindow.h"
#include "board/PegDragDrop.h"
#include "board/PictureBox.h"
#include "board/PoolWindow.h"
#include "platform/Twips.h"
#include "platform/gui/Sound.h"
#include "scores/GameClock.h"
#include "rules/Texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace korvi {

BoardWindow::BoardWindow(BoardKind kind, LiveSettings& settings, RandomSource& random, QWidget* parent)
    // Fixed border, no maximise button and no close command: the game menu's Quit is the way out.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint),
      m_layout(boardLayout(kind)), m_settings(settings), m_model(kind, settings, random, *this)
{
    setObjectName(kind == BoardKind::Normal ? QStringLiteral("FrmNormal") : QStringLiteral("FrmLow"));
    setFixedSize(twipsSize(m_layout.clientTwips.width(), m_layout.clientTwips.height()));
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColour(kBoardBackground));
    setPalette(pal);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &BoardWindow::Timer1_Timer);

    if (kind == BoardKind::Compact) m_poolWindow = new PoolWindow(*this);
    m_drops = new PegDragDrop(m_model, *this);
    m_drops->watch(this);
    if (m_poolWindow) {
        m_drops->watch(m_poolWindow);
        connect(m_poolWindow, &PoolWindow::closeRequested, this, &BoardWindow::closeRequested);
    }

    installAccessibility();
    // A plain widget window reads as a bare filler; the board is a window with a title.
    setAccessibleRole(this, QAccessible::Window);
    buildControls();
    buildMenus();
    m_keyboard = new BoardKeyboard(*this);
    connect(m_keyboard, &BoardKeyboard::cursorChanged, this, &BoardWindow::showCursor);
    connect(&m_model, &BoardModel::changed, this, &BoardWindow::refresh);
    nameFixedControls();
    refresh();
}

BoardWindow::~BoardWindow() = default;

// --- loading -----------------------------------------------------------------------------------

void BoardWindow::Form_Load()
{
    LoadMe();
    placeWindows();
    m_model.new_game();
    m_model.new_game();
    m_model.Melanger();
    if (m_layout.shuffleOnBoard) m_shuffle->showNormal();
    m_validate->showNormal();
    restoreMenuButtons();
}

void BoardWindow::LoadMe()
{
    if (m_languageHook)
        m_languageHook();
    else
        fillStoreFromArtwork();
    restoreMenuButtons();
}

void BoardWindow::fillPictureSlots(Language lang)
{
    // The language tables fill the pictures in the language they apply: the names a screen
    // reader reads follow it.
    m_language = lang;
    nameFixedControls();
    nameControls();
    for (int k = 0; k < 3; ++k) {
        m_image1[static_cast<std::size_t>(2 * k)] = art::menuBarButton(k, true, lang);
        m_image1[static_cast<std::size_t>(2 * k + 1)] = art::menuBarButton(k, false, lang);
    }
    const auto fill = [&](art::ButtonRole role, ButtonSlots where, QSize size) {
        m_image1.at(static_cast<std::size_t>(where.normal)) =
            art::buttonPicture(role, art::ButtonLook::Normal, lang, size);
        m_image1.at(static_cast<std::size_t>(where.hover)) =
            art::buttonPicture(role, art::ButtonLook::Hover, lang, size);
        m_image1.at(static_cast<std::size_t>(where.pressed)) =
            art::buttonPicture(role, art::ButtonLook::Pressed, lang, size);
    };
    fill(art::ButtonRole::Validate, m_layout.validateSlots, m_layout.validate.toPixels().size());
    fill(art::ButtonRole::Shuffle, m_layout.shuffleSlots, m_layout.shuffle.toPixels().size());
}

void BoardWindow::fillStoreFromArtwork()
{
    const Language lang = m_settings.language();
    fillPictureSlots(lang);

    setCaption(uiText(TextId::BoardCaption, lang));
    setCoverText(uiText(TextId::CoverText, lang));
    setLineTitleText(uiText(TextId::LineTitle, lang));
    if (m_poolWindow) {
        m_poolWindow->setWindowTitle(uiText(TextId::PoolTitle, lang));
        m_shuffle->setPicture(m_image1.at(static_cast<std::size_t>(m_layout.shuffleSlots.normal)));
    }
    m_model.setLineLabel(LineLabel::lost(lang));
}

QSize BoardWindow::screenSize() const
{
    if (m_screenSize) return *m_screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry().size();
    return QSize(1280, 1024);
}

void BoardWindow::placeWindows()
{
    const QSize screen = screenSize();
    if (!m_poolWindow) {
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
        return;
    }
    // Twips, real arithmetic: the pool window at the right edge of the screen, the board left of
    // it, the pool window centred on the board's height. A narrow screen pushes the board off
    // the left edge; it stays there.
    const double screenWidth = pixelsToTwips(screen.width());
    const double poolWidth = m_layout.poolClientTwips.width();
    const double poolHeight = m_layout.poolClientTwips.height();
    const double boardWidth = m_layout.clientTwips.width();
    const double boardHeight = m_layout.clientTwips.height();
    const double boardTop = 20;
    const double poolLeft = screenWidth - poolWidth - 100;
    const double boardLeft = poolLeft - boardWidth - 100;
    const double poolTop = boardHeight * 0.5 + boardTop - poolHeight * 0.5;
    move(twipsPoint(boardLeft, boardTop));
    m_poolWindow->move(twipsPoint(poolLeft, poolTop));
}

// --- texts and menu-bar buttons ------------------------------------------------------------------

void BoardWindow::setCoverText(const QString& text)
{
    m_cover->setText(text);
}

void BoardWindow::setLineTitleText(const QString& text)
{
    m_lineTitle->setText(text);
    // Right-aligned against the line label: a longer text grows to the left.
    const QRect box = m_layout.lineTitle.toPixels();
    const int width = std::max(box.width(), m_lineTitle->sizeHint().width());
    m_lineTitle->setGeometry(box.right() + 1 - width, box.top(), width, box.height());
}

QString BoardWindow::coverText() const
{
    return m_cover->text();
}

QString BoardWindow::lineTitleText() const
{
    return m_lineTitle->text();
}

QString BoardWindow::lineLabelText() const
{
    return m_lineLabel->text();
}

void BoardWindow::setMenuButtonDown(int k, bool down)
{
    menuButton(k)->setPicture(m_image1.at(static_cast<std::size_t>(2 * k + (down ? 0 : 1))));
}

void BoardWindow::restoreMenuButtons()
{
    for (int k = 0; k < 3; ++k)
        setMenuButtonDown(k, false);
}

// --- commands ------------------------------------------------------------------------------------

void BoardWindow::finishPendingEndOfGame()
{
    // The end tick of the previous game may still be due: run it now, so its win reaches the
    // record check and its time does not carry over.
    const ClockTick tick = finishPendingEnd(m_model);
    showClockDigits();
    syncTimer();
    if (tick.kind == ClockTick::Kind::Won) emit timedGameWon(m_wonLines, tick.wonSeconds);
}

void BoardWindow::New_partie_Click()
{
    finishPendingEndOfGame();
    m_model.New_partie_Click();
}

void BoardWindow::cmdOK_Click()
{
    m_model.cmdOK_Click();
}

void BoardWindow::Melanger()
{
    m_model.Melanger();
}

void BoardWindow::menu_stop_Click()
{
    m_model.menu_stop_Click();
}

void BoardWindow::menu_cheat_Click()
{
    m_model.menu_cheat_Click();
}

void BoardWindow::setColourWindow(ColourWindow* window)
{
    m_colourWindow = window;
    if (!window) return;
    connect(window, &ColourWindow::keyboardClosed, this, [this] {
        activateWindow();
        setFocus();
        showCursor();
    });
}

void BoardWindow::menu_showcolor_Click()
{
    if (m_colourWindow) m_colourWindow->menu_showcolor_Click(this);
}

// --- clock ---------------------------------------------------------------------------------------

void BoardWindow::Timer1_Timer()
{
    const ClockTick tick = korvi::Timer1_Timer(m_model);
    if (showsSavedCount()) showCount(m_model.clock());
    showClockDigits();
    syncTimer();
    if (tick.kind == ClockTick::Kind::Won) emit timedGameWon(m_wonLines, tick.wonSeconds);
}

void BoardWindow::resumeGame(const GameSnapshot& game)
{
    m_resumedGame = game.record.started;
    m_model.restore(game);
    if (showsSavedCount()) {
        showCount(m_model.clock());
        showClockDigits();
    }
}

bool BoardWindow::showsSavedCount() const
{
    const ClockState& clock = m_model.clock();
    return m_resumedGame && m_model.record().started == *m_resumedGame && m_model.lineLabel().isRunning() &&
           clock.timerEnabled && !clock.started && clock.count > 0;
}

void BoardWindow::showClockDigits()
{
    for (std::size_t k = 0; k < m_clockDigits.size(); ++k)
        m_clockDigits[k]->setPicture(art::clockDigit(m_model.clock().digits[k]));
    nameClock();
}

void BoardWindow::syncTimer()
{
    // Started only when it was off, so that a change elsewhere never shifts the ticks.
    if (!m_model.clock().timerEnabled)
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();
}

// --- effects of the game -------------------------------------------------------------------------

void BoardWindow::showWinMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, uiText(TextId::WinBoxTitle, Language::French), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("winMessage"));
    box.exec();
}

void BoardWindow::playSound(const QString& fileName)
{
    korvi::playSound(fileName);
}

void BoardWindow::setGameMenuRunning(bool running)
{
    m_gameMenuRunning = running;
    emit gameMenuRunningChanged(running);
}

void BoardWindow::setWonLines(const QString& lines)
{
    m_wonLines = lines;
}

// --- window ----------------------------------------------------------------------------------------

void BoardWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto which =
        kind() == BoardKind::Normal ? art::Background::NormalBoard : art::Background::CompactBoard;
    p.fillRect(rect(), bgrColour(kBoardBackground));
    p.drawPixmap(0, 0, art::background(which, size()));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHiddenRowFrame, 2));
    p.drawRect(m_layout.hiddenFrame.toPixels());
    const QRect frame = m_layout.boardFrame.toPixels();
    p.setPen(QPen(kLinesFrame, 2));
    p.drawRect(frame);
    const int x = twipsToPixels(m_layout.separatorX);
    p.drawLine(x, frame.top(), x, frame.top() + frame.height());
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    // The close command is gone; a close that still arrives (task bar, window manager) asks for
    // the quit sequence, which the shell owns. Nothing else happens, listener or not: the board
    // never ends the program behind the shell's back.
    event->ignore();
    emit closeRequested();
}

} // namespace korvi
