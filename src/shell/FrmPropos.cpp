/*
 * Builds the About dialog at a fixed size. It has a background picture made at that size and
 * painted by paintEvent, bold plain-text labels for the credit, notice, invitation, signature and
 * four contact lines, an OK button and a version line. setLanguage rewrites only the caption and
 * the three upper labels, so the signature, contacts, OK and version stay in French. The two open
 * functions differ in placement and in staying on top. OK and reject only hide the dialog, so the
 * same window is shown again each time.
 */
#include "shell/FrmPropos.h"

#include "board/Artwork.h"
#include "platform/Twips.h"
#include "rules/Texts.h"
#include "shell/Version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace korvi {

FrmPropos::FrmPropos(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(6015, 4590));
    // Made after setFixedSize, so the picture is built at the window's final size.
    m_background = art::background(art::Background::About, size());

    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSizeF(12);
    labelFont.setBold(true);
    auto label = [this, &labelFont](int left, int top, int width, int height) {
        auto* l = new QLabel(this);
        // Plain text, so no character in the table's texts is read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setFont(labelFont);
        l->setGeometry(twipsRect(left, top, width, height));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    m_label1 = label(240, 180, 5475, 375);
    m_label4[1] = label(240, 690, 5595, 795);
    m_label4[0] = label(240, 1650, 5535, 1035);
    m_label4[1]->setWordWrap(true);
    m_label4[0]->setWordWrap(true);
    m_label5 = label(750, 2640, 2085, 315);
    m_label5->setText(uiText(TextId::AboutSignature, Language::French));
    const int contactTops[] = {2940, 3240, 3540, 3870};
    const int contactWidths[] = {3015, 2775, 1665, 3105};
    for (int i = 0; i < 4; ++i) {
        m_contact[i] = label(750, contactTops[i], contactWidths[i], 315);
        // Contact label i takes AboutContact1 + i, so that id and the three after it must stay
        // consecutive and in order.
        m_contact[i]->setText(uiText(TextId(int(TextId::AboutContact1) + i), Language::French));
        m_contact[i]->setToolTip(uiText(TextId::AboutContactTip, Language::French));
    }

    m_cmdOK = new QPushButton(uiText(TextId::Ok, Language::French), this);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSizeF(9.75);
    m_cmdOK->setFont(buttonFont);
    m_cmdOK->setGeometry(twipsRect(4200, 3720, 1275, 375));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmPropos::cmdOK_Click);

    // The version, under OK where nothing else stands; the same text in both languages.
    m_version = new QLabel(uiText(TextId::AboutVersion, Language::French).arg(QStringLiteral(KORVI_VERSION)), this);
    m_version->setFont(buttonFont);
    m_version->setGeometry(twipsRect(4200, 4140, 1275, 300));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignTop);

    setLanguage(Language::French);
    centre();
}

void FrmPropos::setLanguage(Language language)
{
    setWindowTitle(uiText(TextId::AboutTitle, language));
    m_label1->setText(uiText(TextId::AboutCredit, language));
    m_label4[1]->setText(uiText(TextId::AboutNotice, language));
    m_label4[0]->setText(uiText(TextId::AboutReport, language));
}

void FrmPropos::openOrdinary()
{
    setTopMost(false);
    show();
    raise();
    activateWindow();
}

void FrmPropos::openTopMost()
{
    centre();
    // The flags are set before show, because changing them hides a shown window; show then brings
    // it back.
    setTopMost(true);
    show();
    raise();
    activateWindow();
}

void FrmPropos::cmdOK_Click()
{
    hide();
}

void FrmPropos::reject()
{
    cmdOK_Click();
}

void FrmPropos::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is drawn stretched over the whole client rectangle.
    painter.drawPixmap(rect(), m_background);
}

void FrmPropos::centre()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void FrmPropos::setTopMost(bool topMost)
{
    // Changing the flags of a shown window hides it; only touch them when they change.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != topMost)
        setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
}

} // namespace korvi
