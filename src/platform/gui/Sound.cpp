#include "platform/gui/Sound.h"

#include "platform/sound/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace korvi {

namespace {

struct SoundState
{
    QString folder; // empty: the program's folder
    bool assumeNoDevice = false;
    QString moduleFile; // empty: the module built beside the binary
    QString failedModule; // the module path that would not load; not tried again
    decltype(&korvi_sound_play) play = nullptr;
    decltype(&korvi_sound_effect_count) effectCount = nullptr;
    decltype(&korvi_sound_output_count) outputCount = nullptr;
};

SoundState& state()
{
    static SoundState s;
    return s;
}

bool loadModule()
{
    SoundState& s = state();
    if (s.play)
        return true;

    // Only from the program's own folder, by absolute path: never from the current folder or a
    // library search path, where anyone could leave a library of that name.
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (programFolder.isEmpty() || !QDir::isAbsolutePath(programFolder))
        return false;
    const QString name = s.moduleFile.isEmpty() ? QStringLiteral(KORVI_SOUND_MODULE_FILE)
                                                : QFileInfo(s.moduleFile).fileName();
    const QString path = programFolder + QLatin1Char('/') + name;
    if (path == s.failedModule)
        return false;
    // Checked first so that QLibrary never goes looking for other spellings of the name.
    if (!QFileInfo(path).isFile()) {
        s.failedModule = path;
        return false;
    }

    // The library stays loaded when this object goes: the effects live as long as the program.
    QLibrary library(path);
    if (library.load()) {
        s.play = reinterpret_cast<decltype(s.play)>(library.resolve(soundPlayEntry));
        s.effectCount = reinterpret_cast<decltype(s.effectCount)>(library.resolve(soundEffectCountEntry));
        s.outputCount = reinterpret_cast<decltype(s.outputCount)>(library.resolve(soundOutputCountEntry));
        if (s.play && s.effectCount && s.outputCount)
            return true;
        s.play = nullptr;
        s.effectCount = nullptr;
        s.outputCount = nullptr;
        library.unload();
    }
    s.failedModule = path;
    return false;
}

} // namespace

void playSound(const QString& fileName)
{
    if (!QCoreApplication::instance() || fileName.isEmpty() || state().assumeNoDevice)
        return;
    const QString folder = state().folder.isEmpty() ? QCoreApplication::applicationDirPath() : state().folder;
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(path) || !loadModule())
        return;
    state().play(reinterpret_cast<const char16_t*>(path.utf16()), int(path.size()));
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
    return state().effectCount ? state().effectCount() : 0;
}

int soundOutputCount()
{
    return state().outputCount ? state().outputCount() : 0;
}

void setSoundModuleFile(const QString& fileName)
{
    state().moduleFile = fileName;
}

} // namespace korvi
