/*
 * Drives the name-entry window FrmEntrez and the high-score window FrmHighScore, both backed by a
 * SettingsFile in a temporary folder, with real key events and mouse clicks. init builds the file,
 * then the high-score window on it, then the entry window on both, and sets a pending record of 4
 * lines in 35 seconds; cleanup destroys them in reverse, so no window outlives what it was given.
 * The tests cover the texts and size in each language, the prompt put back at each activation,
 * which keys the box accepts, how a confirmed name is enciphered into the file, when HighScore
 * opens the entry window, and that names are shown as plain text.
 */
#include "common/MarkupNames.h"
#include "platform/Profile.h"
#include "scores/SettingsFile.h"
#include "scores/dsEncrypt.h"
#include "scores/gui/FrmEntrez.h"
#include "scores/gui/FrmHighScore.h"
#include "scores/gui/HighScoreFlow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace korvi;

namespace {

// Types text into a widget one key at a time; "\r" is Enter and "\b" Backspace. Any character
// can be sent, also ones no keyboard layout of the test machine has.
void type(QWidget* widget, const QString& keys)
{
    // Each character becomes a press and a release. Enter and Backspace get their own key codes,
    // ASCII characters get their upper-case code as Qt letter keys do, and anything else is sent
    // as Key_unknown with the character carried only in the event text.
    for (QChar c : keys) {
        int key = Qt::Key_unknown;
        if (c == u'\r')
            key = Qt::Key_Return;
        else if (c == u'\b')
            key = Qt::Key_Backspace;
        else if (c.unicode() < 0x80)
            key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

QString rawRecordValue(const SettingsFile& file, const QString& key)
{
    // Reads the [HighScore] value straight from the file without deciphering, so a test can see
    // what is stored on disk; a missing key reads as an empty string.
    return ReadIniFile(file.path(), QStringLiteral("HighScore"), key).value_or(QString());
}

} // namespace

class TestNameEntry : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutAndLanguage_data();
    void layoutAndLanguage();
    void promptAtEveryActivation();
    void typing_data();
    void typing();
    void promptIsNeverStored_data();
    void promptIsNeverStored();
    void confirmedNameBecomesTheRecord();
    void emptiedBoxStoresAnEmptyName();
    void nextRecordStartsWithThePrompt();
    void recordCheck_data();
    void recordCheck();
    void pendingRecordIsKeptFromWorseGames_data();
    void pendingRecordIsKeptFromWorseGames();
    void namesAreShownAsTypedNotAsMarkup_data();
    void namesAreShownAsTypedNotAsMarkup();

private:
    // Recreated by init for each test function, so no test sees windows or a file left by another.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_file;
    std::unique_ptr<FrmHighScore> m_highScore;
    std::unique_ptr<FrmEntrez> m_entry;
};

void TestNameEntry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = std::make_unique<SettingsFile>(m_dir->filePath(QStringLiteral("KORVI.INI")));
    m_highScore = std::make_unique<FrmHighScore>(*m_file);
    m_entry = std::make_unique<FrmEntrez>(*m_highScore, *m_file);
    // Label3 and Label7 carry the pending lines and seconds; confirmedNameBecomesTheRecord shows
    // them coming back as lines "4" and time "35".
    m_highScore->setLabel3(QStringLiteral("4"));
    m_highScore->setLabel7(QStringLiteral("35"));
}

void TestNameEntry::cleanup()
{
    // Reverse of the construction order: the entry window holds references to the high-score
    // window and the file, and the high-score window holds one to the file.
    m_entry.reset();
    m_highScore.reset();
    m_file.reset();
    m_dir.reset();
}

void TestNameEntry::layoutAndLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    // The OK button text, the size and the window flags are checked outside the table because they
    // do not change with the language.
    QTest::newRow("French") << Language::French << "Bravo !!!"
                            << "Entrez votre nom dans la case ci dessous, Vous venez d'entrer dans le "
                               "Highscore, FELICITATIONS !!!"
                            << "Maximum 12 lettres SVP ...";
    QTest::newRow("English") << Language::English << "Well Done !!!"
                             << "Enter your name here, you just entered in the Highscore. CONGRATULATIONS !!!"
                             << "Maximum 12 letters ...";
}

void TestNameEntry::layoutAndLanguage()
{
    QFETCH(Language, language);
    m_entry->setLanguage(language);
    QTEST(m_entry->windowTitle(), "title");
    QTEST(m_entry->Label1()->text(), "label1");
    QTEST(m_entry->Label2()->text(), "label2");
    QCOMPARE(m_entry->Command1()->text(), QStringLiteral("OK"));
    QCOMPARE(m_entry->size(), QSize(312, 91)); // 4680 x 1365 twips
    QVERIFY(m_entry->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!m_entry->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The tag reads "1" while the box still shows the prompt and "0" once an accepted key has
    // replaced it, as the typing rows show.
    QCOMPARE(m_entry->tag(), QStringLiteral("1"));
}

void TestNameEntry::promptAtEveryActivation()
{
    m_entry->setLanguage(Language::English);
    // setLanguage puts the English prompt in the box, yet showing the window puts back the French
    // prompt, so activation decides the box text whatever language was set.
    QCOMPARE(m_entry->Text1()->text(), QStringLiteral("Enter your name here ..."));
    m_entry->show();
    QCOMPARE(m_entry->Text1()->text(), QStringLiteral("Entrez ici votre nom..."));

    type(m_entry->Text1(), QStringLiteral("Max"));
    QCOMPARE(m_entry->Text1()->text(), QStringLiteral("Max"));
    // Calling the activation handler directly wipes the typed "Max", just as showing the window
    // does.
    m_entry->Form_Activate();
    QCOMPARE(m_entry->Text1()->text(), FrmEntrez::prompt());
}

void TestNameEntry::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    // The first accepted key replaces the whole prompt instead of being added to it.
    QTest::newRow("first key replaces the prompt") << "A" << "A" << "0";
    QTest::newRow("a name") << "Bob Morane" << "Bob Morane" << "0";
    QTest::newRow("accented letters of the cipher") << QString::fromUtf8("Hélène çà") << QString::fromUtf8("Hélène çà")
                                                    << "0";
    // Of 25 typed characters the box keeps the first 20.
    QTest::newRow("20 characters at most") << QString(25, u'x') << QString(20, u'x') << "0";
    // Refused characters are dropped one by one while the rest still go in: here ë, € and ß go,
    // and the underscore and the digit stay.
    QTest::newRow("refused characters") << QString::fromUtf8("Zoë€ß_1") << "Zo_1" << "0";
    // A refused first key changes nothing: the prompt stays and the next key still replaces it.
    QTest::newRow("refused first key") << QString::fromUtf8("ü") << FrmEntrez::prompt() << "1";
    QTest::newRow("refused then accepted") << QString::fromUtf8("üK") << "K" << "0";
    // A Backspace as the first key empties the box and clears the tag, unlike a refused key, which
    // leaves both as they were.
    QTest::newRow("backspace first empties the box") << "\b" << "" << "0";
}

void TestNameEntry::typing()
{
    QFETCH(QString, keys);
    m_entry->show();
    type(m_entry->Text1(), keys);
    QTEST(m_entry->Text1()->text(), "text");
    QTEST(m_entry->tag(), "tag");
    // Typing alone never closes the window or creates the settings file; only a confirmed name
    // does.
    QVERIFY(m_entry->isVisible());
    QVERIFY(!m_file->exists());
}

void TestNameEntry::promptIsNeverStored_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("OK button") << false;
    QTest::newRow("Enter") << true;
}

// Confirming while the prompt is still shown, by Enter or by the OK button, changes nothing: the
// window stays, the high-score window stays hidden, no file is written and the prompt remains.
void TestNameEntry::promptIsNeverStored()
{
    QFETCH(bool, byEnter);
    m_entry->show();
    if (byEnter)
        type(m_entry->Text1(), QStringLiteral("\r"));
    else
        QTest::mouseClick(m_entry->Command1(), Qt::LeftButton);
    QVERIFY(m_entry->isVisible());
    QVERIFY(!m_highScore->isVisible());
    QVERIFY(!m_file->exists());
    QCOMPARE(m_entry->Text1()->text(), FrmEntrez::prompt());
}

void TestNameEntry::confirmedNameBecomesTheRecord()
{
    m_entry->show();
    // The trailing "\r" confirms the name, which closes the entry window and shows the high-score
    // window with the record built from the pending labels.
    type(m_entry->Text1(), QString::fromUtf8("Zoé\r"));

    QVERIFY(!m_entry->isVisible());
    QVERIFY(m_highScore->isVisible());
    const Record shown = m_highScore->shownRecord();
    QCOMPARE(shown.time, QStringLiteral("35"));
    QCOMPARE(shown.name, QString::fromUtf8("Zoé"));
    QCOMPARE(shown.lines, QStringLiteral("4"));

    // The file holds the values enciphered, and they read back as the player typed them.
    const dsEncrypt cipher = korviCipher();
    QCOMPARE(rawRecordValue(*m_file, QStringLiteral("Temps")), cipher.Encrypt(QStringLiteral("35")));
    QCOMPARE(rawRecordValue(*m_file, QStringLiteral("Nom")), cipher.Encrypt(QString::fromUtf8("Zoé")));
    QCOMPARE(rawRecordValue(*m_file, QStringLiteral("Ligne")), cipher.Encrypt(QStringLiteral("4")));
    QVERIFY(rawRecordValue(*m_file, QStringLiteral("Nom")) != QString::fromUtf8("Zoé"));
    const std::optional<Record> stored = m_file->readRecord();
    QVERIFY(stored);
    QCOMPARE(stored->name, QString::fromUtf8("Zoé"));
    QCOMPARE(stored->time, QStringLiteral("35"));
    QCOMPARE(stored->lines, QStringLiteral("4"));
}

void TestNameEntry::emptiedBoxStoresAnEmptyName()
{
    m_entry->show();
    // Backspace empties the box and clears the tag, so the OK click that follows is accepted and
    // stores an empty name, whereas confirming the untouched prompt stores nothing.
    type(m_entry->Text1(), QStringLiteral("\b"));
    QTest::mouseClick(m_entry->Command1(), Qt::LeftButton);

    QVERIFY(!m_entry->isVisible());
    QCOMPARE(m_highScore->shownRecord().name, QString());
    const std::optional<Record> stored = m_file->readRecord();
    QVERIFY(stored);
    QCOMPARE(stored->name, QString());
    QCOMPARE(stored->time, QStringLiteral("35"));
}

void TestNameEntry::nextRecordStartsWithThePrompt()
{
    m_entry->show();
    type(m_entry->Text1(), QStringLiteral("Ann\r"));
    // After a confirmed name the tag is back at "1", so the next showing starts from the prompt
    // again.
    QCOMPARE(m_entry->tag(), QStringLiteral("1"));

    m_highScore->setLabel3(QStringLiteral("3"));
    m_highScore->setLabel7(QStringLiteral("50"));
    // New pending values of 3 lines in 50 seconds are stored over the earlier record when Eve
    // confirms.
    m_entry->show();
    QCOMPARE(m_entry->Text1()->text(), FrmEntrez::prompt());
    type(m_entry->Text1(), QStringLiteral("Eve\r"));
    QCOMPARE(m_highScore->shownRecord().name, QStringLiteral("Eve"));
    QCOMPARE(m_file->readRecord()->lines, QStringLiteral("3"));
}

void TestNameEntry::recordCheck_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("wonLines");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("opened");
    // The stored record, when there is one: 5 lines in 100 seconds.
    QTest::newRow("no settings file") << false << "12" << qint64(900) << true;
    QTest::newRow("fewer lines, more seconds") << true << "4" << qint64(500) << true;
    QTest::newRow("same lines, fewer seconds") << true << "5" << qint64(99) << true;
    QTest::newRow("same lines, same seconds") << true << "5" << qint64(100) << false;
    QTest::newRow("more lines") << true << "6" << qint64(10) << false;
    QTest::newRow("past 16 bits") << true << "4" << qint64(40000) << true;
}

void TestNameEntry::recordCheck()
{
    QFETCH(bool, stored);
    QFETCH(QString, wonLines);
    QFETCH(qint64, seconds);
    if (stored)
        m_file->writeRecord({QStringLiteral("100"), QStringLiteral("Rex"), QStringLiteral("5")});

    // HighScore returns whether it opened the entry window for a record.
    const bool opened = HighScore(*m_file, *m_highScore, *m_entry, wonLines, seconds);

    QTEST(opened, "opened");
    QTEST(m_entry->isVisible(), "opened");
    // Only a record hands its lines and seconds on to the name entry.
    QCOMPARE(m_highScore->Label3() == wonLines, opened);
    QCOMPARE(m_highScore->Label7() == QString::number(seconds), opened);
    QCOMPARE(m_file->exists(), stored); // the check itself never writes
    QVERIFY(!m_highScore->isVisible());
    // The entry window is not opened modally, so HighScore returns while it is still waiting for a
    // name.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestNameEntry::pendingRecordIsKeptFromWorseGames_data()
{
    QTest::addColumn<QString>("wonLines");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("storedLines");
    QTest::addColumn<QString>("storedTime");
    // Waiting for its name: 3 lines in 60 seconds; the file holds 5 lines in 100 seconds.
    QTest::newRow("worse than the pending record") << "4" << qint64(20) << "3" << "60";
    QTest::newRow("same lines, more seconds") << "3" << qint64(70) << "3" << "60";
    QTest::newRow("better than the pending record") << "2" << qint64(90) << "2" << "90";
}

void TestNameEntry::pendingRecordIsKeptFromWorseGames()
{
    QFETCH(QString, wonLines);
    QFETCH(qint64, seconds);
    // Each second game below beats the file's 5 lines in 100 seconds, but only the third beats the
    // pending 3 lines in 60 seconds. The stored result therefore shows that a later game is
    // compared against the record still waiting for its name, not only against the file.
    m_file->writeRecord({QStringLiteral("100"), QStringLiteral("Rex"), QStringLiteral("5")});
    QVERIFY(HighScore(*m_file, *m_highScore, *m_entry, QStringLiteral("3"), 60));
    QVERIFY(m_entry->isVisible());

    // Another timed game won before the name is typed.
    HighScore(*m_file, *m_highScore, *m_entry, wonLines, seconds);
    type(m_entry->Text1(), QStringLiteral("Ann\r"));

    const std::optional<Record> record = m_file->readRecord();
    QVERIFY(record);
    QTEST(record->lines, "storedLines");
    QTEST(record->time, "storedTime");
    QCOMPARE(record->name, QStringLiteral("Ann"));
}

void TestNameEntry::namesAreShownAsTypedNotAsMarkup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("typed"); // typed after a record, or read from a hand-edited file
    // Every name from the shared markup list is tried twice: typed in the entry box, and read back
    // from the settings file.
    for (const QString& name : test::markupNames()) {
        QTest::addRow("%s, typed", qPrintable(name)) << name << true;
        QTest::addRow("%s, from the file", qPrintable(name)) << name << false;
    }
}

// A name once went through Qt's guess of the text format: "<b>Ada" showed a bold "Ada", and a
// hand-edited file could make the window load local pictures. A name is text, nothing else.
void TestNameEntry::namesAreShownAsTypedNotAsMarkup()
{
    QFETCH(QString, name);
    QFETCH(bool, typed);

    if (typed) {
        m_entry->show();
        type(m_entry->Text1(), name + QStringLiteral("\r"));
    } else {
        QVERIFY(m_file->writeRecord(Record{QStringLiteral("35"), name, QStringLiteral("4")}));
        // VoyonsVoir fills the high-score window from the file, here in English, without going
        // through the entry window.
        m_highScore->VoyonsVoir(*m_file, Language::English);
    }

    QLabel* shown = m_highScore->Qui();
    QCOMPARE(shown->text(), name);
    // Shown whole: as wide as the text itself on one line, nothing read as a tag or an entity.
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    // At least as wide as the name's own advance and under two font lines high, so the name is
    // shown on one line with nothing wrapped or cut.
    QVERIFY(shown->sizeHint().width() >= QFontMetrics(shown->font()).horizontalAdvance(name));
    QVERIFY(shown->sizeHint().height() < 2 * QFontMetrics(shown->font()).height());
}

QTEST_MAIN(TestNameEntry)
#include "tst_nameentry.moc"
