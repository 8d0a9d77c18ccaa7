#include "platform/gui/Sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace korvi;

namespace {

// The libraries this process has mapped, as the system lists them.
QByteArray loadedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

bool multimediaLoaded()
{
    return loadedLibraries().contains("libQt6Multimedia");
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        setSoundFolder(QString());
        setAssumeNoSoundDevice(false);
        setSoundModuleFile(QString());
    }

    // Runs before any sound loads the real module: once loaded, it stays.
    // A missing sound module is silent: no message, no sound object, no Qt Multimedia.
    void missingModuleIsSilent()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setSoundModuleFile(QStringLiteral("libkorvi_no_such_sound_module.so"));
        playSound(QStringLiteral("2.wav"));
        playSound(QStringLiteral("4.wav"));
        QCOMPARE(soundEffectCount(), 0);
        QCOMPARE(soundOutputCount(), 0);
        if (!loadedLibraries().isEmpty())
            QVERIFY(!multimediaLoaded());
    }

    // The program starts without Qt Multimedia; it comes with the first sound that has a file to
    // play, and only then.
    void multimediaComesWithFirstSound()
    {
        if (loadedLibraries().isEmpty())
            QSKIP("this system does not list a process's libraries");
        QVERIFY(!multimediaLoaded());

        QTemporaryDir empty;
        setSoundFolder(empty.path());
        playSound(QStringLiteral("2.wav"));
        setSoundFolder(QString());
        playSound(QString());
        setAssumeNoSoundDevice(true);
        playSound(QStringLiteral("4.wav"));
        QVERIFY(!multimediaLoaded());

        setAssumeNoSoundDevice(false);
        playSound(QStringLiteral("2.wav"));
        const QByteArray libraries = loadedLibraries();
        QVERIFY2(libraries.contains("korvi_sound"), "the sound module beside the binary did not load");
        QVERIFY(libraries.contains("libQt6Multimedia"));
    }

    // Nothing is created without a device: with none, Qt would report the sound as playing for ever.
    void noDeviceMakesNothing()
    {
        setAssumeNoSoundDevice(true);
        const int before = soundEffectCount();
        playSound(QStringLiteral("2.wav"));
        playSound(QStringLiteral("4.wav"));
        QCOMPARE(soundEffectCount(), before);
    }

    void missingFileIsSilent()
    {
        QTemporaryDir empty;
        setSoundFolder(empty.path());
        const int before = soundEffectCount();
        playSound(QStringLiteral("2.wav"));
        playSound(QString());
        QCOMPARE(soundEffectCount(), before);
    }

    // With this machine's real devices (often none here): at most one object per file, however
    // often it plays, and never one without a device.
    void oneEffectPerFile()
    {
        const int before = soundEffectCount();
        for (int i = 0; i < 3; ++i)
            playSound(QStringLiteral("4.wav"));
        const int made = soundEffectCount() - before;
        if (soundOutputCount() == 0)
            QCOMPARE(made, 0);
        else
            QVERIFY(made <= 1);
    }

    // The build writes both sounds beside the binary; check they are what the player will hear.
    void generatedSounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("menu click") << QStringLiteral("2.wav") << 0.030 << 0.060;
        QTest::newRow("win tune") << QStringLiteral("4.wav") << 0.700 << 1.300;
    }

    void generatedSounds()
    {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        QFile wav(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file);
        QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(wav.fileName()));
        const QByteArray bytes = wav.readAll();
        QVERIFY(bytes.size() > 44);
        QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));

        // Walk the chunks: "fmt " must come before "data".
        bool haveFormat = false;
        QByteArray samples;
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const QByteArray id = bytes.mid(at, 4);
            const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
            const char* body = bytes.constData() + at + 8;
            QVERIFY(at + 8 + qsizetype(length) <= bytes.size());
            if (id == "fmt ") {
                QCOMPARE(qFromLittleEndian<quint16>(body), quint16(1)); // PCM
                QCOMPARE(qFromLittleEndian<quint16>(body + 2), quint16(1)); // mono
                QCOMPARE(qFromLittleEndian<quint32>(body + 4), quint32(22050));
                QCOMPARE(qFromLittleEndian<quint16>(body + 14), quint16(16));
                haveFormat = true;
            } else if (id == "data") {
                QVERIFY(haveFormat);
                samples = bytes.mid(at + 8, length);
            }
            at += 8 + length + (length & 1);
        }
        QVERIFY(!samples.isEmpty());

        const double seconds = samples.size() / 2 / 22050.0;
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
            peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(samples.constData() + i))));
        QVERIFY(peak > 1000);   // audible
        QVERIFY(peak < 32767);  // and not clipped
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
