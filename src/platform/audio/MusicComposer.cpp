/*
 * Turns a Song's text patterns into one looping stereo clip. The part methods (drums, bass, stabs,
 * pads, melody) only record placements through Play, which also notes the longest length each
 * distinct note needs. RenderNotes then synthesises each of those notes once, and Mix adds the
 * placements into the loop, slice by slice on several threads. Compose fixes this order: all
 * placements must exist before rendering, and the lead is mixed and echoed before the other parts
 * join it.
 */
#include "platform/audio/MusicComposer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/audio/ParallelJobs.h"
#include "platform/log/Log.h"

namespace dh {

namespace {

constexpr int kStepsPerBar = 16;

// Semitones above C for a note letter in either case: 'C' is index 2 and gives 0, 'A' is index 0
// and gives 9.
int PitchClass(char letter)
{
    static constexpr int classes[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return classes[(std::toupper(letter) - 'A') % 7];
}

// "F#m" -> root pitch class and whether it is minor.
std::pair<int, bool> ParseChord(const std::string& chord)
{
    if (chord.empty()) return {0, false};
    int root = PitchClass(chord[0]);
    size_t i = 1;
    if (i < chord.size() && chord[i] == '#') root += 1, ++i;
    // A flat adds 11 instead of taking 1 away, so the remainder below never sees a negative
    // number: "Bb" is 11 + 11 = 22, which gives 10.
    if (i < chord.size() && chord[i] == 'b') root += 11, ++i;
    return {root % 12, i < chord.size() && chord[i] == 'm'};
}

// "C#5" -> MIDI note 73; -1 for a rest or anything unreadable.
int ParseNote(const std::string& text)
{
    if (text.size() < 2 || text[0] == 'r') return -1;
    int pitch = PitchClass(text[0]);
    // Unlike in ParseChord a flat may go below zero here, because the octave is added afterwards:
    // "Cb4" is 60 - 1 = 59, the B just below. The octave is a single digit.
    size_t i = 1;
    if (text[i] == '#') pitch += 1, ++i;
    else if (text[i] == 'b') pitch -= 1, ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    return 12 * (text[i] - '0' + 1) + pitch;
}

// Equal temperament around A4: note 69 is 440 Hz and each 12 notes double it, so 57 gives 220 Hz.
float Hz(int midi) { return 440.0f * std::exp2((static_cast<float>(midi) - 69.0f) / 12.0f); }

// Compares the bits of |x|, which order as the values do and let the loop vectorise.
float LargestMagnitude(const float* samples, size_t count)
{
    uint32_t largest = 0;
    for (size_t i = 0; i < count; ++i) largest = std::max(largest, std::bit_cast<uint32_t>(samples[i]) & 0x7FFFFFFFu);
    return std::bit_cast<float>(largest);
}

float HitGain(char hit) { return hit == 'g' ? 0.4f : 1.0f; }

// Steps a note at index lasts: itself plus the holds after it.
int HeldSteps(const std::string& pattern, size_t index)
{
    // In "r--f" the note at index 0 lasts 3 steps. Counting stops at the end of the pattern, so a
    // hold does not run on into its next repeat.
    int steps = 1;
    while (index + steps < pattern.size() && pattern[index + steps] == '-') ++steps;
    return steps;
}

} // namespace

void MusicComposer::ForEachSlice(const std::function<void(size_t slice, int begin, int end)>& work) const
{
    ParallelJobs::Run(kSlices, 4, [&](size_t slice) {
        // A slice ends where the next begins, as both come from the same formula, so no two jobs
        // write the same sample and no frame is left out. With 1001 frames the first slices are
        // [0, 125) and [125, 250), and the last ends at 1001. The product is taken in 64 bits so
        // that it cannot overflow an int.
        const int begin = static_cast<int>(static_cast<int64_t>(totalFrames) * static_cast<int64_t>(slice) / kSlices);
        const int end = static_cast<int>(static_cast<int64_t>(totalFrames) * static_cast<int64_t>(slice + 1) / kSlices);
        work(slice, begin, end);
    });
}

void MusicComposer::MixSlice(std::vector<float>& mix, bool lead, int begin, int end) const
{
    for (const Placement& placement : placements) {
        if (placement.lead == lead) Mix(placement, mix, begin, end);
    }
}

// Keeps a reference to the song, and note keys point at its voices, so the song must outlive the
// composer. A step is rounded to whole frames once and the total built from it, which keeps all
// bars equally long; at 120 bpm a step is 60 / 120 / 4 = 0.125 s.
MusicComposer::MusicComposer(const Song& songIn)
    : song(songIn), stepFrames(static_cast<int>(std::lround(SoundBuilder::kRate * 60.0f / song.bpm / 4.0f))),
      totalFrames(stepFrames * kStepsPerBar * song.bars)
{
}

float MusicComposer::StepStart(int step) const
{
    // With a swing of 0.2, step 3 starts at 3.2 while step 4 stays at 4.
    return static_cast<float>(step) + (step % 2 == 1 ? song.swing : 0.0f);
}

void MusicComposer::Play(const SongVoice& voice, int midi, float step, int steps, float gain, bool lead)
{
    // Drums sound the same whatever the note and length, so they share one rendering.
    const NoteKey note{&voice, voice.pitched ? midi : 0};
    const int length = voice.pitched ? steps : 0;
    placements.push_back({note, step, length, gain, lead});
    Note& rendered = renderedNotes[note];
    // Keeps the longest length, so one rendering serves every placement: a note placed for 2 and
    // for 4 steps is rendered at 4. Placements added after RenderNotes would not be covered.
    rendered.steps = std::max(rendered.steps, length);
}

float MusicComposer::NoteSeconds(int steps) const { return static_cast<float>(steps * stepFrames) / SoundBuilder::kRate; }

std::vector<float> MusicComposer::Render(const NoteKey& note, int steps) const
{
    const auto& [voice, midi] = note;
    const float noteSeconds = NoteSeconds(steps);
    float longest = voice->pitched ? noteSeconds + voice->tail : 0.0f;
    for (const SynthLayer& layer : voice->layers) longest = std::max(longest, layer.at + (voice->pitched ? 0.0f : layer.length));
    // The seed depends only on the voice, note and length, so the noise is the same whichever
    // thread renders it and in whatever order.
    SoundBuilder builder(longest, voice->seed * 7919u + static_cast<uint32_t>(midi * 131 + steps));
    // Works on a copy of the layer, since the song's own layers hold multiples of the note
    // frequency that other notes still need. A freqEnd of 0 stays 0, which means no glide.
    for (SynthLayer layer : voice->layers) {
        if (voice->pitched) {
            const float hz = Hz(midi);
            layer.freq *= hz;
            layer.freqEnd *= hz;
            // Rings on past the buffer: each placement applies its own release.
            layer.length = longest + 1.0f;
        }
        builder.Add(layer);
    }
    return builder.TakeMono();
}

MusicComposer::Cut MusicComposer::CutOf(const Placement& placement, int renderedFrames) const
{
    const SongVoice& voice = *placement.note.first;
    // Drums play to the end of their rendering; a release that starts there never fades anything.
    if (!voice.pitched) return {renderedFrames, renderedFrames, 0.0f};
    const float seconds = NoteSeconds(placement.steps) + voice.tail;
    const int frames = std::min(renderedFrames, static_cast<int>(std::lround(seconds * SoundBuilder::kRate)));
    const int end = static_cast<int>(seconds * SoundBuilder::kRate);
    // The fade covers the tail plus the last 10 ms of the note proper. A note of 0.25 s with a
    // tail of 0.05 s ends at 0.30 s and fades from 0.24 s. At least one frame keeps the division
    // below defined.
    const int release = std::max(1, static_cast<int>((voice.tail + 0.01f) * SoundBuilder::kRate));
    return {frames, end - release, 1.0f / static_cast<float>(release)};
}

void MusicComposer::RenderNotes()
{
    std::vector<std::pair<const NoteKey*, Note*>> jobs;
    // Gives the jobs an index to work by. Map entries do not move, so the pointers hold, and each
    // job writes only its own note's samples.
    for (auto& [key, note] : renderedNotes) jobs.emplace_back(&key, &note);
    ParallelJobs::Run(jobs.size(), 4, [&](size_t i) { jobs[i].second->samples = Render(*jobs[i].first, jobs[i].second->steps); });
}

void MusicComposer::Mix(const Placement& placement, std::vector<float>& target, int sliceBegin, int sliceEnd) const
{
    const SongVoice& voice = *placement.note.first;
    const std::vector<float>& note = renderedNotes.at(placement.note).samples;
    const float gain = placement.gain * voice.gain;
    // Panning only turns down the far side: pan 0.5 gives left 0.5 and right 1, and the centre
    // plays both at full gain.
    const float left = gain * std::min(1.0f, 1.0f - voice.pan);
    const float right = gain * std::min(1.0f, 1.0f + voice.pan);
    const Cut cut = CutOf(placement, static_cast<int>(note.size()));
    // The note may wrap round the end of the loop, even more than once; add the parts
    // that fall into the slice.
    const int start = static_cast<int>(placement.step * static_cast<float>(stepFrames)) % totalFrames;
    // Each pass handles one run up to the loop's end. With 1000 frames, a note of 250 starting at
    // 900 fills [900, 1000) and then [0, 150); for the slice [0, 125) the second run gives first =
    // 100 and count = 125.
    for (int offset = 0; offset < cut.frames;) {
        const int frame = (start + offset) % totalFrames;
        const int run = std::min(cut.frames - offset, totalFrames - frame);
        const int from = std::max(frame, sliceBegin);
        const int to = std::min(frame + run, sliceEnd);
        if (to <= from) {
            offset += run;
            continue;
        }
        // Note frames [first, first + count) land on [from, to); the tail of the note fades.
        const int first = offset + (from - frame);
        const int count = to - from;
        // Frames before the release need no fade. With first = 100, count = 125 and a release from
        // 200, 100 frames are steady and 25 fade.
        const int steady = std::clamp(cut.releaseStart - first, 0, count);
        const float* in = note.data() + first;
        float* out = target.data() + static_cast<size_t>(from) * 2;
        for (int i = 0; i < steady; ++i) {
            out[2 * i] += in[i] * left;
            out[2 * i + 1] += in[i] * right;
        }
        for (int i = steady; i < count; ++i) {
            // Counted from the note's own frame, not the slice's, so a release split between two
            // slices continues without a jump.
            const float fade = std::max(static_cast<float>(cut.releaseStart - first - i) * cut.releaseStep + 1.0f, 0.0f);
            out[2 * i] += in[i] * fade * left;
            out[2 * i + 1] += in[i] * fade * right;
        }
        offset += run;
    }
}

void MusicComposer::PlayDrums()
{
    for (int bar = 0; bar < song.bars; ++bar) {
        // Every eighth bar and the last one end their phrase with a snare fill.
        const bool fill = (bar % 8 == 7 || bar == song.bars - 1) && !song.fillPattern.empty();
        const std::string& snares = fill ? song.fillPattern : song.snarePattern;
        for (int s = 0; s < kStepsPerBar; ++s) {
            const float at = StepStart(bar * kStepsPerBar + s);
            // A step past the end of a pattern counts as '.', so short or empty patterns simply
            // leave silence.
            auto hit = [s](const std::string& pattern) { return s < static_cast<int>(pattern.size()) ? pattern[s] : '.'; };
            if (hit(song.kickPattern) != '.') Play(song.kick, 0, at, 1, HitGain(hit(song.kickPattern)));
            if (hit(snares) != '.') Play(song.snare, 0, at, 1, HitGain(hit(snares)));
            const char hat = hit(song.hatPattern);
            if (hat == 'o') Play(song.openHat, 0, at, 1, 1.0f);
            else if (hat != '.') Play(song.hat, 0, at, 1, HitGain(hat));
        }
    }
}

void MusicComposer::PlayBass()
{
    for (int bar = 0; bar < song.bars; ++bar) {
        // Chords repeat when there are fewer than bars, and the list must not be empty. Minor or
        // major does not matter here, as the bass plays only roots, fifths and octaves.
        const int root = ParseChord(song.chords[static_cast<size_t>(bar) % song.chords.size()]).first;
        // For "Am" with bassOctave 2 this is 12 * 3 + 9 = 45, or 110 Hz.
        const int base = 12 * (song.bassOctave + 1) + root;
        for (size_t s = 0; s < song.bassPattern.size() && s < kStepsPerBar; ++s) {
            const char degree = song.bassPattern[s];
            const int offset = degree == 'r' ? 0 : degree == 'f' ? 7 : degree == 'o' ? 12 : -1;
            if (offset < 0) continue;
            Play(song.bass, base + offset, StepStart(bar * kStepsPerBar + static_cast<int>(s)), HeldSteps(song.bassPattern, s), 1.0f);
        }
    }
}

void MusicComposer::PlayStabs()
{
    if (song.stab.layers.empty()) return;
    for (int bar = 0; bar < song.bars; ++bar) {
        const int root = ParseChord(song.chords[static_cast<size_t>(bar) % song.chords.size()]).first;
        const int base = 12 * (song.chordOctave + 1) + root;
        for (size_t s = 0; s < song.stabPattern.size() && s < kStepsPerBar; ++s) {
            if (song.stabPattern[s] != 'x') continue;
            // Root, fifth and octave without a third, so the same stab fits major and minor
            // chords.
            for (int interval : {0, 7, 12}) {
                Play(song.stab, base + interval, StepStart(bar * kStepsPerBar + static_cast<int>(s)), HeldSteps(song.stabPattern, s), 0.6f);
            }
        }
    }
}

void MusicComposer::PlayPads()
{
    if (song.pad.layers.empty()) return;
    for (int bar = 0; bar < song.bars; ++bar) {
        const auto [root, minor] = ParseChord(song.chords[static_cast<size_t>(bar) % song.chords.size()]);
        const int base = 12 * (song.chordOctave + 2) + root;
        // The third decides the chord's colour: "Am" with chordOctave 3 gives 69, 72 and 76. Each
        // chord lasts its whole bar.
        for (int interval : {0, minor ? 3 : 4, 7}) Play(song.pad, base + interval, static_cast<float>(bar * kStepsPerBar), kStepsPerBar, 0.5f);
    }
}

void MusicComposer::PlayMelody()
{
    std::istringstream tokens(song.melody);
    std::string token;
    int step = 0;
    while (tokens >> token) {
        if (token == "|") continue;
        const size_t slash = token.find('/');
        // "A4/2" lasts 2 steps and "A4" one; an unreadable or zero length also counts as one, so
        // the melody always moves on.
        const int steps = slash == std::string::npos ? 1 : std::max(1, std::atoi(token.c_str() + slash + 1));
        const int midi = ParseNote(token.substr(0, slash));
        if (midi >= 0) Play(song.lead, midi, StepStart(step), steps, 1.0f, true);
        // Rests and unreadable notes advance the time too, which keeps the notes after them in
        // place.
        step += steps;
    }
    // A mismatch is only logged: a short melody leaves silence, and notes past the end wrap round
    // to the start in Mix.
    if (step != song.bars * kStepsPerBar) {
        Log::Warning("Music: melody covers " + std::to_string(step) + " steps of " + std::to_string(song.bars * kStepsPerBar));
    }
}

// Meant for one call per composer: placements are never cleared, so a second call would add every
// note again.
AudioClipPtr MusicComposer::Compose(const char* name, float peak)
{
    PlayDrums();
    PlayBass();
    PlayStabs();
    PlayPads();
    PlayMelody();
    RenderNotes();
    std::vector<float> mix(static_cast<size_t>(totalFrames) * 2, 0.0f);
    // The lead goes in alone first, so its echo runs in place; the rest adds on top.
    ForEachSlice([&](size_t, int begin, int end) { MixSlice(mix, true, begin, end); });
    SoundBuilder::EchoStereo(mix, static_cast<int>(song.leadEchoSteps * static_cast<float>(stepFrames)), song.leadEchoFeedback,
                             song.leadEchoWet, true);
    // Each slice writes its own peak, so the threads need no lock; the overall peak is known only
    // once all have finished, which is why scaling takes another pass.
    std::array<float, kSlices> loudest{};
    ForEachSlice([&](size_t slice, int begin, int end) {
        MixSlice(mix, false, begin, end);
        loudest[slice] = LargestMagnitude(mix.data() + static_cast<size_t>(begin) * 2, static_cast<size_t>(end - begin) * 2);
    });
    const float largest = *std::max_element(loudest.begin(), loudest.end());
    // A loudest sample of 2.5 with a peak of 0.5 scales by 0.2. A silent mix gets 0 rather than a
    // division by zero.
    const float scale = largest > 0.0f ? peak / largest : 0.0f;
    ForEachSlice([&](size_t, int begin, int end) {
        for (size_t i = static_cast<size_t>(begin) * 2; i < static_cast<size_t>(end) * 2; ++i) mix[i] *= scale;
    });
    return std::make_shared<AudioClip>(name, 2, mix);
}

} // namespace dh
