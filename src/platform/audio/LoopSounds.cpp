/*
 * Describes six loops as data and turns them into clips by two routes. The engine, turbo, magnet
 * and geyser functions stack layers in a periodic SoundBuilder, which fits pitches and modulation
 * rates to whole cycles per loop so that the end meets the start. The two songs fill a Song with
 * voices and step patterns for MusicComposer to render and mix. Both routes scale the finished
 * clip to the given peak, so layer gains set the balance and not the final loudness.
 */
#include "platform/audio/LoopSounds.h"

#include "platform/audio/MusicComposer.h"
#include "platform/audio/SoundBuilder.h"

namespace dh {

namespace {

using Wave = SynthLayer::Wave;
using Filter = SynthFilter::Mode;

// Firing at 40 Hz at pitch 1; the car's pitch of 0.8 to 1.1 spans idle to full throttle.
AudioClipPtr EngineLoop(const char* name)
{
    // One second holds whole cycles of 20, 40 and 80 Hz, so these pitches stay exact; 40.4 Hz
    // would be rounded to 40. The second argument seeds the noise.
    SoundBuilder b = SoundBuilder::Loop(1.0f, 201);
    b.Add({.wave = Wave::Saw, .freq = 40, .gain = 0.6f, .filter = Filter::LowPass, .cutoff = 320, .resonance = 1.8f, .drive = 1.5f});
    b.Add({.wave = Wave::Square, .freq = 80, .gain = 0.2f, .width = 0.3f, .filter = Filter::LowPass, .cutoff = 600});
    b.Add({.wave = Wave::Sine, .freq = 20, .gain = 0.35f});
    // The tremolo runs at the firing rate, which turns steady noise into one burst per firing; a
    // depth of 0.85 swings the level between 1 and 0.15.
    b.Add({.wave = Wave::Noise, .gain = 0.35f, .tremoloHz = 40, .tremoloDepth = 0.85f, .filter = Filter::LowPass, .cutoff = 900});
    b.Add({.wave = Wave::Noise, .gain = 0.06f, .tremoloHz = 40, .tremoloDepth = 0.9f, .filter = Filter::BandPass, .cutoff = 2000, .resonance = 1.0f});
    return b.Build(name, 0.7f);
}

// A whine with its octave over bands of noise. Noise layers read one shared second of noise from
// offsets that depend on how many layers came before, so reordering the Add calls changes the
// sound.
AudioClipPtr TurboLoop(const char* name)
{
    SoundBuilder b = SoundBuilder::Loop(1.0f, 202);
    // In a loop the vibrato shifts the phase and not the frequency, so the cycles per period stay
    // whole and the seam stays hidden.
    b.Add({.wave = Wave::Sine, .freq = 2400, .gain = 0.2f, .vibratoHz = 6, .vibratoCents = 15});
    b.Add({.wave = Wave::Sine, .freq = 4800, .gain = 0.05f});
    b.Add({.wave = Wave::Noise, .gain = 0.35f, .filter = Filter::BandPass, .cutoff = 3200, .resonance = 1.2f});
    b.Add({.wave = Wave::Noise, .gain = 0.3f, .tremoloHz = 4, .tremoloDepth = 0.3f, .filter = Filter::LowPass, .cutoff = 900});
    b.Add({.wave = Wave::Noise, .gain = 0.1f, .filter = Filter::HighPass, .cutoff = 7000});
    return b.Build(name, 0.6f);
}

AudioClipPtr MagnetHum(const char* name)
{
    SoundBuilder b = SoundBuilder::Loop(1.0f, 203);
    b.Add({.wave = Wave::Saw, .freq = 100, .gain = 0.35f, .tremoloHz = 2, .tremoloDepth = 0.15f, .filter = Filter::LowPass, .cutoff = 700, .resonance = 1.5f});
    b.Add({.wave = Wave::Sine, .freq = 50, .gain = 0.4f});
    b.Add({.wave = Wave::Square, .freq = 200, .gain = 0.08f, .width = 0.3f, .filter = Filter::LowPass, .cutoff = 1200});
    b.Add({.wave = Wave::Sine, .freq = 1000, .gain = 0.03f, .vibratoHz = 3, .vibratoCents = 20});
    return b.Build(name, 0.6f);
}

AudioClipPtr GeyserLoop(const char* name)
{
    // Two seconds allow pitches and rates in steps of 0.5 Hz and let the 1 Hz swell pass twice
    // before the loop repeats.
    SoundBuilder b = SoundBuilder::Loop(2.0f, 204);
    b.Add({.wave = Wave::Noise, .gain = 0.4f, .tremoloHz = 3, .tremoloDepth = 0.3f, .filter = Filter::BandPass, .cutoff = 1800, .resonance = 0.6f});
    b.Add({.wave = Wave::Noise, .gain = 0.5f, .tremoloHz = 1, .tremoloDepth = 0.2f, .filter = Filter::LowPass, .cutoff = 350});
    b.Add({.wave = Wave::Noise, .gain = 0.12f, .filter = Filter::HighPass, .cutoff = 6000});
    // 200 cents of vibrato move the tone between about 124 and 156 Hz, and the tremolo drops it to
    // a fifth of its level, which gives a gurgle instead of a steady note.
    b.Add({.wave = Wave::Sine, .freq = 140, .gain = 0.1f, .vibratoHz = 5, .vibratoCents = 200, .tremoloHz = 7, .tremoloDepth = 0.8f});
    return b.Build(name, 0.7f);
}

// A driving rock loop in A minor for the runs: 128 bpm, sixteen bars, 30 seconds.
Song RunSong()
{
    Song song;
    // A step is a quarter of a beat: 60 / 128 / 4 = 0.117 s. The bar count stays at its default of
    // 16, which the chords and the melody are written for.
    song.bpm = 128;
    song.chords = {"Am", "F", "C", "G", "Am", "F", "G", "E", "Dm", "Am", "F", "C", "Dm", "Am", "E", "E"};
    // Unpitched voices read freq in Hz: the sine drops from 150 towards 48 Hz for the thump, and
    // 12 ms of noise adds the click.
    song.kick = {.layers = {{.wave = Wave::Sine, .length = 0.35f, .freq = 150, .freqEnd = 48, .freqTau = 0.035f, .attack = 0.001f, .decay = 0.12f, .gain = 1.0f},
                            {.wave = Wave::Noise, .length = 0.012f, .attack = 0.0005f, .decay = 0.003f, .gain = 0.4f, .filter = Filter::LowPass, .cutoff = 3000}},
                 .pitched = false, .gain = 0.9f, .seed = 11};
    song.snare = {.layers = {{.wave = Wave::Noise, .length = 0.2f, .attack = 0.001f, .decay = 0.06f, .gain = 0.7f, .filter = Filter::BandPass, .cutoff = 1800, .resonance = 0.8f},
                             {.wave = Wave::Triangle, .length = 0.12f, .freq = 190, .freqEnd = 160, .freqTau = 0.03f, .attack = 0.001f, .decay = 0.04f, .gain = 0.5f},
                             {.wave = Wave::Noise, .length = 0.15f, .attack = 0.001f, .decay = 0.05f, .gain = 0.3f, .filter = Filter::HighPass, .cutoff = 5000}},
                  .pitched = false, .gain = 0.55f, .seed = 12};
    song.hat = {.layers = {{.wave = Wave::Noise, .length = 0.05f, .attack = 0.0005f, .decay = 0.012f, .gain = 0.5f, .filter = Filter::HighPass, .cutoff = 8000}},
                .pitched = false, .gain = 0.22f, .pan = 0.25f, .seed = 13};
    // Panned like the closed hat, so both seem to be one instrument; only the longer decay tells
    // them apart in time.
    song.openHat = {.layers = {{.wave = Wave::Noise, .length = 0.3f, .attack = 0.001f, .decay = 0.1f, .gain = 0.5f, .filter = Filter::HighPass, .cutoff = 7000}},
                    .pitched = false, .gain = 0.18f, .pan = 0.25f, .seed = 14};
    // Pitched layers take freq as a multiple of the note: for A2 the saw sounds at 110 Hz and the
    // square, at 0.5, an octave lower at 55 Hz. The composer sets their length to suit the note.
    song.bass = {.layers = {{.wave = Wave::Saw, .freq = 1, .attack = 0.003f, .decay = 0.15f, .sustain = 0.5f, .gain = 0.6f, .filter = Filter::LowPass,
                             .cutoff = 700, .cutoffEnd = 250, .cutoffTau = 0.08f, .resonance = 1.5f, .drive = 1.0f},
                            {.wave = Wave::Square, .freq = 0.5f, .attack = 0.003f, .gain = 0.3f, .filter = Filter::LowPass, .cutoff = 300}},
                 .tail = 0.04f, .gain = 0.5f};
    song.lead = {.layers = {{.wave = Wave::Square, .freq = 1, .attack = 0.005f, .decay = 0.3f, .sustain = 0.6f, .gain = 0.4f, .vibratoHz = 5.5f,
                             .vibratoCents = 10, .width = 0.3f, .filter = Filter::LowPass, .cutoff = 3500}},
                 .tail = 0.08f, .gain = 0.3f, .pan = -0.15f};
    song.stab = {.layers = {{.wave = Wave::Saw, .freq = 1, .attack = 0.003f, .decay = 0.15f, .sustain = 0.4f, .gain = 0.4f, .filter = Filter::LowPass,
                             .cutoff = 2500, .drive = 3.0f}},
                 .tail = 0.05f, .gain = 0.2f, .pan = 0.2f};
    song.kickPattern = "x...x...x...x.x.";
    song.snarePattern = "....x.......x...";
    // Replaces snarePattern in the eighth and the sixteenth bar.
    song.fillPattern = "....x...x.x.xgxx";
    song.hatPattern = "x.x.x.x.x.x.x.o.";
    // With no '-' each note lasts one step. Over Am the bar repeats A2, then ends on A3 and E3.
    song.bassPattern = "r.rrr.rrr.rro.f.";
    song.stabPattern = "x--.....x--.....";
    // The lengths must total 256 steps, or the composer logs a warning, and each bar must total 16
    // to stay on its chord. The first bar: 2 + 2 + 3 + 1 + 2 + 2 + 4.
    song.melody =
        "A4/2 C5/2 E5/3 D5/1 C5/2 B4/2 A4/4 | F4/2 A4/2 C5/4 D5/2 C5/2 A4/4 | E5/2 G5/2 E5/2 C5/2 D5/4 E5/4 | D5/4 B4/2 G4/2 B4/4 r/4 |"
        "A4/2 C5/2 E5/3 D5/1 C5/2 E5/2 A5/4 | G5/2 F5/2 E5/2 C5/2 F5/4 A5/4 | G5/3 F5/1 E5/2 D5/2 B4/4 D5/4 | E5/4 G#4/4 B4/4 r/4 |"
        "D5/2 F5/2 A5/4 G5/2 F5/2 E5/4 | E5/2 C5/2 A4/4 C5/2 E5/2 A5/4 | A5/2 G5/2 F5/2 E5/2 F5/4 C5/4 | E5/2 D5/2 C5/2 D5/2 E5/4 G5/4 |"
        "F5/3 E5/1 D5/2 F5/2 A5/4 F5/4 | E5/3 D5/1 C5/2 E5/2 A4/8 | B4/2 D5/2 E5/4 G#5/4 B5/4 | A5/2 G#5/2 E5/2 D5/2 B4/4 r/4";
    return song;
}

// A laid-back, swung loop in D major for the menu: 96 bpm, twelve bars, 30 seconds.
Song MenuSong()
{
    Song song;
    song.bpm = 96;
    // A step lasts 156 ms at this tempo, so the odd ones come 31 ms late.
    song.swing = 0.2f;
    // Keep this in line with the chords, one a bar, and the melody, 12 * 16 = 192 steps.
    song.bars = 12;
    song.chords = {"D", "Bm", "G", "A", "D", "Bm", "G", "A", "G", "A", "D", "D"};
    song.kick = {.layers = {{.wave = Wave::Sine, .length = 0.3f, .freq = 110, .freqEnd = 45, .freqTau = 0.04f, .attack = 0.001f, .decay = 0.1f, .gain = 1.0f}},
                 .pitched = false, .gain = 0.7f, .seed = 21};
    song.snare = {.layers = {{.wave = Wave::Noise, .length = 0.12f, .attack = 0.001f, .decay = 0.03f, .gain = 0.6f, .filter = Filter::BandPass, .cutoff = 1200, .resonance = 1.5f},
                             {.wave = Wave::Noise, .at = 0.008f, .length = 0.1f, .attack = 0.001f, .decay = 0.03f, .gain = 0.4f, .filter = Filter::BandPass, .cutoff = 2000, .resonance = 1.5f}},
                  .pitched = false, .gain = 0.35f, .seed = 22};
    song.hat = {.layers = {{.wave = Wave::Noise, .length = 0.06f, .attack = 0.01f, .decay = 0.015f, .gain = 0.4f, .filter = Filter::BandPass, .cutoff = 7000, .resonance = 1.0f}},
                .pitched = false, .gain = 0.15f, .pan = 0.3f, .seed = 23};
    song.openHat = song.hat;
    song.bass = {.layers = {{.wave = Wave::Triangle, .freq = 1, .attack = 0.003f, .decay = 0.25f, .sustain = 0.2f, .gain = 0.6f},
                            {.wave = Wave::Sine, .freq = 1, .attack = 0.003f, .decay = 0.3f, .sustain = 0.3f, .gain = 0.4f}},
                 .tail = 0.05f, .gain = 0.55f};
    // The cutoff falls from 5000 towards 600 Hz, so each note starts bright and dulls like a
    // plucked string.
    song.lead = {.layers = {{.wave = Wave::Saw, .freq = 1, .attack = 0.002f, .decay = 0.25f, .sustain = 0.15f, .gain = 0.3f, .filter = Filter::LowPass,
                             .cutoff = 5000, .cutoffEnd = 600, .cutoffTau = 0.12f}},
                 .tail = 0.2f, .gain = 0.32f, .pan = -0.2f};
    // The slow attack fades each chord in. This song sets no stab voice, as the other sets no pad;
    // the composer skips either when it has no layers.
    song.pad = {.layers = {{.wave = Wave::Saw, .freq = 1, .attack = 0.4f, .sustain = 1.0f, .gain = 0.25f, .vibratoHz = 0.7f, .vibratoCents = 6,
                            .filter = Filter::LowPass, .cutoff = 1400}},
                .tail = 0.2f, .gain = 0.18f};
    song.kickPattern = "x.......x.x.....";
    song.snarePattern = "....x.......x...";
    song.fillPattern = "....x.......x.xx";
    song.hatPattern = "xgxgxgxgxgxgxgxg";
    song.bassPattern = "r--.f--.r--.f--.";
    song.melody =
        "F#4/4 A4/2 B4/2 A4/4 F#4/4 | D5/4 B4/2 A4/2 F#4/8 | G4/2 A4/2 B4/4 D5/2 B4/2 A4/4 | A4/6 E4/2 A4/4 C#5/4 |"
        "D5/4 F#5/2 E5/2 D5/4 A4/4 | B4/2 D5/2 F#5/4 E5/2 D5/2 B4/4 | D5/4 B4/2 A4/2 G4/4 B4/4 | A4/8 r/4 E4/2 F#4/2 |"
        "B4/2 D5/2 G5/4 F#5/2 E5/2 D5/4 | C#5/4 E5/4 A5/4 G5/2 E5/2 | F#5/4 E5/2 D5/2 A4/4 B4/4 | D5/10 r/6";
    return song;
}

// The composer keeps only a reference to the song, a temporary that lives until the end of this
// expression. Storing the composer in a variable first would leave that reference dangling.
AudioClipPtr LevelMusic(const char* name) { return MusicComposer(RunSong()).Compose(name, 0.8f); }
AudioClipPtr MenuMusic(const char* name) { return MusicComposer(MenuSong()).Compose(name, 0.8f); }

} // namespace

std::vector<ClipRecipe> LoopSounds::Recipes()
{
    return {
        {"engineLoop", EngineLoop}, {"turboLoop", TurboLoop}, {"magnetHum", MagnetHum},
        {"geyser", GeyserLoop},     {"levelMusic", LevelMusic}, {"menuMusic", MenuMusic},
    };
}

} // namespace dh
