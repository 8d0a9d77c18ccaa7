#pragma once

#include "rules/LiveSettings.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <array>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace korvi {

class SettingsFile;

// The options dialog "Options du Korvi". Its four button groups are the live settings: they
// show the LiveSettings object and change it as soon as the player picks a button, so a choice
// left by Cancel stays live until the dialog is activated again and re-reads the saved values.
class FrmOptions : public QDialog
{
    Q_OBJECT
public:
    // The elements that put a quick help into Label1 when the pointer moves over them.
    enum class Hover { Background, Frame1, Style_Fenetre, Timer_Reponse, Niveau_Jeu, Frame4, Label1, CmdOK, CmdCancel };

    FrmOptions(LiveSettings& live, const SettingsFile& settings, QWidget* parent = nullptr);

    // The hover texts follow the language applied last, not the Langage button: the shell hands
    // in its applied-language marker. Without it, the language of the last setLanguage() is used.
    void setFrenchApplied(std::function<bool()> frenchApplied);

    // The language table's part for this window: group and button captions, Cancel, the notice
    // and the quick help's first text.
    void setLanguage(Language language);

    // The board's options command ends the game first; this only shows the dialog, not modal.
    void open() override;

    // Runs at every activation, each opening included: the saved options replace any choice
    // that was not confirmed.
    void Form_Activate();
    // A style button became selected (by the player or by code): the preview follows it.
    void Appart_Click(int index);
    void cmdOK_Click();
    void CmdCancel_Click();

    // One pointer move over an element (index: the button of Timer_Reponse or Niveau_Jeu).
    void hover(Hover element, int index = 0);
    static QString hoverText(Hover element, int index, bool french);

    QAbstractButton* Appart(int index) const { return m_appart.at(index); }
    QAbstractButton* Timer_Reponse(int index) const { return m_timerReponse.at(index); }
    QAbstractButton* Niveau_Jeu(int index) const { return m_niveauJeu.at(index); }
    QAbstractButton* Langage(int index) const { return m_langage.at(index); }
    QGroupBox* Frame(int number) const { return m_frames.at(number - 1); } // Frame1..Frame4
    QLabel* Style_Fenetre() const { return m_styleFenetre; }
    QLabel* Label1() const { return m_label1; }
    QLabel* Label9() const { return m_label9; }
    QPushButton* CmdOK() const { return m_cmdOK; }
    QPushButton* CmdCancel() const { return m_cmdCancel; }

signals:
    // The quick help took a new text from a pointer move (never for a move that keeps it).
    void quickHelpShown(const QString& text);

public slots:
    // Escape and a close request from the window manager cancel.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void watchHover(QWidget* widget, Hover element, int index = 0);
    void showLive();

    struct HoverTarget
    {
        Hover element;
        int index;
    };

    LiveSettings& m_live;
    const SettingsFile& m_settings;
    std::function<bool()> m_frenchApplied;
    Language m_applied = Language::French;

    std::array<QGroupBox*, 4> m_frames{};
    QLabel* m_styleFenetre = nullptr;
    std::array<QAbstractButton*, 2> m_appart{};
    std::array<QAbstractButton*, 2> m_timerReponse{};
    std::array<QAbstractButton*, 3> m_niveauJeu{};
    std::array<QAbstractButton*, 2> m_langage{};
    QButtonGroup* m_appartGroup = nullptr;
    QButtonGroup* m_timerGroup = nullptr;
    QButtonGroup* m_niveauGroup = nullptr;
    QButtonGroup* m_langageGroup = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label9 = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QHash<const QObject*, HoverTarget> m_hoverTargets;
    // Set while Korvi comes back from another application: that activation is not one among
    // Korvi's own windows, so it keeps the player's uncommitted choice.
    bool m_backFromElsewhere = false;
};

} // namespace korvi
