/*
 * Checks the colour window on its own: its size and flags, the tile layout, and how left clicks
 * cycle one tile's mark. It also checks how the show/hide toggle places the window beside a board
 * and changes its caption, and that marks are painted and kept while the window is hidden. Where
 * placement matters, a plain QWidget with a set geometry is passed as the board.
 */
#include "board/ColourWindow.h"
#include "platform/Twips.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

using korvi::ColourWindow;

class TestColourWindow : public QObject
{
    Q_OBJECT

private:
    // Where the colour window must stand beside `board`: left of its frame with a 100-twip gap,
    // centred on it vertically.
    static QPoint expectedPlace(const QWidget& board, const ColourWindow& colours)
    {
        const QRect b = board.frameGeometry();
        const QSize own = colours.frameGeometry().size();
        // Both heights are frame heights, so window decorations count. The half-pixel result is
        // rounded with lround.
        const long top = std::lround(b.top() + b.height() / 2.0 - own.height() / 2.0);
        // The 100-twip gap is converted to pixels before it is subtracted from the board's left
        // edge.
        const long left = std::lround(b.left() - own.width() - 100.0 / korvi::kTwipsPerPixel);
        return {int(left), int(top)};
    }

private slots:
    void windowShape()
    {
        ColourWindow colours;
        QCOMPARE(colours.size(), korvi::twipsSize(780, 5610));
        QVERIFY(colours.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!colours.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!colours.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        QVERIFY(!colours.isVisible());
        QCOMPARE(colours.showColorCaption(), QStringLiteral("Voir les Couleurs"));
        // Tiles are 32-pixel squares in one column, 40 pixels apart: (332 − 12) / 8 = 40.
        QCOMPARE(ColourWindow::tileRect(0), QRect(10, 12, 32, 32));
        QCOMPARE(ColourWindow::tileRect(8), QRect(10, 332, 32, 32));
    }

    void clickCyclesTheMark_data()
    {
        QTest::addColumn<int>("tile");
        QTest::newRow("empty colour at the top") << 0;
        QTest::newRow("middle tile") << 4;
        QTest::newRow("last tile") << 8;
    }

    void clickCyclesTheMark()
    {
        QFETCH(int, tile);
        ColourWindow colours;
        colours.show();
        QVERIFY(QTest::qWaitForWindowExposed(&colours));

        const QPoint centre = ColourWindow::tileRect(tile).center();
        // Each left click moves the tile one step, from NoMark to InRow to NotInRow and back to
        // NoMark, and leaves every other tile unmarked.
        const int expected[] = {ColourWindow::InRow, ColourWindow::NotInRow, ColourWindow::NoMark};
        for (int step : expected) {
            QTest::mouseClick(&colours, Qt::LeftButton, {}, centre);
            QCOMPARE(colours.mark(tile), step);
            for (int other = 0; other < ColourWindow::kTileCount; ++other)
                if (other != tile) QCOMPARE(colours.mark(other), int(ColourWindow::NoMark));
        }
    }

    void clicksOutsideTilesChangeNothing()
    {
        ColourWindow colours;
        colours.show();
        QVERIFY(QTest::qWaitForWindowExposed(&colours));
        // Between two tiles, and with the right button on a tile.
        QTest::mouseClick(&colours, Qt::LeftButton, {}, QPoint(20, 50));
        QTest::mouseClick(&colours, Qt::RightButton, {}, ColourWindow::tileRect(2).center());
        // Indices −1 and 9 fall outside tiles 0 to 8 and leave every mark unchanged.
        colours.COULEURS_Click(-1);
        colours.COULEURS_Click(9);
        for (int i = 0; i < ColourWindow::kTileCount; ++i)
            QCOMPARE(colours.mark(i), int(ColourWindow::NoMark));
    }

    void showHideAndFollowTheBoard()
    {
        QWidget board;
        board.setGeometry(400, 150, 500, 601);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        ColourWindow colours;

        colours.menu_showcolor_Click(&board);
        QVERIFY(colours.isVisible());
        QCOMPARE(colours.showColorCaption(), QStringLiteral("Cacher les Couleurs"));
        QCOMPARE(colours.frameGeometry().topLeft(), expectedPlace(board, colours));
        // right() + 1 is the first pixel past the colour window's frame; for this board it stands
        // 7 pixels short of the board's left frame edge.
        QCOMPARE(colours.frameGeometry().right() + 1 + 7, board.frameGeometry().left());

        colours.menu_showcolor_Click(&board);
        QVERIFY(!colours.isVisible());
        QCOMPARE(colours.showColorCaption(), QStringLiteral("Voir les Couleurs"));

        // After the board is moved and resized, showing the window again places it against the new
        // geometry.
        board.setGeometry(700, 320, 480, 420);
        colours.menu_showcolor_Click(&board);
        QVERIFY(colours.isVisible());
        QCOMPARE(colours.frameGeometry().topLeft(), expectedPlace(board, colours));
    }

    void marksArePainted()
    {
        ColourWindow colours;
        colours.COULEURS_Click(0); // circle on the empty colour
        colours.COULEURS_Click(1);
        colours.COULEURS_Click(1); // cross on colour 2
        // grab paints the window without showing it. Pixel (9, 26) is one pixel left of tile 0 (x
        // 10 to 41), where the circle's outline is expected green. Pixel (26, 66) is near the
        // centre of tile 1 (y 52 to 83), where the cross is expected red.
        const QImage image = colours.grab().toImage();
        const QColor circleLeft = image.pixelColor(9, 26);
        QVERIFY2(circleLeft.green() > 100 && circleLeft.red() < 80, qPrintable(circleLeft.name()));
        const QColor crossMiddle = image.pixelColor(26, 66);
        QVERIFY2(crossMiddle.red() > 200 && crossMiddle.green() < 80, qPrintable(crossMiddle.name()));
    }

    void marksSurviveHiding()
    {
        QWidget board;
        board.setGeometry(400, 150, 500, 600);
        ColourWindow colours;
        colours.COULEURS_Click(1);
        colours.COULEURS_Click(5);
        colours.COULEURS_Click(5);

        // Three toggles leave the window shown. Marks set before it was ever shown survive the
        // hide in between.
        colours.menu_showcolor_Click(&board);
        colours.menu_showcolor_Click(&board);
        colours.menu_showcolor_Click(&board);

        QCOMPARE(colours.mark(1), int(ColourWindow::InRow));
        QCOMPARE(colours.mark(5), int(ColourWindow::NotInRow));
        QCOMPARE(colours.mark(0), int(ColourWindow::NoMark));
    }
};

QTEST_MAIN(TestColourWindow)
#include "tst_colourwindow.moc"
