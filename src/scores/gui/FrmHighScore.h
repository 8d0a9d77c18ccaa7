#pragma once

#include "rules/LiveSettings.h"
#include "scores/SettingsFile.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace korvi {

// The high-score window: the record's time, lines and holder. Opened from the menu (VoyonsVoir
// fills it from the settings file) or by the name entry after a new record (which fills it
// itself). It also carries the values of the last won game for the record check.
class FrmHighScore : public QWidget
{
    Q_OBJECT
public:
    // The erase confirmation: gets the question, answers true for Yes.
    using Asking = std::function<bool(const QString& question)>;

    explicit FrmHighScore(const SettingsFile& settings = SettingsFile(), QWidget* parent = nullptr);

    const SettingsFile& settingsFile() const { return m_settings; }
    void setSettingsFile(const SettingsFile& settings) { m_settings = settings; }

    // The language table's captions; also records the applied language, which the erase
    // question is asked in.
    void setLanguage(Language language);
    Language language() const { return m_language; }

    // Fills the window from the settings file, or with no file writes and shows the reset
    // record with its name in the selected language; then shows the window.
    void VoyonsVoir(const SettingsFile& settings, Language selected);
    void VoyonsVoir(Language selected) { VoyonsVoir(m_settings, selected); }

    // Shows the window, in front of the others when it is already open.
    void bringUp();

    // Shows a record (deciphered) without touching the file.
    void showRecord(const Record& record);
    Record shownRecord() const;

    // Carriers of the last won game, never shown: its lines and its seconds, as decimal text.
    QString Label3() const { return m_label3; }
    void setLabel3(const QString& lines) { m_label3 = lines; }
    QString Label7() const { return m_label7; }
    void setLabel7(const QString& seconds) { m_label7 = seconds; }

    void Command1_Click(); // OK: hides the window
    void Command2_Click(); // erase the record after a confirmation

    // Replaces the Yes/No box (tests answer it themselves).
    void setAsking(Asking asking) { m_asking = std::move(asking); }
    static bool askWithMessageBox(QWidget* parent, const QString& question);

    // The window's controls, for the board and for tests.
    QLabel* Label(int index) const { return m_label.at(index); } // captions 0..5
    QLabel* Label1() const { return m_time; }
    QLabel* NBLigne() const { return m_lines; }
    QLabel* Qui() const { return m_name; }
    QPushButton* Command1() const { return m_ok; }
    QPushButton* Command2() const { return m_erase; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsFile m_settings;
    Language m_language = Language::French;
    Asking m_asking;
    QString m_label3;
    QString m_label7;

    std::array<QLabel*, 6> m_label{};
    QLabel* m_time = nullptr;
    QLabel* m_lines = nullptr;
    QLabel* m_name = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_erase = nullptr;
};

} // namespace korvi
