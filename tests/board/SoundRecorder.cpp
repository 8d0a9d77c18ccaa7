// A stand-in for the sound module: it plays nothing and counts the sounds it is asked to play,
// which the sound layer then reports as its effect count. A test program chooses it with
// setSoundModuleFile() before its first sound.
#include "platform/sound/SoundModule.h"

namespace {

int& played()
{
    static int count = 0;
    return count;
}

} // namespace

extern "C" void korvi_sound_play(const char16_t* path, int length)
{
    if (path && length > 0) ++played();
}

extern "C" int korvi_sound_effect_count()
{
    return played();
}

extern "C" int korvi_sound_output_count()
{
    return 1;
}
