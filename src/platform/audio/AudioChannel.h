#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"

namespace dh {

enum class AudioGroup { Music, Effects };

// What the mixer plays for one audio source: the source's settings and its voices (the
// main clip and any one-shots). Shared by the source and the mixer; every access holds
// the mixer's lock, since the device callback reads it on its own thread.
class AudioChannel {
public:
    struct Voice {
        AudioClipPtr clip;
        double position = 0.0;   // in clip frames
        float volumeScale = 1.0f;
        float appliedGain = -1.0f;  // gain reached at the end of the last block; < 0 before the first
        bool loop = false;
        bool isMain = false;
        bool stopping = false;      // fading out to avoid a click, then dropped
    };

    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool paused = false;
    bool released = false;  // its source is gone: fade what plays, then drop the channel
    AudioGroup group = AudioGroup::Effects;
    std::vector<Voice> voices;

    Voice* MainVoice();
    bool HasAudibleVoice() const;
    void StopVoices(bool mainOnly);
};

} // namespace dh
