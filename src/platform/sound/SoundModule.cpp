#include "platform/sound/SoundModule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace korvi {

namespace {

// One effect per file, kept so a repeated sound does not reload its file. The effects are
// children of the application, so they go away with it; the module itself is never unloaded.
QHash<QString, QPointer<QSoundEffect>>& effects()
{
    static QHash<QString, QPointer<QSoundEffect>> table;
    return table;
}

} // namespace

} // namespace korvi

extern "C" void korvi_sound_play(const char16_t* path, int length)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !path || length <= 0)
        return;
    // With no device Qt reports a sound as playing for ever, so without one we make nothing.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;

    const QString file = QString::fromUtf16(path, length);
    QPointer<QSoundEffect>& effect = korvi::effects()[file];
    if (!effect) {
        effect = new QSoundEffect(app);
        effect->setSource(QUrl::fromLocalFile(file));
    }
    // The effect loads in the background and starts once loaded; play() never waits.
    effect->play();
}

extern "C" int korvi_sound_effect_count()
{
    int count = 0;
    for (const QPointer<QSoundEffect>& effect : std::as_const(korvi::effects()))
        count += effect ? 1 : 0;
    return count;
}

extern "C" int korvi_sound_output_count()
{
    return int(QMediaDevices::audioOutputs().size());
}
