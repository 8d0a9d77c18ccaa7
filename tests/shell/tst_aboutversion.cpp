/*
 * Checks, for each board kind and each language, that the About window shows the version that the
 * terminal's version text carries. A test shell saves the chosen options, starts, opens About from
 * its menu, and then looks at the version label. The label must be visible, lie inside the window,
 * be wide enough for its text, and overlap no other visible direct child.
 */
#include "ShellTestSupport.h"
#include "shell/FrmPropos.h"
#include "shell/TerminalTexts.h"

#include <QLabel>
#include <QPushButton>

using namespace korvi;

// Declaring these enums as metatypes lets QTest::addColumn and QFETCH carry them as row data.
Q_DECLARE_METATYPE(BoardKind)
Q_DECLARE_METATYPE(Language)

// About shows the version that `korvi --version` prints, readable: whole, inside the window and
// under nothing else, from either board and in either language.
class TstAboutVersion : public QObject
{
    Q_OBJECT

private slots:
    void aboutShowsTheVersion_data();
    void aboutShowsTheVersion();
};

void TstAboutVersion::aboutShowsTheVersion_data()
{
    QTest::addColumn<BoardKind>("board");
    QTest::addColumn<Language>("language");
    QTest::newRow("normal board, French") << BoardKind::Normal << Language::French;
    QTest::newRow("normal board, English") << BoardKind::Normal << Language::English;
    QTest::newRow("compact board, French") << BoardKind::Compact << Language::French;
    QTest::newRow("compact board, English") << BoardKind::Compact << Language::English;
}

void TstAboutVersion::aboutShowsTheVersion()
{
    QFETCH(BoardKind, board);
    QFETCH(Language, language);

    test::Shell s;
    // The options are saved before start so that the shell starts with the chosen board and
    // language; the compare just after it checks that the board kind really took.
    s.saveOptions(test::styleFor(board), language);
    Resolution& r = s.start();
    QCOMPARE(r.board()->kind(), board);
    r.menu_a_propos_Click();
    FrmPropos& about = r.about();
    QVERIFY(about.isVisible());

    // "korvi 1.2.3\n" on the terminal, "Version 1.2.3" in the window.
    const QString version = terminal::version().section(u' ', 1).trimmed();
    // An empty version would let the label compare pass against the bare prefix "Version ".
    QVERIFY(!version.isEmpty());
    const QLabel* label = about.versionLabel();
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Version ") + version);

    const QRect place = label->geometry();
    QVERIFY2(about.rect().contains(place), "the version is cut off by the window's edge");
    // horizontalAdvance measures the text in the label's own font, so a label narrower than its
    // text fails here even when it sits wholly inside the window.
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= place.width(),
             "the version does not fit its label");
    // Only direct children are checked, and hidden ones and the label itself are skipped; a
    // failure message gives the class name of the widget that covers the version.
    for (const QWidget* other : about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == label || !other->isVisible()) continue;
        QVERIFY2(!other->geometry().intersects(place), qPrintable(other->metaObject()->className()));
    }
}

QTEST_MAIN(TstAboutVersion)
#include "tst_aboutversion.moc"
