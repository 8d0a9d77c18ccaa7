#pragma once

#include <QtGlobal>

// The sound module's entry points. The program looks them up by name once it has loaded the
// module, so they are plain C functions taking plain types: nothing of Qt Multimedia shows here.
extern "C" {

// Plays the WAV file at the absolute path given as UTF-16 (length code units), without waiting.
// On a machine without a sound device it makes nothing.
Q_DECL_EXPORT void korvi_sound_play(const char16_t* path, int length);

// How many sound objects exist (one per file played), and how many sound outputs the machine has.
Q_DECL_EXPORT int korvi_sound_effect_count();
Q_DECL_EXPORT int korvi_sound_output_count();

} // extern "C"

namespace korvi {

inline constexpr char soundPlayEntry[] = "korvi_sound_play";
inline constexpr char soundEffectCountEntry[] = "korvi_sound_effect_count";
inline constexpr char soundOutputCountEntry[] = "korvi_sound_output_count";

} // namespace korvi
