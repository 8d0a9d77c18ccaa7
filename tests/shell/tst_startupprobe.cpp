// The benchmark's start-up probe ends the program right after its first paint. It used to do so
// in every build as soon as KORVI_BENCH_FIRST_PAINT was set, the installed game included; only
// the benchmark's own build (KORVI_BENCH_PROBE) may have it.
#include "shell/StartupProbe.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

class TstStartupProbe : public QObject
{
    Q_OBJECT
private slots:
    void ignoredOutsideTheBenchmarkBuild()
    {
        qputenv("KORVI_BENCH_FIRST_PAINT", "1");
        QObject* app = QCoreApplication::instance();
        const QObjectList before = app->children();
        korvi::installStartupProbe({QStringLiteral("FrmNormal")});
        // The probe would watch the application's events through an object of its own.
        QCOMPARE(app->children(), before);

        // A painted window of the watched name leaves the program running.
        QWidget board;
        board.setObjectName(QStringLiteral("FrmNormal"));
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        board.repaint();
        QCoreApplication::processEvents();
        QVERIFY(board.isVisible());
        qunsetenv("KORVI_BENCH_FIRST_PAINT");
    }
};

QTEST_MAIN(TstStartupProbe)
#include "tst_startupprobe.moc"
