#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneManager.h"

using namespace dh;

namespace {

// One second of output (48 000 frames, in device-sized blocks) with 32 sources playing:
// looping engines at varied pitches, the music, and one-shots being retriggered.
void BM_MixOneSecondWith32Sources(benchmark::State& state)
{
    SceneManager::Reset();
    AudioMixer::Instance().Reset();
    const std::vector<std::string> names = AudioClips::Names();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 32; ++i) {
        auto& source = GameObject::Create("Source" + std::to_string(i)).AddComponent<AudioSource>();
        source.SetClip(AudioClips::Get(names[static_cast<size_t>(i) % names.size()]));
        source.SetLoop(true);
        source.SetPitch(0.8f + 0.02f * static_cast<float>(i));
        source.SetVolume(0.3f);
        source.Play();
        sources.push_back(&source);
    }
    std::vector<float> block(1024 * AudioMixer::kChannels);
    for (auto _ : state) {
        for (int frames = 0; frames < AudioClip::kSampleRate; frames += 1024) {
            AudioMixer::Instance().Mix(block.data(), 1024);
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["voices"] = AudioMixer::Instance().PlayingVoiceCount();
    SceneManager::Reset();
    AudioMixer::Instance().Reset();
}
BENCHMARK(BM_MixOneSecondWith32Sources)->Unit(benchmark::kMillisecond);

// The whole clip set from nothing as start-up makes it, on all cores.
void BM_SynthesiseAllClips(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(AudioClips::SynthesiseAll());
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One clip after another (only the music's notes and mixing still spread over cores).
void BM_SynthesiseClipsOneAfterAnother(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string& name : AudioClips::Names()) benchmark::DoNotOptimize(AudioClips::Synthesise(name));
    }
}
BENCHMARK(BM_SynthesiseClipsOneAfterAnother)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
