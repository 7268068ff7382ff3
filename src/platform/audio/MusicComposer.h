#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/SoundBuilder.h"

namespace dh {

// An instrument of a song. Pitched voices read each layer's freq and freqEnd as
// multiples of the played note's frequency; drums use them as they are.
struct SongVoice {
    std::vector<SynthLayer> layers;
    bool pitched = true;
    float tail = 0.05f;  // seconds a note rings on after its length
    float gain = 1.0f;
    float pan = 0.0f;
    uint32_t seed = 1;   // noise of drums
};

// A loop of bars in 4/4, sixteen steps a bar. Patterns are sixteen characters a bar:
// 'x' a hit, 'g' a soft hit, 'o' an open hi-hat, '.' nothing; bass and stab patterns use
// 'r' root, 'f' fifth, 'o' octave (stabs: 'x'), and '-' holds the previous note a step.
// The melody is "A4/2 C5/2 r/4 ..." (note or rest, then its length in steps).
struct Song {
    float bpm = 120.0f;
    int bars = 16;
    float swing = 0.0f;                // odd steps are late by this share of a step
    std::vector<std::string> chords;   // one a bar: "Am", "F#m", "G"
    SongVoice kick, snare, hat, openHat, bass, lead, pad, stab;
    std::string kickPattern, snarePattern, hatPattern, fillPattern, bassPattern, stabPattern;
    std::string melody;
    float leadEchoSteps = 3.0f;
    float leadEchoFeedback = 0.3f;
    float leadEchoWet = 0.3f;
    int bassOctave = 2;
    int chordOctave = 3;
};

// Renders a song into a seamless stereo loop: every note that rings past the end wraps
// round onto the start, as it would when the loop plays again.
class MusicComposer {
public:
    explicit MusicComposer(const Song& song);
    AudioClipPtr Compose(const char* name, float peak);

private:
    // A voice's note at one pitch (0 for drums). Lengths of it share one rendering,
    // long enough for the longest; each placement fades out where its own note ends.
    using NoteKey = std::pair<const SongVoice*, int>;
    struct Note {
        int steps = 0;  // the longest placed
        std::vector<float> samples;
    };
    // Where a placed note of some length stops and how it fades before that.
    struct Cut {
        int frames;
        int releaseStart;
        float releaseStep;
    };
    struct Placement {
        NoteKey note;
        float step;
        int steps;
        float gain;
        bool lead;  // goes through the lead's echo
    };

    void PlayDrums();
    void PlayBass();
    void PlayStabs();
    void PlayPads();
    void PlayMelody();
    void Play(const SongVoice& voice, int midi, float step, int steps, float gain, bool lead = false);
    // Renders every distinct note once, spread over the machine's cores.
    void RenderNotes();
    std::vector<float> Render(const NoteKey& note, int steps) const;
    Cut CutOf(const Placement& placement, int renderedFrames) const;
    float NoteSeconds(int steps) const;
    // Time slices of the loop on separate cores; each adds its notes in the same order.
    static constexpr int kSlices = 8;
    void ForEachSlice(const std::function<void(size_t slice, int begin, int end)>& work) const;
    // Adds the lead's placements, or all the others, to frames [begin, end).
    void MixSlice(std::vector<float>& mix, bool lead, int begin, int end) const;
    // Adds the part of a placed note that falls into frames [sliceBegin, sliceEnd).
    void Mix(const Placement& placement, std::vector<float>& target, int sliceBegin, int sliceEnd) const;
    float StepStart(int step) const;

    const Song& song;
    int stepFrames;
    int totalFrames;
    std::vector<Placement> placements;
    std::map<NoteKey, Note> renderedNotes;
};

} // namespace dh
