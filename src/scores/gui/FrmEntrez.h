#pragma once

#include "rules/LiveSettings.h"
#include "scores/SettingsFile.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvi {

class FrmHighScore;

// The name entry after a new record: the player types a name, OK stores the record enciphered
// and shows it in the high-score window.
class FrmEntrez : public QWidget
{
    Q_OBJECT
public:
    // At most this many characters in the name box (the hint asks for 12 letters).
    static constexpr int kMaxName = 20;

    FrmEntrez(FrmHighScore& highScore, const SettingsFile& settings = SettingsFile(),
              QWidget* parent = nullptr);

    void setSettingsFile(const SettingsFile& settings) { m_settings = settings; }
    const SettingsFile& settingsFile() const { return m_settings; }

    // The language table's texts: title, both labels, the box's text and its accessible name.
    void setLanguage(Language language);

    // "Entrez ici votre nom...": what the box shows each time the window becomes active.
    static QString prompt();

    // Every activation puts the prompt back into the name box.
    void Form_Activate();
    // Stores the record unless the box still holds the prompt.
    void Command1_Click();

    // "1" while the next key typed is to replace the box's text.
    QString tag() const { return m_tag; }

    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }
    QLineEdit* Text1() const { return m_text1; }
    QPushButton* Command1() const { return m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Text1_KeyPress(const QString& typed);

    FrmHighScore& m_highScore;
    SettingsFile m_settings;
    QString m_tag = QStringLiteral("1");
    bool m_centred = false;

    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace korvi
