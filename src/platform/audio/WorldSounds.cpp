/*
 * Synthesises one-shot sound effects out of stacked oscillator and noise layers. Each recipe opens
 * a SoundBuilder with a fixed length and its own seed, adds layers, and finishes with Build, which
 * gives the buffer away, so every Add must come before it. Each layer's start plus length stays
 * inside the builder's length. Layer gains set only the balance within a clip, because Build
 * scales the result to the peak it is given. Scattered details draw from a seeded SynthNoise, so
 * the order of draws is part of the sound. The table at the end pairs clip names with these
 * recipes.
 */
#include "platform/audio/WorldSounds.h"

#include "platform/audio/SoundBuilder.h"
#include "platform/audio/SynthNoise.h"

namespace dh {

namespace {

using Wave = SynthLayer::Wave;
using Filter = SynthFilter::Mode;

// Gunshot: a saturated noise blast closing its filter fast, a chest thump and a crack.
AudioClipPtr Shot(const char* name, uint32_t seed, float brightness, float thumpHz, float tail)
{
    SoundBuilder b(0.4f, seed);
    // The cutoff falls from brightness towards 700 Hz, so the blast starts sharp and turns dull.
    // With 9000 it is near 3750 Hz after one time constant of 0.05 s.
    b.Add({.wave = Wave::Noise, .length = 0.35f, .attack = 0.0005f, .decay = 0.06f, .gain = 0.9f, .filter = Filter::LowPass,
           .cutoff = brightness, .cutoffEnd = 700, .cutoffTau = 0.05f, .drive = 2.0f});
    b.Add({.wave = Wave::Sine, .length = 0.22f, .freq = thumpHz, .freqEnd = 42, .freqTau = 0.03f, .attack = 0.0005f, .decay = 0.06f, .gain = 0.8f});
    b.Add({.wave = Wave::Noise, .length = 0.012f, .attack = 0.0002f, .decay = 0.002f, .gain = 0.6f, .filter = Filter::BandPass, .cutoff = 2500, .resonance = 1.0f});
    // A quiet, dull remainder that starts 20 ms late, so the crack is heard first. It ends at 0.37
    // s, just inside the 0.4 s buffer, which limits how far its start or length can grow.
    b.Add({.wave = Wave::Noise, .at = 0.02f, .length = 0.35f, .attack = 0.01f, .decay = tail, .gain = 0.2f, .filter = Filter::LowPass, .cutoff = 1200});
    return b.Build(name, 0.9f);
}

// The tail argument is a decay time constant, not a length: 0.15 s into the decay, 0.05 leaves
// about 5% of the level, while the 0.12 of the second shot leaves about 29%.
AudioClipPtr Shot1(const char* name) { return Shot(name, 31, 9000, 160, 0.05f); }
AudioClipPtr Shot2(const char* name) { return Shot(name, 32, 7000, 130, 0.12f); }

// Growl: a buzzing voice through two formants, gurgling tremolo and a rasping breath.
AudioClipPtr Roar(const char* name, uint32_t seed, float length, float hz, float formant)
{
    SoundBuilder b(length + 0.05f, seed);
    // Glide and decay times scale with length, so a longer roar keeps the same shape. At 95 Hz the
    // pitch heads for 74 Hz and has nearly arrived after its two time constants. Sustain holds the
    // level at 0.3, so the 0.1 s release is what brings the end down to silence.
    b.Add({.wave = Wave::Saw, .length = length, .freq = hz, .freqEnd = hz * 0.78f, .freqTau = length * 0.5f, .attack = 0.12f,
           .decay = length * 0.5f, .sustain = 0.3f, .release = 0.1f, .gain = 0.5f, .vibratoHz = 5, .vibratoCents = 60,
           .tremoloHz = 23, .tremoloDepth = 0.45f, .filter = Filter::BandPass, .cutoff = formant, .resonance = 2.5f, .drive = 2.0f});
    // A ratio of 2.03 rather than 2 keeps this voice slightly off the octave: 192.85 Hz against
    // the 190 Hz second harmonic of the first voice, which makes a slow, rough beating. Its filter
    // sits higher, at 1295 Hz for a formant of 700.
    b.Add({.wave = Wave::Saw, .length = length, .freq = hz * 2.03f, .freqEnd = hz * 1.6f, .freqTau = length * 0.5f, .attack = 0.12f,
           .decay = length * 0.5f, .sustain = 0.3f, .release = 0.1f, .gain = 0.25f, .vibratoHz = 5, .vibratoCents = 60,
           .filter = Filter::BandPass, .cutoff = formant * 1.85f, .resonance = 3.0f});
    // The breath pulses at 31 Hz against the voice's 23 Hz, so the two flutters do not lock
    // together. Its band sinks from 1.6 times the formant to the formant itself.
    b.Add({.wave = Wave::Noise, .length = length, .attack = 0.1f, .decay = length * 0.5f, .release = 0.1f, .gain = 0.35f,
           .tremoloHz = 31, .tremoloDepth = 0.5f, .filter = Filter::BandPass, .cutoff = formant * 1.6f, .cutoffEnd = formant,
           .cutoffTau = length * 0.5f, .resonance = 1.5f});
    return b.Build(name, 0.8f);
}

AudioClipPtr ZombieRoar1(const char* name) { return Roar(name, 41, 1.0f, 95, 700); }
AudioClipPtr ZombieRoar2(const char* name) { return Roar(name, 42, 1.25f, 70, 560); }

// Death groan falling away, then the body hitting the ground.
AudioClipPtr Death(const char* name, uint32_t seed, float startHz, float formant)
{
    SoundBuilder b(0.85f, seed);
    // Pitch and filter sink with the same 0.3 s time constant, so the voice darkens as it drops.
    // From 180 Hz it has reached about 83 Hz when the body lands at 0.5 s.
    b.Add({.wave = Wave::Saw, .length = 0.75f, .freq = startHz, .freqEnd = 60, .freqTau = 0.3f, .attack = 0.03f, .decay = 0.35f,
           .release = 0.1f, .gain = 0.5f, .tremoloHz = 18, .tremoloDepth = 0.4f, .filter = Filter::BandPass, .cutoff = formant,
           .cutoffEnd = formant * 0.5f, .cutoffTau = 0.3f, .resonance = 2.0f, .drive = 1.5f});
    b.Add({.wave = Wave::Noise, .length = 0.4f, .attack = 0.01f, .decay = 0.15f, .gain = 0.25f, .filter = Filter::BandPass, .cutoff = 900});
    // The fall is this low thump plus the noise slap below, and both start at 0.5 s. Move them
    // together, or one impact becomes two; the groan still sounds underneath until 0.75 s.
    b.Add({.wave = Wave::Sine, .at = 0.5f, .length = 0.3f, .freq = 75, .freqEnd = 40, .freqTau = 0.05f, .attack = 0.002f, .decay = 0.08f, .gain = 0.45f});
    b.Add({.wave = Wave::Noise, .at = 0.5f, .length = 0.2f, .attack = 0.001f, .decay = 0.05f, .gain = 0.25f, .filter = Filter::LowPass, .cutoff = 900});
    return b.Build(name, 0.75f);
}

AudioClipPtr ZombieDeath1(const char* name) { return Death(name, 51, 180, 800); }
AudioClipPtr ZombieDeath2(const char* name) { return Death(name, 52, 260, 1200); }

// Small wet bubbles and drips scattered over a span.
void Drips(SoundBuilder& b, SynthNoise& random, int count, float from, float to, float lowHz, float highHz, float gain)
{
    // The generator belongs to the caller and moves on with every drip, so a change of count also
    // changes whatever the caller draws afterwards.
    for (int i = 0; i < count; ++i) {
        const float hz = random.Range(lowHz, highHz);
        // Braced initialisers run left to right, so each drip draws pitch, then start, then pan.
        // Another order or an extra draw gives a different pattern for the same seed. The rising
        // pitch makes the bubble: 500 Hz climbs towards 1100 Hz.
        b.Add({.wave = Wave::Sine, .at = random.Range(from, to), .length = 0.06f, .freq = hz, .freqEnd = hz * 2.2f, .freqTau = 0.03f,
               .attack = 0.001f, .decay = 0.02f, .gain = gain, .pan = random.Range(-0.4f, 0.4f)});
    }
}

AudioClipPtr ZombieSplat(const char* name)
{
    SoundBuilder b(0.6f, 61);
    SynthNoise random(61);
    b.Add({.wave = Wave::Noise, .length = 0.35f, .attack = 0.001f, .decay = 0.08f, .gain = 0.9f, .filter = Filter::LowPass,
           .cutoff = 4000, .cutoffEnd = 300, .cutoffTau = 0.06f, .drive = 1.0f});
    b.Add({.wave = Wave::Sine, .length = 0.25f, .freq = 110, .freqEnd = 40, .freqTau = 0.04f, .attack = 0.001f, .decay = 0.07f, .gain = 0.7f});
    // The latest drip can start just before 0.4 s and lasts 0.06 s, so it ends within the 0.6 s
    // buffer. The panned drips also make this clip stereo.
    Drips(b, random, 6, 0.05f, 0.4f, 500, 1300, 0.15f);
    return b.Build(name, 0.85f);
}

AudioClipPtr WaterDive(const char* name)
{
    SoundBuilder b(1.2f, 62);
    SynthNoise random(62);
    // The main splash sinks from a bright hiss to a dull wash, while the short high-passed layer
    // after it supplies the initial spray.
    b.Add({.wave = Wave::Noise, .length = 1.0f, .attack = 0.04f, .decay = 0.3f, .release = 0.1f, .gain = 0.7f, .filter = Filter::BandPass,
           .cutoff = 2500, .cutoffEnd = 400, .cutoffTau = 0.35f, .resonance = 0.7f});
    b.Add({.wave = Wave::Noise, .length = 0.3f, .attack = 0.002f, .decay = 0.06f, .gain = 0.4f, .filter = Filter::HighPass, .cutoff = 4000});
    b.Add({.wave = Wave::Sine, .length = 0.3f, .freq = 70, .freqEnd = 40, .freqTau = 0.05f, .attack = 0.002f, .decay = 0.1f, .gain = 0.5f});
    Drips(b, random, 12, 0.15f, 0.95f, 400, 1100, 0.14f);
    return b.Build(name, 0.8f);
}

// Splintering wood: a thud, a cluster of resonant cracks and some clatter afterwards.
AudioClipPtr Wood(const char* name, uint32_t seed, float length, float thudHz, int cracks, float crackSpan)
{
    SoundBuilder b(length, seed);
    // One generator serves both loops below, so changing the number of cracks also moves and
    // retunes the clatter that follows them.
    SynthNoise random(seed);
    b.Add({.wave = Wave::Triangle, .length = 0.3f, .freq = thudHz, .freqEnd = thudHz * 0.6f, .freqTau = 0.05f, .attack = 0.001f, .decay = 0.07f, .gain = 0.7f});
    b.Add({.wave = Wave::Noise, .length = 0.08f, .attack = 0.0005f, .decay = 0.02f, .gain = 0.7f, .filter = Filter::BandPass, .cutoff = 1200,
           .resonance = 2.0f, .drive = 2.0f});
    for (int i = 0; i < cracks; ++i) {
        // Four draws per crack, in field order: start, gain, pan and cutoff. The 12 ms decay
        // through a resonant band gives each burst a short, pitched knock instead of a plain
        // click.
        b.Add({.wave = Wave::Noise, .at = random.Range(0.0f, crackSpan), .length = 0.06f, .attack = 0.0005f, .decay = 0.012f,
               .gain = random.Range(0.3f, 0.55f), .pan = random.Range(-0.3f, 0.3f), .filter = Filter::BandPass,
               .cutoff = random.Range(600, 2400), .resonance = 4.0f});
    }
    b.Add({.wave = Wave::Noise, .length = length * 0.6f, .attack = 0.002f, .decay = 0.09f, .gain = 0.3f, .filter = Filter::LowPass, .cutoff = 2500});
    for (int i = 0; i < 4; ++i) {
        // Clatter starts only after the cracks, so crackSpan + 0.05 must stay below length - 0.1.
        // For the crate that is 0.2 to 0.6 s, and the last 0.03 s piece ends by 0.63 of 0.7 s.
        b.Add({.wave = Wave::Noise, .at = random.Range(crackSpan + 0.05f, length - 0.1f), .length = 0.03f, .attack = 0.0005f,
               .decay = 0.008f, .gain = 0.2f, .pan = random.Range(-0.5f, 0.5f), .filter = Filter::BandPass,
               .cutoff = random.Range(1200, 3000), .resonance = 6.0f});
    }
    return b.Build(name, 0.85f);
}

AudioClipPtr CrateBreak(const char* name) { return Wood(name, 71, 0.7f, 110, 6, 0.15f); }
AudioClipPtr BeamBreak(const char* name) { return Wood(name, 72, 1.0f, 80, 7, 0.25f); }

AudioClipPtr BeamFall(const char* name)
{
    SoundBuilder b(0.9f, 73);
    // A low saw through a narrow band at 950 Hz, chopped 32 times a second, creaks rather than
    // hums.
    b.Add({.wave = Wave::Saw, .length = 0.5f, .freq = 75, .freqEnd = 60, .freqTau = 0.3f, .attack = 0.05f, .decay = 0.3f, .release = 0.05f,
           .gain = 0.45f, .tremoloHz = 32, .tremoloDepth = 0.7f, .filter = Filter::BandPass, .cutoff = 950, .resonance = 5.0f});
    // The slow 0.35 s attack and the rising band make a rush of air that swells: the cutoff is
    // near 1175 Hz when the level peaks.
    b.Add({.wave = Wave::Noise, .length = 0.85f, .attack = 0.35f, .decay = 0.25f, .release = 0.1f, .gain = 0.35f, .filter = Filter::BandPass,
           .cutoff = 300, .cutoffEnd = 1800, .cutoffTau = 0.4f, .resonance = 1.0f});
    return b.Build(name, 0.6f);
}

AudioClipPtr BarrelExplosion(const char* name)
{
    SoundBuilder b(2.2f, 81);
    SynthNoise random(81);
    // The blast loses its top quickly, from 5000 Hz to about 2000 Hz after 0.35 s, leaving the low
    // layers to carry the rest.
    b.Add({.wave = Wave::Noise, .length = 2.1f, .attack = 0.003f, .decay = 0.55f, .release = 0.2f, .gain = 1.0f, .filter = Filter::LowPass,
           .cutoff = 5000, .cutoffEnd = 250, .cutoffTau = 0.35f, .drive = 1.5f});
    b.Add({.wave = Wave::Sine, .length = 1.2f, .freq = 65, .freqEnd = 28, .freqTau = 0.25f, .attack = 0.002f, .decay = 0.35f, .gain = 0.9f});
    b.Add({.wave = Wave::Noise, .length = 0.15f, .attack = 0.0005f, .decay = 0.03f, .gain = 0.5f, .filter = Filter::HighPass, .cutoff = 3000});
    // The rumble takes 0.2 s to rise, so it fills in behind the blast instead of adding to its
    // first peak, which would lower everything else when Build normalises.
    b.Add({.wave = Wave::Noise, .length = 2.0f, .attack = 0.2f, .decay = 0.6f, .release = 0.3f, .gain = 0.4f, .filter = Filter::LowPass, .cutoff = 200});
    // Debris crackle: bursts of 20 ms, spread widely across the stereo field, with the last ending
    // before 1.32 s.
    for (int i = 0; i < 14; ++i) {
        b.Add({.wave = Wave::Noise, .at = random.Range(0.08f, 1.3f), .length = 0.02f, .attack = 0.0003f, .decay = 0.006f,
               .gain = random.Range(0.15f, 0.3f), .pan = random.Range(-0.7f, 0.7f), .filter = Filter::BandPass,
               .cutoff = random.Range(1500, 4000), .resonance = 2.0f});
    }
    return b.Build(name, 0.95f);
}

AudioClipPtr BalloonPop(const char* name, uint32_t seed, float hiss, float thumpHz)
{
    SoundBuilder b(0.25f, seed);
    b.Add({.wave = Wave::Noise, .length = 0.05f, .attack = 0.0003f, .decay = 0.008f, .gain = 0.9f, .filter = Filter::HighPass, .cutoff = hiss});
    // The pitch drops to a third within a few hundredths of a second, 380 to about 127 Hz, so it
    // reads as a knock and not as a tone.
    b.Add({.wave = Wave::Sine, .length = 0.05f, .freq = thumpHz, .freqEnd = thumpHz / 3, .freqTau = 0.01f, .attack = 0.0003f, .decay = 0.01f, .gain = 0.4f});
    // Torn rubber flapping: at 45 Hz the tremolo fits about six beats into the 0.14 s layer.
    b.Add({.wave = Wave::Noise, .at = 0.005f, .length = 0.14f, .attack = 0.002f, .decay = 0.03f, .gain = 0.2f, .tremoloHz = 45,
           .tremoloDepth = 0.8f, .filter = Filter::BandPass, .cutoff = 900, .resonance = 2.0f});
    return b.Build(name, 0.8f);
}

AudioClipPtr BalloonPop1(const char* name) { return BalloonPop(name, 91, 1500, 380); }
AudioClipPtr BalloonPop2(const char* name) { return BalloonPop(name, 92, 2200, 300); }

AudioClipPtr Drill(const char* name)
{
    SoundBuilder b(1.0f, 101);
    // With no decay set, the level holds after the attack until the 0.15 s release, like a motor
    // under steady power. The pitch climbs from 160 to 240 Hz as it spins up.
    b.Add({.wave = Wave::Saw, .length = 0.95f, .freq = 160, .freqEnd = 240, .freqTau = 0.15f, .attack = 0.03f, .release = 0.15f, .gain = 0.4f,
           .tremoloHz = 40, .tremoloDepth = 0.3f, .filter = Filter::BandPass, .cutoff = 1400, .resonance = 1.5f, .drive = 0.8f});
    // Both ends of the glide are double those of the saw and the time constant is the same, so the
    // two stay an octave apart throughout. Change them as a pair.
    b.Add({.wave = Wave::Square, .length = 0.95f, .freq = 320, .freqEnd = 480, .freqTau = 0.15f, .attack = 0.03f, .release = 0.15f, .gain = 0.12f,
           .filter = Filter::LowPass, .cutoff = 3000});
    b.Add({.wave = Wave::Noise, .length = 0.95f, .attack = 0.03f, .release = 0.15f, .gain = 0.15f, .tremoloHz = 60, .tremoloDepth = 1.0f,
           .filter = Filter::BandPass, .cutoff = 5000, .resonance = 2.0f});
    return b.Build(name, 0.6f);
}

AudioClipPtr LockUnlock(const char* name)
{
    SoundBuilder b(0.5f, 102);
    b.Add({.wave = Wave::Noise, .length = 0.02f, .attack = 0.0003f, .decay = 0.004f, .gain = 0.7f, .filter = Filter::BandPass, .cutoff = 3500, .resonance = 6.0f});
    b.Add({.wave = Wave::Sine, .length = 0.03f, .freq = 2200, .attack = 0.0003f, .decay = 0.008f, .gain = 0.2f});
    // The second, heavier click. This noise, the square knock and the ringing tones all start at
    // 0.11 s, so they must move together to be heard as one event.
    b.Add({.wave = Wave::Noise, .at = 0.11f, .length = 0.03f, .attack = 0.0003f, .decay = 0.006f, .gain = 0.8f, .filter = Filter::BandPass, .cutoff = 2500, .resonance = 5.0f});
    b.Add({.wave = Wave::Square, .at = 0.11f, .length = 0.04f, .freq = 320, .attack = 0.0005f, .decay = 0.01f, .gain = 0.3f, .filter = Filter::LowPass, .cutoff = 2000});
    // Higher partials die sooner, as in struck metal: the decay is 0.12 s at 1760 Hz, about 0.071
    // s at 2960 Hz and 0.051 s at 4120 Hz.
    for (float hz : {1760.0f, 2960.0f, 4120.0f}) {
        b.Add({.wave = Wave::Sine, .at = 0.11f, .length = 0.35f, .freq = hz, .attack = 0.0005f, .decay = 0.12f * 1760.0f / hz, .gain = 0.12f});
    }
    return b.Build(name, 0.7f);
}

AudioClipPtr Plachta(const char* name)
{
    SoundBuilder b(0.9f, 103);
    // Attack and cutoff glide share 0.25 s, so loudness and brightness rise together; the band is
    // near 2400 Hz at the peak. The 14 Hz tremolo adds the flutter.
    b.Add({.wave = Wave::Noise, .length = 0.85f, .attack = 0.25f, .decay = 0.25f, .release = 0.1f, .gain = 0.6f, .tremoloHz = 14,
           .tremoloDepth = 0.35f, .filter = Filter::BandPass, .cutoff = 500, .cutoffEnd = 3500, .cutoffTau = 0.25f, .resonance = 0.9f});
    b.Add({.wave = Wave::Noise, .length = 0.6f, .attack = 0.1f, .decay = 0.2f, .release = 0.1f, .gain = 0.3f, .filter = Filter::LowPass, .cutoff = 600});
    return b.Build(name, 0.6f);
}

AudioClipPtr CarDrop(const char* name)
{
    SoundBuilder b(0.9f, 104);
    b.Add({.wave = Wave::Sine, .length = 0.5f, .freq = 90, .freqEnd = 38, .freqTau = 0.08f, .attack = 0.001f, .decay = 0.15f, .gain = 0.8f});
    b.Add({.wave = Wave::Noise, .length = 0.4f, .attack = 0.001f, .decay = 0.12f, .gain = 0.5f, .filter = Filter::LowPass, .cutoff = 400, .cutoffEnd = 120, .cutoffTau = 0.1f});
    b.Add({.wave = Wave::Noise, .at = 0.01f, .length = 0.15f, .attack = 0.0005f, .decay = 0.04f, .gain = 0.3f, .filter = Filter::BandPass, .cutoff = 2200, .resonance = 4.0f});
    // Two faint tones with no simple ratio between them ring like sheet metal over the thud,
    // starting with the knock at 0.01 s.
    for (float hz : {1230.0f, 1870.0f}) {
        b.Add({.wave = Wave::Sine, .at = 0.01f, .length = 0.3f, .freq = hz, .attack = 0.0005f, .decay = 0.08f, .gain = 0.1f});
    }
    // Loose parts rattling after the impact: a depth of 0.9 nearly silences the noise between
    // beats, so it breaks into separate knocks.
    b.Add({.wave = Wave::Noise, .at = 0.12f, .length = 0.3f, .attack = 0.005f, .decay = 0.08f, .gain = 0.2f, .tremoloHz = 22, .tremoloDepth = 0.9f,
           .filter = Filter::BandPass, .cutoff = 1500, .resonance = 3.0f});
    return b.Build(name, 0.85f);
}

} // namespace

// Rendering happens only when a listed function is called, not here. The helpers that need more
// arguments are wrapped to take just the name, which gives all entries the same shape. The
// functions are local to this source file, so a new one has to be listed here to be reachable.
std::vector<ClipRecipe> WorldSounds::Recipes()
{
    return {
        {"shot1", Shot1},
        {"shot2", Shot2},
        {"zombieRoar1", ZombieRoar1},
        {"zombieRoar2", ZombieRoar2},
        {"zombieDeath1", ZombieDeath1},
        {"zombieDeath2", ZombieDeath2},
        {"zombieSplat", ZombieSplat},
        {"waterDive", WaterDive},
        {"crateBreak", CrateBreak},
        {"barrelExplosion", BarrelExplosion},
        {"balloonPop1", BalloonPop1},
        {"balloonPop2", BalloonPop2},
        {"beamFall", BeamFall},
        {"beamBreak", BeamBreak},
        {"drill", Drill},
        {"lockUnlock", LockUnlock},
        {"plachta", Plachta},
        {"carDrop", CarDrop},
    };
}

} // namespace dh
