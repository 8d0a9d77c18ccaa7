#include "ShellTestSupport.h"
#include "common/MarkupNames.h"
#include "scores/gui/FrmEntrez.h"
#include "scores/gui/FrmHighScore.h"

#include <QLabel>
#include <QLineEdit>

using namespace korvi;
using test::SettingsPlace;
using test::Shell;

namespace {

// What the labels of the high-score window that show the settings file's values hold, and any
// of them that would not show its text as it is: read as markup, or not whole on one line.
QStringList shownValues(const FrmHighScore& window)
{
    QStringList shown;
    const std::pair<const char*, QLabel*> labels[] = {
        {"time", window.Label1()}, {"lines", window.NBLigne()}, {"name", window.Qui()}};
    for (const auto& [what, label] : labels) {
        const QString where = QString::fromLatin1(what);
        shown << where + QStringLiteral(": ") + label->text();
        const QFontMetrics metrics(label->font());
        if (label->textFormat() != Qt::PlainText) shown << where + QStringLiteral(" not plain text");
        if (label->sizeHint().width() < metrics.horizontalAdvance(label->text()) ||
            label->sizeHint().height() >= 2 * metrics.height())
            shown << where + QStringLiteral(" not whole");
    }
    return shown;
}

QStringList values(const QString& time, const QString& lines, const QString& name)
{
    return {QStringLiteral("time: ") + time, QStringLiteral("lines: ") + lines,
            QStringLiteral("name: ") + name};
}

} // namespace

// A name once went through Qt's guess of the text format: "<b>Ada" showed a bold "Ada", and a
// hand-edited settings file could make the window load local pictures. These cases go the ways
// a name really reaches the window: the menu's high-score command reading the player's settings
// file, and the name typed after a record.
class TstHighScoreNames : public QObject
{
    Q_OBJECT

private slots:
    void namesReachTheWindowAsText_data();
    void namesReachTheWindowAsText();
};

void TstHighScoreNames::namesReachTheWindowAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("typed"); // typed after a record, or found in the settings file
    for (const QString& name : test::markupNames()) {
        QTest::addRow("%s, menu", qPrintable(name)) << name << false;
        QTest::addRow("%s, record", qPrintable(name)) << name << true;
    }
}

void TstHighScoreNames::namesReachTheWindowAsText()
{
    QFETCH(QString, name);
    QFETCH(bool, typed);

    Shell s(QSize(1280, 1024), SettingsPlace::ConfigHome);
    s.saveOptions(BoardStyle::A);
    if (!typed) {
        // A hand-edited file may hold anything in each of the record's three values.
        QVERIFY(SettingsFile(s.iniPath()).writeRecord(Record{name, name, name}));
        Resolution& r = s.start();
        QCOMPARE(r.settingsFile().path(), s.iniPath());
        r.runCommand(CommandId::HighScore);
        QVERIFY(r.highScore().isVisible());
        QCOMPARE(shownValues(r.highScore()), values(name, name, name));
        return;
    }

    Resolution& r = s.start();
    s.board().Form_DragOver(); // the first drag starts the clock
    QVERIFY(QMetaObject::invokeMethod(s.board().clockTimer(), "timeout")); // one second
    test::winOnTheFirstLine(s.board());
    s.board().Timer1_Timer(); // the win's end tick checks the record
    FrmEntrez& entry = r.nameEntry();
    QVERIFY(entry.isVisible());
    QTest::keyClicks(entry.Text1(), name);
    QCOMPARE(entry.Text1()->text(), name);
    QTest::keyClick(entry.Text1(), Qt::Key_Return);

    QVERIFY(!entry.isVisible());
    QVERIFY(r.highScore().isVisible());
    const QStringList won = values(QStringLiteral("1"), QStringLiteral("1"), name);
    QCOMPARE(shownValues(r.highScore()), won);
    // And as the menu reads it back from the file.
    r.highScore().Command1_Click();
    r.runCommand(CommandId::HighScore);
    QVERIFY(r.highScore().isVisible());
    QCOMPARE(shownValues(r.highScore()), won);
}

QTEST_MAIN(TstHighScoreNames)
#include "tst_highscorenames.moc"
