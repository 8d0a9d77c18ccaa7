#pragma once

#include "rules/LiveSettings.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;
class QPushButton;

namespace korvi {

// The About window: credits, a notice, an invitation to report problems and where to do so.
// It is created once, hidden by OK, and shown again by the help menu.
class FrmPropos : public QDialog
{
    Q_OBJECT
public:
    explicit FrmPropos(QWidget* parent = nullptr);

    // The language table's part: caption, credit line, notice and invitation.
    void setLanguage(Language language);

    // From the normal board: an ordinary window, where it was placed when it was created.
    void openOrdinary();
    // From the compact board: centred again and kept above every other window.
    void openTopMost();

    void cmdOK_Click();

    QLabel* Label1() const { return m_label1; }
    QLabel* Label4(int index) const { return m_label4.at(index); }
    QLabel* Label5() const { return m_label5; }
    QLabel* contactLine(int line) const { return m_contact.at(line); } // Label6..Label9
    QPushButton* cmdOK() const { return m_cmdOK; }
    QLabel* versionLabel() const { return m_version; }

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void centre();
    void setTopMost(bool topMost);

    QPixmap m_background;
    QLabel* m_label1 = nullptr;
    std::array<QLabel*, 2> m_label4{};
    QLabel* m_label5 = nullptr;
    std::array<QLabel*, 4> m_contact{};
    QPushButton* m_cmdOK = nullptr;
    QLabel* m_version = nullptr;
};

} // namespace korvi
