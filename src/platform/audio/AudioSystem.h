#pragma once

namespace dh {

// Connects the mixer to the SDL audio device (48 kHz stereo float) and synthesises the
// clip set. Windowed, SDL's callback pulls the mixer in real time. Headless, each frame
// mixes its own 1/60 s of virtual time and queues it, so what the device (the disk driver
// in tests) receives follows the game however fast the frames run. Works with any driver;
// when no device opens the game carries on silent, with a warning in the log.
class AudioSystem {
public:
    // True when a device is playing.
    static bool Init();
    static void Shutdown();
    // Only the device part of Init.
    static bool OpenDevice(bool followsVirtualTime);
    static bool HasDevice();
};

} // namespace dh
