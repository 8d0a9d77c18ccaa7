/*
 * A frameless, always-on-top farewell window. The constructor builds the two labels and a 5000 ms
 * timer; open loads the window once, centring it, writing the notice and starting the timer.
 * Timer1_Timer ignores the first timeout and, on the second, stops the timer and calls
 * m_endProgram, so the end comes about ten seconds after the first open.
 */
#include "shell/Chiant.h"

#include "board/Artwork.h"
#include "board/Palette.h"
#include "platform/Twips.h"
#include "rules/Texts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace korvi {

Chiant::Chiant(std::function<void()> endProgram, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      m_endProgram(std::move(endProgram))
{
    // An empty function falls back to leaving the event loop with code 0.
    if (!m_endProgram)
        m_endProgram = [] { QCoreApplication::exit(0); };
    setFixedSize(twipsSize(5940, 2010));

    // Both texts are taken in French, whatever language the rest of the program uses.
    m_label1 = new QLabel(uiText(TextId::FarewellCredit, Language::French), this);
    m_label1->setTextFormat(Qt::PlainText);
    QFont creditFont(QStringLiteral("Arial"));
    creditFont.setPointSizeF(15.75);
    creditFont.setBold(true);
    m_label1->setFont(creditFont);
    m_label1->setAlignment(Qt::AlignCenter);
    QPalette creditPalette = m_label1->palette();
    creditPalette.setColor(QPalette::WindowText, kFarewellCredit);
    m_label1->setPalette(creditPalette);
    m_label1->setGeometry(twipsRect(180, 60, 5475, 375));

    m_label2 = new QLabel(this);
    m_label2->setTextFormat(Qt::PlainText);
    QFont noticeFont(QStringLiteral("Arial"));
    noticeFont.setPointSizeF(9);
    m_label2->setFont(noticeFont);
    m_label2->setWordWrap(true);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2->setGeometry(twipsRect(120, 510, 5715, 1335));

    m_timer = new QTimer(this);
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &Chiant::Timer1_Timer);
}

void Chiant::open()
{
    if (!m_loaded)
        Form_Load();
    show();
    raise();
}

void Chiant::Form_Load()
{
    m_loaded = true;
    // Without a primary screen the window keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_label2->setText(uiText(TextId::FarewellNotice, Language::French));
    // The timer starts only here, so the ten seconds count from the first open, not from
    // construction.
    m_timer->start();
}

void Chiant::Timer1_Timer()
{
    // The first timeout only sets the flag; the program ends on the second.
    if (!m_ticked) {
        m_ticked = true;
        return;
    }
    // Stopped first, so the timer cannot fire again if m_endProgram returns without leaving the
    // loop.
    m_timer->stop();
    m_endProgram();
}

void Chiant::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Filled first so that any transparent part of the picture shows the farewell colour.
    painter.fillRect(rect(), kFarewellBackground);
    const QPixmap picture = art::background(art::Background::Farewell, size());
    painter.drawPixmap(rect(), picture);
}

} // namespace korvi
