#pragma once

#include <QString>

namespace korvi {

// Plays a WAV file from the program's folder ("2.wav", "4.wav") without waiting for it. A
// missing file or a machine without a sound device is silent; nothing ever blocks.
void playSound(const QString& fileName);

} // namespace korvi
