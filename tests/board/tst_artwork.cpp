/*
 * Tests the artwork module's pictures. Each picture the boards ask for must have its logical size
 * and be painted at the application's pixel ratio, and invalid requests must yield null pixmaps.
 * Pegs, key pegs, digits, languages and looks are told apart by measuring pixels, through helpers
 * that sample a point, take an RGBA distance and count the share of visibly different pixels.
 * Repeated requests must return the cached picture, as their cache keys show.
 */
#include "board/Artwork.h"
#include "board/Command.h"

#include <QImage>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace korvi;
using namespace korvi::art;

namespace {

using Maker = std::function<QPixmap()>;

// fx and fy are fractions of the width and height. The clamp maps 1.0 to the last pixel rather
// than one past it: 0.5 on a 22-pixel image reads column 11, and 1.0 reads column 21. The
// coordinates are in device pixels, since toImage keeps the pixel ratio's size.
QColor pixelAt(const QPixmap& pixmap, qreal fx, qreal fy)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(qMin(image.width() - 1, int(image.width() * fx)),
                            qMin(image.height() - 1, int(image.height() * fy)));
}

// Euclidean distance over red, green, blue and alpha. Opaque black against opaque white is sqrt(3
// x 255^2), about 441; the largest possible distance is 510.
int distance(const QColor& a, const QColor& b)
{
    const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    const int da = a.alpha() - b.alpha();
    return int(std::sqrt(double(dr * dr + dg * dg + db * db + da * da)));
}

// Share of pixels that differ visibly between two pictures of the same size.
double differingShare(const QPixmap& a, const QPixmap& b)
{
    // Both images are converted to ARGB32 so that pixelColor reads them alike, whatever format
    // each was drawn in.
    const QImage x = a.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.toImage().convertToFormat(QImage::Format_ARGB32);
    // Pictures of different sizes count as wholly different: 1.0.
    if (x.size() != y.size())
        return 1.0;
    int differing = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            differing += distance(x.pixelColor(i, j), y.pixelColor(i, j)) > 40 ? 1 : 0;
    return double(differing) / (x.width() * x.height());
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    // One row per picture the code draws. Each lambda captures its arguments by value, so the
    // picture is made only when sizes() runs that row.
    void sizes_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QSize>("size");
        const auto F = Language::French;
        const auto E = Language::English;
        for (int c = 1; c <= 9; ++c) {
            QTest::addRow("peg %d", c) << Maker([c] { return pegPicture(c); }) << QSize(22, 22);
            QTest::addRow("drag %d", c) << Maker([c] { return dragPicture(c); }) << QSize(32, 32);
        }
        for (KeyPeg k : {KeyPeg::Black, KeyPeg::White, KeyPeg::Blank})
            QTest::addRow("key peg %d", int(k)) << Maker([k] { return keyPegPicture(k); }) << QSize(15, 13);
        // Digit pictures run from 0 to 10; 10 is the dash that digitsDiffer checks.
        for (int d = 0; d <= 10; ++d)
            QTest::addRow("digit %d", d) << Maker([d] { return clockDigit(d); }) << QSize(13, 23);
        // The button sizes the two boards and the pool window use, and an odd one.
        for (QSize s : {QSize(107, 22), QSize(72, 24), QSize(45, 29), QSize(47, 23), QSize(200, 9)})
            for (ButtonRole role : {ButtonRole::Validate, ButtonRole::Shuffle})
                for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Hover, ButtonLook::Pressed})
                    QTest::addRow("button %d/%d %dx%d", int(role), int(look), s.width(), s.height())
                        << Maker([=] { return buttonPicture(role, look, E, s); }) << s;
        // Menu-bar buttons 0 to 2, each drawn up and down.
        for (int b = 0; b <= 2; ++b)
            for (bool down : {false, true})
                QTest::addRow("menu bar %d %s", b, down ? "down" : "up")
                    << Maker([=] { return menuBarButton(b, down, F); }) << QSize(85, 19);
        // The item count is taken from menuCommands, so every menu's rows follow its command list.
        for (int m = 0; m <= 2; ++m)
            for (int i = 0; i < int(menuCommands(MenuId(m)).size()); ++i)
                for (ItemLook look : {ItemLook::Normal, ItemLook::Highlighted, ItemLook::Greyed})
                    QTest::addRow("menu %d item %d look %d", m, i, int(look))
                        << Maker([=] { return menuItemPicture(m, i, look, F); }) << QSize(95, 20);
        QTest::newRow("separator") << Maker([] { return menuSeparator(); }) << QSize(95, 20);
        // Every background from NormalBoard to Farewell, walked as integers, at the 350x674 size.
        for (int w = int(Background::NormalBoard); w <= int(Background::Farewell); ++w)
            QTest::addRow("background %d", w)
                << Maker([w] { return background(Background(w), QSize(350, 674)); }) << QSize(350, 674);
        // The compact board is drawn at its own size.
        QTest::newRow("compact board") << Maker([] { return background(Background::CompactBoard, QSize(354, 438)); })
                                       << QSize(354, 438);
        for (BoardStyle st : {BoardStyle::A, BoardStyle::B})
            QTest::addRow("preview %d", int(st)) << Maker([st] { return stylePreview(st, QSize(184, 169)); })
                                                 << QSize(184, 169);
        for (int s : {16, 32, 64})
            QTest::addRow("icon %d", s) << Maker([s] { return appIcon(s); }) << QSize(s, s);
    }

    // The logical size must match the row, the ratio must equal the application's, and the pixel
    // size must be their product: 22x22 at ratio 2 gives 44x44.
    void sizes()
    {
        QFETCH(Maker, make);
        QFETCH(QSize, size);
        const QPixmap picture = make();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        // Painted at the screen's ratio, so it stays sharp on high-dpi screens.
        QCOMPARE(picture.devicePixelRatio(), qApp->devicePixelRatio());
        QCOMPARE(picture.size(), (QSizeF(size) * picture.devicePixelRatio()).toSize());
    }

    // Out-of-range requests: peg and drag colour outside 1 to 9, digits outside 0 to 10, menu-bar
    // button 3, menu items past a menu's end, an empty size, a zero-sized icon.
    void invalidRequestsGiveNullPictures()
    {
        QVERIFY(pegPicture(0).isNull()); // a hidden peg that was never drawn
        QVERIFY(pegPicture(10).isNull());
        QVERIFY(dragPicture(0).isNull());
        QVERIFY(clockDigit(11).isNull());
        QVERIFY(clockDigit(-1).isNull());
        QVERIFY(menuBarButton(3, false, Language::French).isNull());
        QVERIFY(menuItemPicture(0, 4, ItemLook::Normal, Language::French).isNull());
        QVERIFY(menuItemPicture(2, 2, ItemLook::Normal, Language::English).isNull());
        QVERIFY(background(Background::Splash, QSize()).isNull());
        QVERIFY(appIcon(0).isNull());
    }

    // The body of each peg (below its mark) shows its own colour, far from every other one
    // and from the empty hole.
    void pegColoursAreDistinct()
    {
        // Both picture functions are wrapped in the same std::function type, so one loop checks
        // pegs and drag pictures alike.
        for (const auto& make : {std::function<QPixmap(int)>(pegPicture), std::function<QPixmap(int)>(dragPicture)}) {
            QList<QColor> body;
            for (int c = 1; c <= 9; ++c)
                body << pixelAt(make(c), 0.5, 0.8);
            for (int i = 0; i < body.size(); ++i)
                for (int j = i + 1; j < body.size(); ++j)
                    QVERIFY2(distance(body[i], body[j]) > 60,
                             qPrintable(QStringLiteral("colours %1 and %2").arg(i + 1).arg(j + 1)));
        }
    }

    // Colour-blind players tell pegs apart by their marks: the middles differ in shape too.
    void pegMarksDiffer()
    {
        // Starts at colour 2: colour 1's mark is not compared. Converting to grayscale discards
        // hue, so any pair must still differ by mark or brightness.
        for (int a = 2; a <= 9; ++a)
            for (int b = a + 1; b <= 9; ++b) {
                QImage x = pegPicture(a).toImage().convertToFormat(QImage::Format_Grayscale8);
                QImage y = pegPicture(b).toImage().convertToFormat(QImage::Format_Grayscale8);
                QVERIFY(x != y);
            }
    }

    void keyPegsDiffer()
    {
        const QPixmap black = keyPegPicture(KeyPeg::Black);
        const QPixmap white = keyPegPicture(KeyPeg::White);
        const QPixmap blank = keyPegPicture(KeyPeg::Blank);
        // Black and white must differ strongly at the centre, and each must differ from the blank
        // key peg in over a fifth of its pixels.
        QVERIFY(distance(pixelAt(black, 0.5, 0.5), pixelAt(white, 0.5, 0.5)) > 200);
        QVERIFY(differingShare(black, blank) > 0.2);
        QVERIFY(differingShare(white, blank) > 0.2);
    }

    void digitsDiffer()
    {
        // Each of the 55 pairs among the 11 digit pictures must differ in more than 2% of their
        // pixels.
        for (int a = 0; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b)
                QVERIFY2(differingShare(clockDigit(a), clockDigit(b)) > 0.02, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        // Lit segments are bright red, the rest of the face dark: the dash lights only its middle.
        const QColor middle = pixelAt(clockDigit(10), 0.5, 0.5);
        // 2.2 / 23 lands in the top segment's row of a 23-pixel-high digit. There the dash is
        // unlit: a dim red, neither bright nor black.
        const QColor top = pixelAt(clockDigit(10), 0.5, 2.2 / 23);
        QVERIFY(middle.red() > 200 && middle.green() < 80);
        QVERIFY(top.red() < 120 && top.red() > 20);
        // The corner of a digit lies outside every segment and is pure black.
        QCOMPARE(pixelAt(clockDigit(8), 0.02, 0.02), QColor(Qt::black));
    }

    // French and English versions of the same text-bearing picture, which must differ in at least
    // one pixel.
    void languagesDiffer_data()
    {
        QTest::addColumn<Maker>("french");
        QTest::addColumn<Maker>("english");
        const auto F = Language::French;
        const auto E = Language::English;
        const QSize s(107, 22);
        for (ButtonRole role : {ButtonRole::Validate, ButtonRole::Shuffle})
            for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Hover, ButtonLook::Pressed})
                QTest::addRow("button %d/%d", int(role), int(look))
                    << Maker([=] { return buttonPicture(role, look, F, s); })
                    << Maker([=] { return buttonPicture(role, look, E, s); });
        for (int b : {0, 2})
            QTest::addRow("menu bar %d", b) << Maker([=] { return menuBarButton(b, false, F); })
                                            << Maker([=] { return menuBarButton(b, false, E); });
        QTest::newRow("new game") << Maker([=] { return menuItemPicture(0, 0, ItemLook::Normal, F); })
                                  << Maker([=] { return menuItemPicture(0, 0, ItemLook::Normal, E); });
        QTest::newRow("about") << Maker([=] { return menuItemPicture(2, 1, ItemLook::Highlighted, F); })
                               << Maker([=] { return menuItemPicture(2, 1, ItemLook::Highlighted, E); });
    }

    void languagesDiffer()
    {
        QFETCH(Maker, french);
        QFETCH(Maker, english);
        // QImage comparison is pixel by pixel.
        QVERIFY(french().toImage() != english().toImage());
    }

    // Each button state must look different, as must the two button roles, a menu-bar button up
    // and down, a highlighted or greyed menu item, and the two board styles.
    void looksDiffer()
    {
        const QSize s(107, 22);
        const auto E = Language::English;
        const QImage normal = buttonPicture(ButtonRole::Validate, ButtonLook::Normal, E, s).toImage();
        const QImage hover = buttonPicture(ButtonRole::Validate, ButtonLook::Hover, E, s).toImage();
        const QImage pressed = buttonPicture(ButtonRole::Validate, ButtonLook::Pressed, E, s).toImage();
        QVERIFY(normal != hover && hover != pressed && normal != pressed);
        QVERIFY(buttonPicture(ButtonRole::Shuffle, ButtonLook::Normal, E, s).toImage() != normal);
        QVERIFY(menuBarButton(1, false, E).toImage() != menuBarButton(1, true, E).toImage());
        QVERIFY(menuItemPicture(1, 2, ItemLook::Normal, E).toImage()
                != menuItemPicture(1, 2, ItemLook::Highlighted, E).toImage());
        QVERIFY(menuItemPicture(0, 1, ItemLook::Normal, E).toImage()
                != menuItemPicture(0, 1, ItemLook::Greyed, E).toImage());
        QVERIFY(stylePreview(BoardStyle::A, QSize(184, 169)).toImage()
                != stylePreview(BoardStyle::B, QSize(184, 169)).toImage());
    }

    // The colour each window's background must show once its frame and textures are averaged out.
    void backgroundColours_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("normal board") << int(Background::NormalBoard) << QColor(255, 181, 145);
        QTest::newRow("compact board") << int(Background::CompactBoard) << QColor(255, 181, 145);
        QTest::newRow("pool") << int(Background::PoolWindow) << QColor(255, 181, 145);
        QTest::newRow("high score") << int(Background::HighScore) << QColor(192, 192, 192);
        QTest::newRow("splash") << int(Background::Splash) << QColor(255, 255, 255);
        QTest::newRow("farewell") << int(Background::Farewell) << QColor(192, 255, 255);
    }

    // Away from any frame or texture line the window's own colour shows (textures stay faint).
    void backgroundColours()
    {
        QFETCH(int, which);
        QFETCH(QColor, colour);
        const QImage image = background(Background(which), QSize(300, 400)).toImage();
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = 20; y < 60; ++y)
            for (int x = 20; x < 280; ++x) {
                const QColor c = image.pixelColor(x, y);
                r += c.red(), g += c.green(), b += c.blue(), ++n;
            }
        QVERIFY(distance(QColor(int(r / n), int(g / n), int(b / n)), colour) < 12);
    }

    // Equal cache keys mean the same pixmap data came back. The key must change with language and
    // size, and a peg and a drag picture of one colour are separate entries.
    void cacheSharesPictures()
    {
        QCOMPARE(pegPicture(4).cacheKey(), pegPicture(4).cacheKey());
        QCOMPARE(clockDigit(10).cacheKey(), clockDigit(10).cacheKey());
        const QSize s(72, 24);
        QCOMPARE(buttonPicture(ButtonRole::Shuffle, ButtonLook::Hover, Language::French, s).cacheKey(),
                 buttonPicture(ButtonRole::Shuffle, ButtonLook::Hover, Language::French, s).cacheKey());
        QVERIFY(buttonPicture(ButtonRole::Shuffle, ButtonLook::Hover, Language::French, s).cacheKey()
                != buttonPicture(ButtonRole::Shuffle, ButtonLook::Hover, Language::English, s).cacheKey());
        QVERIFY(buttonPicture(ButtonRole::Shuffle, ButtonLook::Hover, Language::French, s).cacheKey()
                != buttonPicture(ButtonRole::Shuffle, ButtonLook::Hover, Language::French, QSize(47, 23)).cacheKey());
        QCOMPARE(background(Background::NormalBoard, QSize(350, 674)).cacheKey(),
                 background(Background::NormalBoard, QSize(350, 674)).cacheKey());
        QVERIFY(pegPicture(4).cacheKey() != dragPicture(4).cacheKey());
    }
};

// QTEST_MAIN creates the application that pixmaps and qApp need.
QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
