/*
 * Tests the smaller windows: the Chiant farewell, the Splash, the FrmPropos about box and the
 * HelpViewer, plus the contents of the runtime help document. Farewell tests fire Timer1's timeout
 * by hand through tick and count calls to the callback given to Chiant. Help tests read the help
 * HTML found by QFINDTESTDATA and split it at its English heading. They check that figures taken
 * from the code appear in both halves, and that every contents link reaches an anchor. cleanup
 * hides all top-level windows after each slot, so visibleWindows sees only what the next slot
 * shows.
 */
#include "platform/Twips.h"
#include "scores/SettingsFile.h"
#include "scores/gui/FrmEntrez.h"
#include "shell/BoardChoice.h"
#include "shell/Chiant.h"
#include "shell/FrmPropos.h"
#include "shell/HelpViewer.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace korvi;

namespace {

void tick(Chiant& farewell)
{
    // Invoking timeout emits the signal at once, so the test need not wait the interval; the check
    // fails if the call cannot be made.
    QVERIFY(QMetaObject::invokeMethod(farewell.Timer1(), "timeout"));
}

QList<QWidget*> visibleWindows()
{
    // Only top-level widgets that are currently visible are collected.
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    return shown;
}

} // namespace

class TstWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }

    void farewellEndsTheProgramOnTheSecondTick()
    {
        int ended = 0;
        // The callback counts how many times the farewell ends the program.
        Chiant farewell([&] { ++ended; });
        QVERIFY(!farewell.Timer1()->isActive());
        farewell.open();
        QVERIFY(farewell.isVisible());
        QVERIFY(farewell.Timer1()->isActive());
        QCOMPARE(farewell.Timer1()->interval(), 5000);
        QVERIFY(!farewell.Label2()->text().isEmpty());

        // The first tick only marks the farewell as ticked; the second calls the callback once.
        tick(farewell);
        QVERIFY(farewell.ticked());
        QCOMPARE(ended, 0);
        tick(farewell);
        QCOMPARE(ended, 1);
    }

    void farewellShownTwiceIsOneWindow()
    {
        int ended = 0;
        Chiant farewell([&] { ++ended; });
        farewell.open();
        const QPoint placed = farewell.pos();
        tick(farewell);
        // A second open keeps one visible window at the same place and keeps the tick already
        // counted, so one more tick ends the program.
        farewell.open(); // the compact board's unload asks again
        QCOMPARE(visibleWindows(), QList<QWidget*>{&farewell});
        QVERIFY(farewell.ticked());
        QCOMPARE(farewell.pos(), placed);
        tick(farewell);
        QCOMPARE(ended, 1);
    }

    void topMostWindowsStayOutOfTheTaskBar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        // twipsSize gives the pixel size each window must have for its size in twips.
        QTest::newRow("farewell") << QStringLiteral("farewell") << twipsSize(5940, 2010);
        QTest::newRow("splash") << QStringLiteral("splash") << twipsSize(6585, 3660);
    }

    void topMostWindowsStayOutOfTheTaskBar()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        std::unique_ptr<QWidget> w;
        if (window == QStringLiteral("farewell"))
            w = std::make_unique<Chiant>([] {});
        else
            w = std::make_unique<Splash>();
        QCOMPARE(w->size(), size);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        // A Qt::Tool window type, together with frameless and stay-on-top flags, is what keeps
        // these windows off the task bar.
        QVERIFY((flags & Qt::WindowType_Mask) == Qt::Tool);
    }

    void aboutTexts_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("report");
        QTest::newRow("French") << Language::French << QStringLiteral("A propos du KORVI")
            << QStringLiteral("KORVI, un jeu de l'équipe Korvi")
            << QStringLiteral("Si vous constatez des bugs ou si vous voulez indiquer une modification dans "
                              "l'interêt du jeu, alors contactez-moi à l'adresse suivante :");
        QTest::newRow("English") << Language::English << QStringLiteral("About the KORVI")
            << QStringLiteral("This game was made by the Korvi team")
            << QStringLiteral("If you find any bugs or if you think this game needs an improvement, then "
                              "contact me at the following adress :");
    }

    void aboutTexts()
    {
        QFETCH(Language, language);
        QFETCH(QString, caption);
        QFETCH(QString, credit);
        QFETCH(QString, report);
        FrmPropos about;
        about.setLanguage(language);
        QCOMPARE(about.windowTitle(), caption);
        QCOMPARE(about.Label1()->text(), credit);
        QCOMPARE(about.Label4(0)->text(), report);
        // The about box size is fixed in twips in both languages.
        QCOMPARE(about.size(), twipsSize(6015, 4590));
    }

    void aboutIsTopMostOnlyFromTheCompactBoard()
    {
        FrmPropos about;
        // An ordinary open is not on top, OK hides the box, and the top-most open sets the
        // stay-on-top flag with OK as the default button.
        about.openOrdinary();
        QVERIFY(about.isVisible());
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        about.cmdOK()->click();
        QVERIFY(!about.isVisible());
        about.openTopMost();
        QVERIFY(about.isVisible());
        QVERIFY(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(about.cmdOK()->isDefault());
    }

    void helpWithoutItsDocumentShowsNothing()
    {
        QTemporaryDir dir;
        HelpViewer help(dir.filePath(QStringLiteral("Korvi-help.html")));
        // With the document missing, openContents returns false and shows neither the viewer nor
        // any message box.
        QVERIFY(!help.openContents());
        QVERIFY(visibleWindows().isEmpty()); // no window and no message box
    }

    void helpOpensAtItsContents()
    {
        const QString document = QFINDTESTDATA("../../assets/runtime/Korvi-help.html");
        QVERIFY(!document.isEmpty());
        HelpViewer help(document);
        QVERIFY(help.openContents());
        QVERIFY(help.isVisible());
        // The viewer opens the document at its contents anchor.
        QCOMPARE(help.browser()->source().fragment(), QStringLiteral("contents"));
        QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("Korvi")));
    }

    // What the help tells the player, in both languages, is what the game does: each row takes
    // its figures from the game itself.
    void helpStatesWhatTheGameDoes_data()
    {
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");

        // The widest and the highest screen that still get the compact board whatever the style.
        int width = 1200;
        while (chooseBoard(QSizeF(width, 1024), BoardStyle::A) == BoardKind::Normal)
            --width;
        int height = 1000;
        while (chooseBoard(QSizeF(1280, height), BoardStyle::A) == BoardKind::Normal)
            --height;
        QTest::newRow("screen")
            << QStringLiteral("%1 pixels de large ou moins, ou de %2 pixels de haut ou moins")
                   .arg(width)
                   .arg(height)
            << QStringLiteral("%1 pixels wide or less, or %2 pixels high or less").arg(width).arg(height);

        // The help quotes the longest allowed player name, FrmEntrez::kMaxName.
        QTest::newRow("name") << QStringLiteral("nom (%1 caractères au plus").arg(FrmEntrez::kMaxName)
                              << QStringLiteral("name (%1 characters at most").arg(FrmEntrez::kMaxName);

        // The time, lines and name of the reset record must appear as the help states them.
        const Record reset = SettingsFile::resetRecord();
        QTest::newRow("erase")
            << QStringLiteral("%1 secondes, %2 lignes, « %3 »").arg(reset.time, reset.lines, reset.name)
            << QStringLiteral("%1 seconds, %2 lines, « %3 »").arg(reset.time, reset.lines, reset.name);

        // The farewell ends the program on its second tick.
        Chiant farewell;
        // Two ticks of the timer interval make the ten seconds the help gives for the farewell.
        QCOMPARE(2 * farewell.Timer1()->interval(), 10000);
        QTest::newRow("farewell") << QStringLiteral("d'au revoir d'une dizaine de secondes")
                                  << QStringLiteral("goodbye of about ten seconds");
    }

    void helpStatesWhatTheGameDoes()
    {
        QFETCH(QString, french);
        QFETCH(QString, english);
        QFile file(QFINDTESTDATA("../../assets/runtime/Korvi-help.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // The help is French up to the English heading and English after it; a position above 0
        // also makes sure the French part is not empty.
        const qsizetype englishPart = html.indexOf(QStringLiteral("<h1>English</h1>"));
        QVERIFY(englishPart > 0);
        // Converting to plain text and collapsing whitespace lets a phrase match across tags and
        // line breaks.
        const auto plain = [](const QString& part) {
            QTextDocument document;
            document.setHtml(part);
            return document.toPlainText().simplified();
        };
        QVERIFY2(plain(html.left(englishPart)).contains(french), qPrintable(french));
        QVERIFY2(plain(html.mid(englishPart)).contains(english), qPrintable(english));
    }

    // Every entry of the contents lands on a section of the document, in both languages.
    void helpContentsLinksReachTheirSections()
    {
        QFile file(QFINDTESTDATA("../../assets/runtime/Korvi-help.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QSet<QString> anchors;
        // Anchors are collected from both name= and id= attributes.
        for (const auto& m : QRegularExpression(QStringLiteral("(?:name|id)=\"([^\"]+)\"")).globalMatch(html))
            anchors.insert(m.captured(1));
        QVERIFY(anchors.contains(QStringLiteral("contents")));
        QStringList links;
        for (const auto& m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html))
            links << m.captured(1);
        const QStringList topics{QStringLiteral("goal"), QStringLiteral("levels"), QStringLiteral("scoring"),
                                 QStringLiteral("placing"), QStringLiteral("copy"), QStringLiteral("menus"),
                                 QStringLiteral("options"), QStringLiteral("clock"), QStringLiteral("record"),
                                 QStringLiteral("history")};
        // Every topic needs a link and an anchor with an fr- and an en- prefix.
        for (const QString& language : {QStringLiteral("fr"), QStringLiteral("en")}) {
            for (const QString& topic : topics) {
                const QString anchor = language + QLatin1Char('-') + topic;
                QVERIFY2(links.contains(anchor), qPrintable(anchor));
                QVERIFY2(anchors.contains(anchor), qPrintable(anchor));
            }
        }
        // No link may point to an anchor that the document lacks.
        for (const QString& link : links)
            QVERIFY2(anchors.contains(link), qPrintable(link));
    }
};

QTEST_MAIN(TstWindows)
#include "tst_windows.moc"
