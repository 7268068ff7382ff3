/*
 * Mutes and unmutes a volume by way of a level stored in Prefs under the caller's key.
 */
#include "hud/VolumeMemory.h"

#include "platform/store/Prefs.h"
#include "platform/ui/Slider.h"

namespace dh {

void VolumeMemory::Toggle(Slider* slider, float volume, std::string_view memoryKey, const std::function<void(float)>& apply)
{
    Prefs& prefs = Prefs::Current();
    float next = 0.0f;
    if (volume != 0.0f) {
        prefs.SetFloat(memoryKey, slider ? slider->value() : volume);
    } else {
        next = prefs.GetFloat(memoryKey, 0.0f);
        // A missing key reads as 0, just like a stored 0. Both become 1, since applying 0 would
        // leave the sound muted.
        if (next == 0.0f) next = 1.0f;
    }
    if (slider) {
        slider->SetValue(next);
    } else {
        apply(next);
    }
}

void VolumeMemory::RememberBeforeSilence(float newValue, float volume, std::string_view memoryKey)
{
    if (newValue == 0.0f && volume != 0.0f) Prefs::Current().SetFloat(memoryKey, volume);
}

} // namespace dh
