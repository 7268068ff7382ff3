#pragma once

namespace dh {

// Connects the mixer to the SDL audio device (48 kHz stereo float, pulled by SDL's
// callback) and synthesises the clip set. Works with any driver, the dummy and disk ones
// included; when no device opens the game carries on silent, with a warning in the log.
class AudioSystem {
public:
    // Synthesises the clips and opens the device; true when a device is playing.
    static bool Init();
    // Only the device part of Init.
    static bool OpenDevice();
    static void Shutdown();
    static bool HasDevice();
};

} // namespace dh
