/*
 * Drives the FrmHighScore window against a SettingsFile kept in a fresh temporary folder for each
 * test, checking its layout, its French and English captions, how VoyonsVoir loads or creates the
 * stored record, and the erase flow. init builds the folder, the file and the window in that
 * order, and cleanup destroys them in reverse, because the window is built on the file. The record
 * on disk is read raw from the HighScore section and compared with the plain record encrypted
 * through korviCipher, so each test checks both what the window shows and what was written.
 * Erasing asks through a replaceable question callback, so only eraseQuestionBox opens a real
 * message box.
 */
#include "platform/Profile.h"
#include "platform/Twips.h"
#include "scores/SettingsFile.h"
#include "scores/dsEncrypt.h"
#include "scores/gui/FrmHighScore.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace korvi;

// Needed so erase_data can hold a whole Record in one column.
Q_DECLARE_METATYPE(Record)

namespace {

// The name is built with fromUtf8 so the round trip through the cipher and the ini file covers a
// non-ASCII character.
const Record kStored{QStringLiteral("120"), QString::fromUtf8("Zoé"), QStringLiteral("5")};

// Reads the three stored values as they sit in the file, without decrypting them; a missing key
// becomes an empty string through value_or.
Record rawRecord(const SettingsFile& file)
{
    const auto raw = [&](const char* key) {
        return ReadIniFile(file.path(), QStringLiteral("HighScore"), QLatin1String(key)).value_or(QString());
    };
    return {raw("Temps"), raw("Nom"), raw("Ligne")};
}

// Encrypts each field with the program's cipher, so the result can be compared with rawRecord to
// check the bytes on disk.
Record enciphered(const Record& plain)
{
    const dsEncrypt cipher = korviCipher();
    return {cipher.Encrypt(plain.time), cipher.Encrypt(plain.name), cipher.Encrypt(plain.lines)};
}

} // namespace

// Found by argument lookup, for QCOMPARE on records.
namespace korvi {
// Both helpers live in korvi so argument-dependent lookup finds them for Record; QTest takes
// ownership of the buffer toString returns from qstrdup and frees it.
static bool operator==(const Record& a, const Record& b)
{
    return a.time == b.time && a.name == b.name && a.lines == b.lines;
}
static char* toString(const Record& r)
{
    return qstrdup(QStringLiteral("{%1, %2, %3}").arg(r.time, r.name, r.lines).toUtf8().constData());
}
} // namespace korvi

class TestHighScoreWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void languageTexts_data();
    void languageTexts();
    void voyonsVoirWithoutFile_data();
    void voyonsVoirWithoutFile();
    void voyonsVoirReadsTheFileEachTime();
    void erase_data();
    void erase();
    void eraseQuestionBox();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_file;
    std::unique_ptr<FrmHighScore> m_window;
};

void TestHighScoreWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The ini file is only named here, not created; voyonsVoirWithoutFile relies on it not
    // existing yet.
    m_file = std::make_unique<SettingsFile>(m_dir->filePath(QStringLiteral("KORVI.INI")));
    m_window = std::make_unique<FrmHighScore>(*m_file);
}

void TestHighScoreWindow::cleanup()
{
    // The window goes first because it was built from *m_file, and the folder goes last so it is
    // removed only after nothing uses it.
    m_window.reset();
    m_file.reset();
    m_dir.reset();
}

void TestHighScoreWindow::layout()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("HighScore"));
    QCOMPARE(m_window->size(), twipsSize(5325, 3015));
    QVERIFY(m_window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(m_window->Label(0)->text(), QStringLiteral("KORVI HIGHSCORE"));
    QCOMPARE(m_window->Command1()->text(), QStringLiteral("OK"));
    // Before any file is read, a new window shows the reset record.
    QCOMPARE(m_window->shownRecord(), SettingsFile::resetRecord());

    // Top to bottom: the title, the best-time caption, the seconds, the lines, the name, OK.
    QVERIFY(m_window->Label(0)->y() < m_window->Label(1)->y());
    QVERIFY(m_window->Label(1)->y() < m_window->Label1()->y());
    QVERIFY(m_window->Label1()->y() < m_window->NBLigne()->y());
    QVERIFY(m_window->NBLigne()->y() < m_window->Qui()->y());
    QVERIFY(m_window->Qui()->y() < m_window->Command1()->y());
    // The OK button's place is pinned in twips, converted with the same helper the window uses.
    QCOMPARE(m_window->Command1()->geometry(), twipsRect(1860, 2310, 915, 495));

    // Every caption fits inside the window once it has sized itself to its text.
    m_window->setLanguage(Language::French);
    // Labels 0 to 5 are all checked, and the index goes into the failure message.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(m_window->rect().contains(m_window->Label(i)->geometry()), qPrintable(QString::number(i)));

    m_window->show();
    // Clicking OK hides the window.
    QTest::mouseClick(m_window->Command1(), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
}

void TestHighScoreWindow::languageTexts_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("captions"); // Label(1..5), then Command2
    QTest::newRow("French") << Language::French
                            << QStringList{"Meilleur Temps actuellement réalisé :", "En :", "Secondes", "Par :",
                                           "Ligne(s)", "Effacer le HighScore"};
    QTest::newRow("English") << Language::English
                             << QStringList{"Best Time Made :", "In :", "Seconds", "By :", "Line(s)",
                                            "Erase the HighScore"};
}

void TestHighScoreWindow::languageTexts()
{
    QFETCH(Language, language);
    QFETCH(QStringList, captions);
    // Switching to the other language first means the second call must really change the texts,
    // not just keep the ones already there.
    m_window->setLanguage(language == Language::French ? Language::English : Language::French);
    m_window->setLanguage(language);
    QCOMPARE(m_window->language(), language);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(m_window->Label(i)->text(), captions.at(i - 1));
    QCOMPARE(m_window->Command2()->text(), captions.at(5));
    // The title in Label(0) is the same in both languages.
    QCOMPARE(m_window->Label(0)->text(), QStringLiteral("KORVI HIGHSCORE"));
}

void TestHighScoreWindow::voyonsVoirWithoutFile_data()
{
    QTest::addColumn<Language>("selected");
    QTest::addColumn<QString>("name");
    QTest::newRow("French") << Language::French << "Anonyme";
    QTest::newRow("English") << Language::English << "Anonymous";
}

void TestHighScoreWindow::voyonsVoirWithoutFile()
{
    QFETCH(Language, selected);
    QFETCH(QString, name);
    QVERIFY(!m_file->exists());

    // With no file, VoyonsVoir creates one holding the default record, whose name follows the
    // selected language.
    m_window->VoyonsVoir(*m_file, selected);

    const Record expected{QStringLiteral("9999"), name, QStringLiteral("13")};
    QVERIFY(m_file->exists());
    QCOMPARE(rawRecord(*m_file), enciphered(expected));
    QCOMPARE(m_window->shownRecord(), expected);
    QVERIFY(m_window->isVisible());
}

void TestHighScoreWindow::voyonsVoirReadsTheFileEachTime()
{
    m_file->writeRecord(kStored);
    m_window->VoyonsVoir(*m_file, Language::English);
    QCOMPARE(m_window->shownRecord(), kStored);
    // A second look shows the same record, and the file bytes are left exactly as written.
    m_window->VoyonsVoir(*m_file, Language::English);
    QCOMPARE(m_window->shownRecord(), kStored);
    QCOMPARE(rawRecord(*m_file), enciphered(kStored)); // a look never rewrites an existing record

    m_window->Command1_Click();
    QVERIFY(!m_window->isVisible());
    const Record changed{QStringLiteral("61"), QStringLiteral("Ann"), QStringLiteral("2")};
    m_file->writeRecord(changed);
    // The overload without a file still shows a record written to disk after the window was
    // hidden, and it opens the window again.
    m_window->VoyonsVoir(Language::French);
    QCOMPARE(m_window->shownRecord(), changed);
    QVERIFY(m_window->isVisible());
}

void TestHighScoreWindow::erase_data()
{
    QTest::addColumn<Language>("applied");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<Record>("result");

    const QString fr = QStringLiteral("Voulez-vous réellement effacer le HighScore ?");
    const QString en = QStringLiteral("Do you really want to erase the HighScore ?");
    // The erased record's name is French in both languages.
    const Record reset{QStringLiteral("9999"), QStringLiteral("Anonyme"), QStringLiteral("13")};
    // Answering No keeps kStored both on screen and on disk; answering Yes replaces both with the
    // reset record.
    QTest::newRow("French, No") << Language::French << false << fr << kStored;
    QTest::newRow("French, Yes") << Language::French << true << fr << reset;
    QTest::newRow("English, No") << Language::English << false << en << kStored;
    QTest::newRow("English, Yes") << Language::English << true << en << reset;
}

void TestHighScoreWindow::erase()
{
    QFETCH(Language, applied);
    QFETCH(bool, yes);
    QFETCH(Record, result);
    m_file->writeRecord(kStored);
    m_window->setLanguage(applied);
    // Both the language and the look use the same value, so the question must come in that
    // language.
    m_window->VoyonsVoir(*m_file, applied);

    QStringList asked;
    // The callback records each question and returns the row's answer, so no modal box blocks the
    // test.
    m_window->setAsking([&](const QString& question) {
        asked << question;
        return yes;
    });
    QTest::mouseClick(m_window->Command2(), Qt::LeftButton);

    // One click on Command2 must ask exactly one question, whatever the answer.
    QCOMPARE(asked.size(), 1);
    QTEST(asked.first(), "question");
    QCOMPARE(m_window->shownRecord(), result);
    QCOMPARE(rawRecord(*m_file), enciphered(result));
    QVERIFY(m_window->isVisible());
}

void TestHighScoreWindow::eraseQuestionBox()
{
    m_window->show();
    QString title, text;
    // The icon starts as Critical and the pointers as null, so the later checks fail if the lambda
    // never ran or the box kept another icon.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* yesButton = nullptr;

    // The real box: inspect it once it is up, then answer No.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->defaultButton();
        yesButton = box->button(QMessageBox::Yes);
        box->button(QMessageBox::No)->click();
    });
    const bool answer = FrmHighScore::askWithMessageBox(m_window.get(), QStringLiteral("Sure ?"));

    QVERIFY(!answer);
    QCOMPARE(title, QStringLiteral("Confirmation"));
    QCOMPARE(text, QStringLiteral("Sure ?"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(defaultButton);
    // Yes must be the button that Enter presses.
    QCOMPARE(defaultButton, yesButton);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestHighScoreWindow)
#include "tst_highscorewindow.moc"
