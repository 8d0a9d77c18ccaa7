#pragma once

#include <QString>

namespace korvi {

// Plays a WAV file from the program's folder ("2.wav", "4.wav") without waiting for it. A
// missing file or a machine without a sound device is silent; nothing ever blocks.
void playSound(const QString& fileName);

// For tests: play from another folder (an empty folder means the program's folder again), act
// as if the machine had no sound device, and count the sound objects made so far.
void setSoundFolder(const QString& folder);
void setAssumeNoSoundDevice(bool assume);
int soundEffectCount();

} // namespace korvi
