#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace dh {

class PropertyReader;

// Every sound of the game by name, synthesised in code. LoadAll makes the whole set at
// start-up; Get makes a missing clip on first use, so tests and tools need no set-up.
class AudioClips {
public:
    // Synthesises every clip not made yet, spread over the machine's cores.
    static void LoadAll();
    // The clip by name ("coin1", "engineLoop"; case, '_' and '-' are ignored), or
    // nullptr with an error in the log when no such sound exists.
    static AudioClipPtr Get(std::string_view name);
    static std::vector<std::string> Names();
    // Makes a clip afresh without keeping it (tests, benchmarks).
    static AudioClipPtr Synthesise(std::string_view name);
    // Makes every clip afresh on all cores, in the order of Names().
    static std::vector<AudioClipPtr> SynthesiseAll();

    // Reads a clip property given by name in a scene file.
    static void Read(PropertyReader& reader, std::string_view property, AudioClipPtr& clip);
    static void Read(PropertyReader& reader, std::string_view property, std::vector<AudioClipPtr>& clips);
};

} // namespace dh
