/*
 * Builds the interface sounds and jingles from code. A recipe creates a SoundBuilder, adds layers
 * of tones and noise with their own start, length and envelope, may add an echo, and returns the
 * clip from Build. Bell, Sparkle and Brass are shared groups of layers that add to the builder
 * they are given. Recipes keep their state in local variables, so they do not depend on the order
 * they run in; Recipes lists them by name.
 */
#include "platform/audio/InterfaceSounds.h"

#include <cmath>

#include "platform/audio/SoundBuilder.h"
#include "platform/audio/SynthNoise.h"

namespace dh {

namespace {

using Wave = SynthLayer::Wave;
using Filter = SynthFilter::Mode;

// Turns a MIDI note number into Hz: note 69 is 440, 12 more doubles it, so 81 is 880 and 57 is
// 220.
float Midi(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

AudioClipPtr ButtonClick(const char* name)
{
    SoundBuilder b(0.07f, 11);
    // The falling sine gives the click its pitch, the triangle some body, and the 12 ms of
    // high-passed noise its sharp edge. Attacks of half a millisecond or less keep the start
    // crisp.
    b.Add({.wave = Wave::Sine, .length = 0.05f, .freq = 1700, .freqEnd = 1100, .freqTau = 0.01f, .attack = 0.0005f, .decay = 0.012f, .gain = 0.6f});
    b.Add({.wave = Wave::Triangle, .length = 0.04f, .freq = 420, .attack = 0.0005f, .decay = 0.01f, .gain = 0.3f});
    b.Add({.wave = Wave::Noise, .length = 0.012f, .attack = 0.0003f, .decay = 0.003f, .gain = 0.4f, .filter = Filter::HighPass, .cutoff = 3000});
    return b.Build(name, 0.55f);
}

AudioClipPtr PopUp(const char* name)
{
    SoundBuilder b(0.26f, 12);
    b.Add({.wave = Wave::Sine, .length = 0.22f, .freq = 300, .freqEnd = 1100, .freqTau = 0.06f, .attack = 0.003f, .decay = 0.07f, .gain = 0.7f});
    // Both ends of this glide are twice those of the sine above and the time constant is the same,
    // so the layers rise together an octave apart. Retune them as a pair.
    b.Add({.wave = Wave::Triangle, .length = 0.15f, .freq = 600, .freqEnd = 2200, .freqTau = 0.06f, .attack = 0.003f, .decay = 0.04f, .gain = 0.2f});
    b.Add({.wave = Wave::Noise, .length = 0.04f, .attack = 0.001f, .decay = 0.01f, .gain = 0.15f, .filter = Filter::BandPass, .cutoff = 1800, .resonance = 2.0f});
    return b.Build(name, 0.6f);
}

AudioClipPtr Coin(const char* name)
{
    SoundBuilder b(0.46f, 13);
    b.Add({.wave = Wave::Square, .length = 0.08f, .freq = Midi(83), .attack = 0.001f, .gain = 0.35f, .filter = Filter::LowPass, .cutoff = 5000});
    // The second note is five semitones above the first and starts at 0.075, just before the first
    // ends at 0.08, so no gap is heard between them.
    b.Add({.wave = Wave::Square, .at = 0.075f, .length = 0.38f, .freq = Midi(88), .attack = 0.001f, .decay = 0.12f, .gain = 0.35f, .filter = Filter::LowPass, .cutoff = 6000});
    // An octave above the second note and starting with it, for shine.
    b.Add({.wave = Wave::Sine, .at = 0.075f, .length = 0.3f, .freq = Midi(100), .attack = 0.001f, .decay = 0.06f, .gain = 0.15f});
    return b.Build(name, 0.6f);
}

// A struck bell: inharmonic partials that die away faster the higher they are.
void Bell(SoundBuilder& b, float at, float hz, float gain, float length)
{
    // The top partial sets the limit for hz: 8.93 times a base above about 2687 Hz passes 24 kHz,
    // half the sample rate, and cannot be reproduced at that pitch. The highest base used here,
    // Midi(96) at about 2093 Hz, reaches about 18.7 kHz.
    constexpr float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    for (int i = 0; i < 4; ++i) {
        // For length 0.8 the decay runs from 0.32 for the first partial to 0.08 for the fourth,
        // whose gain is the first's divided by 5.5.
        b.Add({.wave = Wave::Sine, .at = at, .length = length, .freq = hz * ratios[i], .attack = 0.0008f,
               .decay = length * 0.4f / (1.0f + i), .gain = gain / (1.0f + 1.5f * i)});
    }
}

AudioClipPtr Katching(const char* name)
{
    SoundBuilder b(0.9f, 14);
    // A fixed seed gives the same scatter of pings on each run.
    SynthNoise random(14);
    b.Add({.wave = Wave::Noise, .length = 0.06f, .attack = 0.0005f, .decay = 0.015f, .gain = 0.5f, .filter = Filter::HighPass, .cutoff = 2500});
    b.Add({.wave = Wave::Square, .length = 0.05f, .freq = 180, .attack = 0.0005f, .decay = 0.01f, .gain = 0.25f, .filter = Filter::LowPass, .cutoff = 1500});
    Bell(b, 0.05f, 1500, 0.35f, 0.8f);
    // The second bell follows 0.04 later at 4/3 of the first one's pitch, so the two are heard as
    // separate strikes.
    Bell(b, 0.09f, 2000, 0.28f, 0.7f);
    for (int i = 0; i < 5; ++i) {
        // Draws three values per ping, in the order start, pitch, pan. Adding, removing or
        // reordering a draw changes the pings that follow.
        b.Add({.wave = Wave::Sine, .at = random.Range(0.1f, 0.45f), .length = 0.08f, .freq = random.Range(3000, 5200),
               .attack = 0.0005f, .decay = 0.025f, .gain = 0.1f, .pan = random.Range(-0.5f, 0.5f)});
    }
    return b.Build(name, 0.75f);
}

// Plucked, bright arpeggio note used by the reward jingles.
void Sparkle(SoundBuilder& b, float at, float note, float gain, float length, float pan)
{
    b.Add({.wave = Wave::Triangle, .at = at, .length = length, .freq = Midi(note), .attack = 0.002f, .decay = length * 0.35f, .gain = gain, .pan = pan});
    // Doubles the note an octave up at 0.4 of the gain, shorter and on the opposite side: note 84
    // at gain 0.35 and pan -0.3 gets note 96 at 0.14 and pan 0.3.
    b.Add({.wave = Wave::Sine, .at = at, .length = length * 0.7f, .freq = Midi(note + 12), .attack = 0.002f, .decay = length * 0.2f, .gain = gain * 0.4f, .pan = -pan});
}

AudioClipPtr ChestCollected(const char* name)
{
    SoundBuilder b(1.1f, 15);
    const float notes[] = {84, 88, 91, 96};
    // Climbs a major chord from note 84 to its octave, swapping sides at each step. The last note
    // starts at 0.27 and is held for 0.7 instead of 0.3, so the phrase comes to rest on it.
    for (int i = 0; i < 4; ++i) Sparkle(b, 0.09f * i, notes[i], 0.35f, i == 3 ? 0.7f : 0.3f, i % 2 ? 0.3f : -0.3f);
    b.Add({.wave = Wave::Noise, .length = 0.7f, .attack = 0.1f, .decay = 0.2f, .gain = 0.08f, .tremoloHz = 18, .tremoloDepth = 0.8f,
           .filter = Filter::HighPass, .cutoff = 6000});
    b.Echo(0.11f, 0.3f, 0.35f);
    return b.Build(name, 0.7f);
}

// A brass-like voice: saw with an opening filter and a little vibrato.
void Brass(SoundBuilder& b, float at, float note, float length, float gain, float pan)
{
    // The cutoff falls from 4000 towards 1500, so a note starts bright and darkens as it is held.
    // Vibrato is kept for notes longer than 0.5; on the quick 0.12 notes of StageCompleted it
    // would only blur the pitch.
    b.Add({.wave = Wave::Saw, .at = at, .length = length, .freq = Midi(note), .attack = 0.012f, .decay = 0.4f, .sustain = 0.6f,
           .release = 0.08f, .gain = gain, .pan = pan, .vibratoHz = 5.5f, .vibratoCents = length > 0.5f ? 12.0f : 0.0f,
           .filter = Filter::LowPass, .cutoff = 4000, .cutoffEnd = 1500, .cutoffTau = 0.3f});
}

AudioClipPtr StageCompleted(const char* name)
{
    SoundBuilder b(1.9f, 16);
    // Three pickup notes of 0.12, spaced 0.13 apart, leave a short gap between them and lead to
    // the held note at 0.39. The chord, bass and cymbal-like noise below start at that same 0.39,
    // so a change of spacing must move them all.
    Brass(b, 0.0f, 79, 0.12f, 0.35f, 0);
    Brass(b, 0.13f, 84, 0.12f, 0.35f, 0);
    Brass(b, 0.26f, 88, 0.12f, 0.35f, 0);
    Brass(b, 0.39f, 91, 1.3f, 0.4f, 0);
    // Spreads the chord by pitch: notes 72, 76 and 79 get pans of -0.5, 0 and 0.375. At gain 0.15
    // it stays under the melody's 0.4.
    for (float note : {72.0f, 76.0f, 79.0f}) Brass(b, 0.39f, note, 1.3f, 0.15f, (note - 76.0f) / 8.0f);
    b.Add({.wave = Wave::Sine, .at = 0.39f, .length = 0.6f, .freq = Midi(48), .attack = 0.003f, .decay = 0.2f, .gain = 0.4f});
    b.Add({.wave = Wave::Noise, .at = 0.39f, .length = 1.4f, .attack = 0.002f, .decay = 0.4f, .gain = 0.12f, .filter = Filter::HighPass, .cutoff = 5000});
    b.Echo(0.15f, 0.25f, 0.25f);
    return b.Build(name, 0.8f);
}

AudioClipPtr DoubleReward(const char* name)
{
    SoundBuilder b(1.3f, 17);
    // The slow attack and the rising band-pass make a swell that leads into the first pair of
    // notes at 0.42.
    b.Add({.wave = Wave::Noise, .length = 0.5f, .attack = 0.3f, .decay = 0.1f, .gain = 0.35f, .filter = Filter::BandPass,
           .cutoff = 400, .cutoffEnd = 5000, .cutoffTau = 0.25f, .resonance = 1.5f});
    b.Add({.wave = Wave::Sine, .length = 0.45f, .freq = 200, .freqEnd = 900, .freqTau = 0.2f, .attack = 0.2f, .decay = 0.2f, .gain = 0.2f});
    // Two quick pairs, one for each reward. Within a pair the second note is seven semitones
    // higher and starts 0.065 later, before the first has ended at 0.07; the bell then closes at
    // 0.72.
    for (float at : {0.42f, 0.56f}) {
        b.Add({.wave = Wave::Square, .at = at, .length = 0.07f, .freq = Midi(88), .attack = 0.001f, .gain = 0.25f, .filter = Filter::LowPass, .cutoff = 6000});
        b.Add({.wave = Wave::Square, .at = at + 0.065f, .length = 0.3f, .freq = Midi(95), .attack = 0.001f, .decay = 0.1f, .gain = 0.25f,
               .filter = Filter::LowPass, .cutoff = 7000});
    }
    Bell(b, 0.72f, Midi(96), 0.3f, 0.55f);
    b.Echo(0.09f, 0.25f, 0.25f);
    return b.Build(name, 0.75f);
}

AudioClipPtr RedEyes(const char* name)
{
    SoundBuilder b(1.45f, 18);
    b.Add({.wave = Wave::Saw, .length = 1.35f, .freq = 110, .freqEnd = 73, .freqTau = 0.6f, .attack = 0.15f, .decay = 0.8f,
           .gain = 0.35f, .pan = -0.3f, .filter = Filter::LowPass, .cutoff = 900, .resonance = 2.0f});
    // Slightly sharp of the saw above and panned to the other side. The two beat against each
    // other at about 1.3 Hz at the start, slowing towards 0.8 Hz as the pitch sinks, which makes
    // the drone uneasy.
    b.Add({.wave = Wave::Saw, .length = 1.35f, .freq = 111.3f, .freqEnd = 73.8f, .freqTau = 0.6f, .attack = 0.15f, .decay = 0.8f,
           .gain = 0.35f, .pan = 0.3f, .filter = Filter::LowPass, .cutoff = 900, .resonance = 2.0f});
    b.Add({.wave = Wave::Sine, .length = 1.3f, .freq = 880, .attack = 0.3f, .decay = 0.6f, .gain = 0.12f, .vibratoHz = 7, .vibratoCents = 40});
    // The noise brightens while the saws fall, so tension grows although the pitch goes down.
    b.Add({.wave = Wave::Noise, .length = 1.2f, .attack = 0.4f, .decay = 0.3f, .gain = 0.25f, .filter = Filter::BandPass,
           .cutoff = 400, .cutoffEnd = 2500, .cutoffTau = 0.4f, .resonance = 1.2f});
    // Starts an octave below the first saw and fades early, to give the opening weight.
    b.Add({.wave = Wave::Sine, .length = 0.8f, .freq = 55, .freqEnd = 40, .freqTau = 0.3f, .attack = 0.004f, .decay = 0.3f, .gain = 0.5f});
    return b.Build(name, 0.8f);
}

AudioClipPtr OutOfFuel(const char* name)
{
    SoundBuilder b(1.35f, 19);
    // Uneven gaps of 0.18 and 0.22 make the three bursts sound like an engine that coughs and
    // fails to catch.
    for (float at : {0.0f, 0.18f, 0.4f}) {
        b.Add({.wave = Wave::Saw, .at = at, .length = 0.12f, .freq = 70, .freqEnd = 50, .freqTau = 0.05f, .attack = 0.003f, .decay = 0.05f,
               .gain = 0.4f, .filter = Filter::LowPass, .cutoff = 500, .drive = 1.5f});
        b.Add({.wave = Wave::Noise, .at = at, .length = 0.1f, .attack = 0.002f, .decay = 0.03f, .gain = 0.3f, .filter = Filter::LowPass, .cutoff = 800});
    }
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // Notes fall by a semitone every 0.2. The first two last 0.18 and stay apart; the last is
        // held for 0.5, slides down towards note 63 and wavers.
        b.Add({.wave = Wave::Square, .at = 0.55f + 0.2f * i, .length = last ? 0.5f : 0.18f, .freq = Midi(notes[i]),
               .freqEnd = last ? Midi(63) : 0.0f, .freqTau = 0.3f, .attack = 0.01f, .decay = last ? 0.3f : 0.0f,
               .release = 0.04f, .gain = 0.25f, .vibratoHz = last ? 6.0f : 0.0f, .vibratoCents = last ? 30.0f : 0.0f,
               .width = 0.35f, .filter = Filter::LowPass, .cutoff = 1800});
    }
    return b.Build(name, 0.7f);
}

AudioClipPtr MapCheckpoint(const char* name)
{
    SoundBuilder b(0.75f, 20);
    b.Add({.wave = Wave::Noise, .length = 0.012f, .attack = 0.0005f, .decay = 0.003f, .gain = 0.2f, .filter = Filter::BandPass, .cutoff = 3000});
    // This layer and the next two stack the same note in three octaves: 76, 88 and 100. The middle
    // one is loudest and rings longest, so it is the pitch the ear follows.
    b.Add({.wave = Wave::Triangle, .length = 0.2f, .freq = Midi(76), .attack = 0.001f, .decay = 0.1f, .gain = 0.3f});
    b.Add({.wave = Wave::Sine, .length = 0.7f, .freq = Midi(88), .attack = 0.001f, .decay = 0.25f, .gain = 0.4f});
    b.Add({.wave = Wave::Sine, .length = 0.4f, .freq = Midi(100), .attack = 0.001f, .decay = 0.12f, .gain = 0.15f});
    b.Echo(0.09f, 0.2f, 0.2f);
    return b.Build(name, 0.55f);
}

AudioClipPtr ChestRewardClaim(const char* name)
{
    SoundBuilder b(1.4f, 21);
    const float notes[] = {84, 86, 88, 91, 93, 96, 98, 100};
    // A run up the major pentatonic scale. Notes start 0.05 apart but last 0.3, so up to six
    // overlap; the gain of 0.2, against 0.35 in ChestCollected, leaves room for that.
    for (int i = 0; i < 8; ++i) Sparkle(b, 0.05f * i, notes[i], 0.2f, 0.3f, i % 2 ? 0.35f : -0.35f);
    b.Add({.wave = Wave::Noise, .length = 0.9f, .attack = 0.2f, .decay = 0.3f, .gain = 0.08f, .tremoloHz = 24, .tremoloDepth = 0.8f,
           .filter = Filter::HighPass, .cutoff = 7000});
    // The chord enters at 0.45, after the last run note has started at 0.35, and repeats notes 84,
    // 88 and 91 from the run, so the two agree.
    for (float note : {84.0f, 88.0f, 91.0f}) {
        b.Add({.wave = Wave::Sine, .at = 0.45f, .length = 0.85f, .freq = Midi(note), .attack = 0.004f, .decay = 0.35f, .gain = 0.2f});
    }
    b.Echo(0.12f, 0.35f, 0.3f);
    return b.Build(name, 0.75f);
}

// The studio logo: a low metal hit, then a rising power chord that rings out.
AudioClipPtr LogoSting(const char* name)
{
    SoundBuilder b(1.6f, 22);
    b.Add({.wave = Wave::Noise, .length = 0.15f, .attack = 0.001f, .decay = 0.05f, .gain = 0.35f, .filter = Filter::LowPass, .cutoff = 900});
    b.Add({.wave = Wave::Sine, .length = 0.5f, .freq = Midi(36), .freqEnd = Midi(31), .freqTau = 0.2f, .attack = 0.002f, .decay = 0.25f, .gain = 0.6f});
    // 220 Hz is note 57, the top note of the chord below, so the metal hit is in tune with it.
    Bell(b, 0.02f, 220, 0.25f, 1.0f);
    // Root, fifth and octave, with no third, so the chord is neither major nor minor.
    for (float note : {45.0f, 52.0f, 57.0f}) {
        b.Add({.wave = Wave::Square, .at = 0.18f, .length = 1.3f, .freq = Midi(note), .attack = 0.03f, .decay = 0.6f, .gain = 0.16f,
               .filter = Filter::LowPass, .cutoff = 1400});
    }
    b.Echo(0.14f, 0.3f, 0.25f);
    return b.Build(name, 0.75f);
}

} // namespace

std::vector<ClipRecipe> InterfaceSounds::Recipes()
{
    // The name reaches the recipe as its argument and goes on to Build, so a new sound needs a
    // function above and an entry here. The names are string literals and stay valid for the whole
    // run, as ClipRecipe keeps only the pointer.
    return {
        {"buttonClick", ButtonClick},   {"popUp", PopUp},
        {"coin1", Coin},                {"katching", Katching},
        {"chestCollected", ChestCollected}, {"stageCompleted", StageCompleted},
        {"doubleReward", DoubleReward}, {"redEyes", RedEyes},
        {"outOfFuel", OutOfFuel},       {"mapCheckpoint", MapCheckpoint},
        {"chestRewardClaim", ChestRewardClaim}, {"logoSting", LogoSting},
    };
}

} // namespace dh
