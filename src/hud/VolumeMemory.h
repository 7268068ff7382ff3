#pragma once
#include <functional>
#include <string_view>

namespace dh {

class Slider;

// The mute buttons' memory, shared by every sound settings panel: muting remembers the level
// a volume had under its key ("oldMusicSlider", "oldSoundSlider"); unmuting brings it back,
// or full volume when nothing (or 0) was remembered.
class VolumeMemory {
public:
    // Mutes or unmutes through the slider (whose change handler applies the volume), or
    // through apply when there is no slider.
    static void Toggle(Slider* slider, float volume, std::string_view memoryKey, const std::function<void(float)>& apply);
    // A slider moved to 0 from a sounding volume remembers that volume.
    static void RememberBeforeSilence(float newValue, float volume, std::string_view memoryKey);
};

} // namespace dh
