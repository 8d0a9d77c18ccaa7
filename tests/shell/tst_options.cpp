/*
 * Qt Test suite for the options dialog FrmOptions. Each slot builds a LiveSettings, a SettingsFile
 * on an INI inside a temporary directory and a dialog bound to both, then drives it through button
 * clicks, window activation and synthetic mouse moves. The checks cover the two-way link between
 * the radio buttons and the live settings, and that only OK writes the file. They also cover when
 * activation rereads the saved options, which quick-help text each hovered control shows in each
 * applied language, and that the style preview follows the style buttons. init deletes the INI
 * before every test, so a test that needs a saved file first calls saveDefaults.
 */
#include "board/Artwork.h"
#include "platform/Twips.h"
#include "scores/SettingsFile.h"
#include "shell/FrmOptions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvi;

// Registers Hover with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(FrmOptions::Hover)

namespace {

// Sends a button-less MouseMove at local point (2, 2), with the matching global point, straight to
// the widget through sendEvent. Delivery is synchronous, so the dialog's hover handling has run
// before this returns, and no real cursor is needed.
void moveOver(QWidget* widget)
{
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Maps a Hover value to the widget the test hovers. index picks the button inside the
// Timer_Reponse or Niveau_Jeu group and is ignored for every other value. Background maps to the
// dialog itself.
QWidget* elementWidget(FrmOptions& dialog, FrmOptions::Hover element, int index)
{
    using H = FrmOptions::Hover;
    switch (element) {
    case H::Background: return &dialog;
    case H::Frame1: return dialog.Frame(1);
    case H::Style_Fenetre: return dialog.Style_Fenetre();
    case H::Timer_Reponse: return dialog.Timer_Reponse(index);
    case H::Niveau_Jeu: return dialog.Niveau_Jeu(index);
    case H::Frame4: return dialog.Frame(4);
    case H::Label1: return dialog.Label1();
    case H::CmdOK: return dialog.CmdOK();
    case H::CmdCancel: return dialog.CmdCancel();
    }
    // Reached only for a value outside the listed enumerators, since the switch has no default.
    return nullptr;
}

} // namespace

class TstOptions : public QObject
{
    Q_OBJECT

private:
    // One temporary directory shared by all slots of this test object; QTemporaryDir deletes it
    // with its contents when the object is destroyed.
    QTemporaryDir m_dir;
    QString iniPath() const { return m_dir.filePath(QStringLiteral("KORVI.INI")); }

    // The file holds Normal, timed, style A, French.
    void saveDefaults()
    {
        // A default-constructed LiveSettings, written through writeOptions so the file has exactly
        // the format the dialog reads back.
        LiveSettings saved;
        SettingsFile(iniPath()).writeOptions(saved);
    }

private slots:
    // Runs before each test function and before each data row, so every test starts with no INI on
    // disk.
    void init() { QFile::remove(iniPath()); }

    void windowShape()
    {
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options du Korvi"));
        // The dialog's size is given in twips and converted by twipsSize, here 6570 by 6450 twips.
        QCOMPARE(dialog.size(), twipsSize(6570, 6450));
        QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
        // A tool window without a close button, so CmdOK and CmdCancel are the only ways out.
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(dialog.CmdOK()->isDefault());
        dialog.setLanguage(Language::English);
        // The window title is not translated: it stays French after switching to English.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options du Korvi"));
        QCOMPARE(dialog.Frame(2)->title(), QStringLiteral("Timed Game"));
        QCOMPARE(dialog.Niveau_Jeu(0)->text(), QStringLiteral("Beginner"));
        QCOMPARE(dialog.CmdCancel()->text(), QStringLiteral("Undo"));
        QCOMPARE(dialog.Label1()->text(),
                 QStringLiteral("Move your cursor over an object and you'll read here a rapid help ..."));
        dialog.setLanguage(Language::French);
        QCOMPARE(dialog.Frame(2)->title(), QStringLiteral("Partie Chronomètrée"));
        QCOMPARE(dialog.Timer_Reponse(1)->text(), QStringLiteral("NON"));
        QCOMPARE(dialog.CmdCancel()->text(), QStringLiteral("Annuler"));
    }

    // The buttons are the live settings: either side changes the other at once.
    void liveSettingsBothWays()
    {
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        // Defaults are index 0 of Appart, Timer_Reponse and Langage and index 1 of Niveau_Jeu.
        // Niveau_Jeu runs 0 Beginner, 1 Normal, 2 Expert, and Timer_Reponse index 1 is NON,
        // meaning untimed.
        QVERIFY(dialog.Appart(0)->isChecked());
        QVERIFY(dialog.Timer_Reponse(0)->isChecked());
        QVERIFY(dialog.Niveau_Jeu(1)->isChecked());
        QVERIFY(dialog.Langage(0)->isChecked());

        dialog.Niveau_Jeu(2)->click();
        dialog.Timer_Reponse(1)->click();
        dialog.Appart(1)->click();
        dialog.Langage(1)->click();
        QCOMPARE(live.level(), Level::Expert);
        QCOMPARE(live.timing(), Timing::Untimed);
        QCOMPARE(live.style(), BoardStyle::B);
        QCOMPARE(live.language(), Language::English);
        QVERIFY(!dialog.Appart(0)->isChecked());

        // The other direction: changing the live settings in code moves the radio buttons without
        // any click.
        live.setLevel(Level::Beginner);
        live.setLanguage(Language::French);
        QVERIFY(dialog.Niveau_Jeu(0)->isChecked());
        QVERIFY(!dialog.Niveau_Jeu(2)->isChecked());
        QVERIFY(dialog.Langage(0)->isChecked());
        QVERIFY(!QFile::exists(iniPath())); // nothing is saved without OK
    }

    // Cancel hides the dialog but does not restore the live settings; the restore waits until the
    // dialog is next activated and rereads the file.
    void cancelLeavesTheChoiceLiveUntilActivation()
    {
        saveDefaults();
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        dialog.open();
        // Form_Activate is called directly instead of waiting for the window to become active; it
        // is the step that rereads the saved options.
        dialog.Form_Activate();
        dialog.Niveau_Jeu(2)->click();
        dialog.CmdCancel()->click();

        QVERIFY(!dialog.isVisible());
        QCOMPARE(live.level(), Level::Expert);
        LiveSettings saved;
        file.readOptions(saved);
        // The file still holds Normal because Cancel never saves.
        QCOMPARE(saved.level(), Level::Normal);

        dialog.open();
        dialog.Form_Activate();
        QVERIFY(dialog.Niveau_Jeu(1)->isChecked());
        QCOMPARE(live.level(), Level::Normal);
    }

    // Coming back to the dialog from another window also brings the saved values back.
    void activationRereadsTheSavedOptions()
    {
        saveDefaults();
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        // A second top-level window of the same application, so focus can leave the dialog and
        // come back without leaving Korvi.
        QWidget other;
        other.show();
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Langage(1)->click();
        dialog.Appart(1)->click();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Leaving the dialog changes nothing; only coming back rereads the file.
        QCOMPARE(live.language(), Language::English);
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(live.language(), Language::French);
        QCOMPARE(live.style(), BoardStyle::A);
        QVERIFY(dialog.Appart(0)->isChecked());
    }

    // Activation counts among Korvi's own windows only: coming back from another application
    // keeps the uncommitted choice, coming back from the board brings the saved values back.
    void comingBackFromAnotherApplicationKeepsTheChoice()
    {
        saveDefaults();
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        QWidget board;
        board.show();
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Niveau_Jeu(2)->click();

        // Another application takes the focus (a stand-in window: the test platform never
        // leaves Korvi without one) and the player comes back to the dialog; the platform reports
        // Korvi active again just before the dialog's own activation.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Emits qApp's applicationStateChanged signal by name through the meta-object,
        // synchronously. The dialog therefore sees Korvi become active before the activation below
        // and treats that activation as a return from another application.
        QVERIFY(QMetaObject::invokeMethod(qApp, "applicationStateChanged",
                                          Q_ARG(Qt::ApplicationState, Qt::ApplicationActive)));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Expert survives the round trip through the other application, both in the button and in
        // the live settings.
        QVERIFY(dialog.Niveau_Jeu(2)->isChecked());
        QCOMPARE(live.level(), Level::Expert);

        // Returning from the board, a window of the same application, does reread the file, so
        // Normal comes back.
        board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.Niveau_Jeu(1)->isChecked());
        QCOMPARE(live.level(), Level::Normal);
    }

    void okHidesAppliesThenSavesTheFourKeys()
    {
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        dialog.open();
        dialog.Timer_Reponse(1)->click();
        dialog.Niveau_Jeu(0)->click();
        dialog.Appart(1)->click();
        dialog.Langage(1)->click();

        // Both flags are sampled while accepted is emitted. The dialog must already be hidden
        // then, and the INI must not exist yet, which shows the save runs after the accepted
        // handlers.
        bool hiddenFirst = false;
        bool savedAfter = false;
        connect(&dialog, &QDialog::accepted, this, [&] {
            hiddenFirst = !dialog.isVisible();
            savedAfter = !QFile::exists(iniPath());
        });
        dialog.CmdOK()->click();
        QVERIFY(hiddenFirst);
        QVERIFY(savedAfter);

        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly | QIODevice::Text));
        // The file is read as Latin-1, split into non-empty lines and trimmed, so line endings and
        // spacing do not matter. Exactly one section with four keys must appear, in the order
        // Chrono, Niveau, Position, Langue. Each value equals the clicked button's index:
        // Timer_Reponse 1, Niveau_Jeu 0, Appart 1, Langage 1.
        QStringList lines = QString::fromLatin1(ini.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& line : lines)
            line = line.trimmed();
        QCOMPARE(lines, (QStringList{QStringLiteral("[Options]"), QStringLiteral("Chrono=1"),
                                     QStringLiteral("Niveau=0"), QStringLiteral("Position=1"),
                                     QStringLiteral("Langue=1")}));
    }

    // Each row holds the hovered element, the button index within its group (0 when unused),
    // whether the applied language is French, and the expected Label1 text.
    void hoverTexts_data()
    {
        QTest::addColumn<FrmOptions::Hover>("element");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("expected");
        using H = FrmOptions::Hover;
        QTest::newRow("background fr") << H::Background << 0 << true
            << QStringLiteral("Déplacez le curseur sur un élément et vous lirez ici un aide rapide ...");
        QTest::newRow("background en") << H::Background << 0 << false
            << QStringLiteral("Move your cursor over an element to view a quick help here ...");
        QTest::newRow("preview fr") << H::Style_Fenetre << 0 << true
            << QStringLiteral("Ceci est un aperçu du style des fenêtres du Korvi\n\nLe Carré bleu est le "
                              "plateau principal du Jeu\nLe Carré Rose est la fenêtre des couleurs\n"
                              "Le Carré Jaune est la pioche");
        QTest::newRow("preview en") << H::Style_Fenetre << 0 << false
            << QStringLiteral("This is a preview of the windows of the Korvi Game\n\nThe Blue square is "
                              "the main window of the Game\nThie pink square represents the window with "
                              "the differents colors\nThe yellow square is the ##### (#PIOCHE#)");
        QTest::newRow("timed NON fr") << H::Timer_Reponse << 1 << true
            << QStringLiteral("La partie suivante sera chronomètrée, c'est à dire qu'un temps s'écoulera "
                              "et que vous pourrez tenter de battre un records dans le HighScore, les "
                              "meilleurs temps réalisés. Vous devez choisir OUI ou NON");
        QTest::newRow("expert en") << H::Niveau_Jeu << 2 << false
            << QStringLiteral("You can choose here the level of game.\n\nLevel Expert : There can be "
                              "doubles, triples or five same colors in the hidden solution, and there is "
                              "the color 'empty'.");
        QTest::newRow("beginner fr") << H::Niveau_Jeu << 0 << true
            << QStringLiteral("Vous pouvez ici choisir le niveau de jeu.\n\nNiveau Débutant : Aucune "
                              "couleur ne sera en double et il n'y aura pas de trous dans la solution cachée.");
        QTest::newRow("language en") << H::Frame4 << 0 << false
            << QStringLiteral("Choose the language of the Korvi");
        QTest::newRow("quick help fr") << H::Label1 << 0 << true
            << QStringLiteral("Ceci est un aide rapide. Vous pouvez positionner le curseur de la souris "
                              "au dessus d'un objet pour lire ici un aide instantané.");
        QTest::newRow("cancel en") << H::CmdCancel << 0 << false
            << QStringLiteral("Click here to undo any changes and hide this window.");
        QTest::newRow("ok fr") << H::CmdOK << 0 << true
            << QStringLiteral("Cliquez ici pour enregistrer les changement et quitter cette fenêtre "
                              "d'options.");
    }

    void hoverTexts()
    {
        QFETCH(FrmOptions::Hover, element);
        QFETCH(int, index);
        QFETCH(bool, french);
        QFETCH(QString, expected);
        LiveSettings live;
        // The selected language button is the other one: the applied language decides.
        live.setLanguage(french ? Language::English : Language::French);
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        // Installs the callback the dialog asks for the applied language. With the opposite
        // Langage button selected above, a passing row shows that the hover text follows this
        // callback and not the selection.
        dialog.setFrenchApplied([french] { return french; });
        moveOver(elementWidget(dialog, element, index));
        QCOMPARE(dialog.Label1()->text(), expected);
    }

    void hoverChangesTheQuickHelpOnlyWhenItDiffers()
    {
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        dialog.setLanguage(Language::English); // no marker handed in: the table's language
        QSignalSpy shown(&dialog, &FrmOptions::quickHelpShown);
        // Two moves over the same control emit quickHelpShown once, because the text is set only
        // when it differs from what Label1 already shows.
        moveOver(dialog.CmdOK());
        moveOver(dialog.CmdOK());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(dialog.Label1()->text(), QStringLiteral("Click here to save the changes and hide this window."));
        // Niveau_Jeu 0 and 1 have different texts, so the count goes from 1 to 2 to 3. The
        // repeated move over index 1 adds nothing.
        moveOver(dialog.Niveau_Jeu(0));
        moveOver(dialog.Niveau_Jeu(1));
        moveOver(dialog.Niveau_Jeu(1));
        QCOMPARE(shown.count(), 3);

        // Controls without a quick help leave the text alone.
        moveOver(dialog.Appart(0));
        moveOver(dialog.Langage(1));
        moveOver(dialog.Frame(2));
        moveOver(dialog.Frame(3));
        moveOver(dialog.Label9());
        QCOMPARE(shown.count(), 3);
        // Label1 still holds the English text of Niveau_Jeu(1), the last control that had a quick
        // help.
        QVERIFY(dialog.Label1()->text().endsWith(QStringLiteral("But there are still no colors in double.")));
    }

    void previewFollowsTheStyleButtons()
    {
        LiveSettings live;
        SettingsFile file(iniPath());
        FrmOptions dialog(live, file);
        // The preview is 2767 by 2535 twips, and each check compares its image pixel for pixel
        // with art::stylePreview at that size.
        const QSize size = twipsSize(2767, 2535);
        const auto preview = [&] { return dialog.Style_Fenetre()->pixmap().toImage(); };
        QCOMPARE(preview(), art::stylePreview(BoardStyle::A, size).toImage());
        dialog.Appart(1)->click();
        QCOMPARE(preview(), art::stylePreview(BoardStyle::B, size).toImage());
        live.setStyle(BoardStyle::A); // selected by code: the same event
        QCOMPARE(preview(), art::stylePreview(BoardStyle::A, size).toImage());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because this Q_OBJECT class is defined in the .cpp file.
QTEST_MAIN(TstOptions)
#include "tst_options.moc"
