#include "platform/gui/Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace korvi {

namespace {

struct SoundState
{
    QString folder; // empty: the program's folder
    bool assumeNoDevice = false;
    // One effect per file, kept so a repeated sound does not reload its file. The effects are
    // children of the application, so they go away with it.
    QHash<QString, QPointer<QSoundEffect>> effects;
};

SoundState& state()
{
    static SoundState s;
    return s;
}

bool haveSoundDevice()
{
    // With no device Qt reports a sound as playing for ever, so without one we make nothing.
    return !state().assumeNoDevice && !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

void playSound(const QString& fileName)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || fileName.isEmpty())
        return;
    const QString folder = state().folder.isEmpty() ? QCoreApplication::applicationDirPath() : state().folder;
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(path) || !haveSoundDevice())
        return;

    QPointer<QSoundEffect>& effect = state().effects[path];
    if (!effect) {
        effect = new QSoundEffect(app);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // The effect loads in the background and starts once loaded; play() never waits.
    effect->play();
}

void setSoundFolder(const QString& folder)
{
    state().folder = folder;
}

void setAssumeNoSoundDevice(bool assume)
{
    state().assumeNoDevice = assume;
}

int soundEffectCount()
{
    int count = 0;
    for (const QPointer<QSoundEffect>& effect : std::as_const(state().effects))
        count += effect ? 1 : 0;
    return count;
}

} // namespace korvi
