#pragma once

#include <QString>

namespace korvi {

// Plays a WAV file from the program's folder ("2.wav", "4.wav") without waiting for it. A
// missing file or a machine without a sound device is silent; nothing ever blocks.
// The sound player (Qt Multimedia and what it brings) is a module beside the binary, loaded on
// the first sound that has a file to play; a missing module is silent too.
void playSound(const QString& fileName);

// For tests: play from another folder (an empty folder means the program's folder again), act
// as if the machine had no sound device, and count the sound objects made so far (0 while the
// module is not loaded).
void setSoundFolder(const QString& folder);
void setAssumeNoSoundDevice(bool assume);
int soundEffectCount();

// For tests: the sound outputs the module sees (0 while it is not loaded), and another file name
// for the module, still looked up in the program's folder only (empty means the real module).
// A module that failed to load is tried again only under another name.
int soundOutputCount();
void setSoundModuleFile(const QString& fileName);

} // namespace korvi
