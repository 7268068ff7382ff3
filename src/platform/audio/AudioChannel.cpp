/*
 * Finds and stops the voices of one audio source. Stopping only marks a voice, which stays in the
 * list, so the lookups skip marked ones.
 */
#include "platform/audio/AudioChannel.h"

namespace dh {

AudioChannel::Voice* AudioChannel::MainVoice()
{
    for (Voice& voice : voices) {
        if (voice.isMain && !voice.stopping) return &voice;
    }
    return nullptr;
}

bool AudioChannel::HasAudibleVoice() const
{
    for (const Voice& voice : voices) {
        if (!voice.stopping) return true;
    }
    return false;
}

void AudioChannel::StopVoices(bool mainOnly)
{
    for (Voice& voice : voices) {
        if (!mainOnly || voice.isMain) voice.stopping = true;
    }
}

} // namespace dh
