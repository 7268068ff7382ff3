/*
 * Exercises SoundManager against real audio sources and an in-memory preference store: volume
 * changes, pruning of the registered source lists and loading of saved volumes. SoundManager,
 * SceneManager, AudioMixer and the current Prefs are global state, so the fixture resets them
 * around each test. Sources enter the static lists either directly or through AddSoundSource, and
 * results are read back from the sources, the store or the mixer's levels.
 */
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/audio/AudioTestSupport.h"

using namespace dh;
using namespace dh::test;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prefs::SetCurrent(&prefs);
        SceneManager::Reset();
        AudioMixer::Instance().Reset();
        SoundManager::Reset();
    }
    void TearDown() override
    {
        SoundManager::Reset();
        SceneManager::Reset();
        AudioMixer::Instance().Reset();
        // The store is a member of the fixture, so the global pointer must be cleared before the
        // store is destroyed with it.
        Prefs::SetCurrent(nullptr);
    }

    // The returned reference belongs to the created game object and must not be used once that
    // object is destroyed and swept. Looping keeps the source sounding for as long as a test pulls
    // audio.
    static AudioSource& PlayingLoop(const char* name, AudioGroup group)
    {
        auto& source = GameObject::Create(name).AddComponent<AudioSource>();
        source.SetGroup(group);
        source.SetClip(SineClip(500, 960));
        source.SetLoop(true);
        source.Play();
        return source;
    }

    MemoryPrefs prefs;
};

TEST_F(SoundManagerTest, SoundVolumeZeroSilencesEffectsButNotMusic)
{
    AudioSource& music = PlayingLoop("Music", AudioGroup::Music);
    AudioSource& effects = PlayingLoop("Effects", AudioGroup::Effects);
    SoundManager::musicSources.push_back(music);
    SoundManager::soundSources.push_back(effects);

    SoundManager::SetSoundVolume(0.0f);
    EXPECT_FALSE(SoundManager::IsSoundEnabled());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_FLOAT_EQ(prefs.GetFloat("soundVolume", -1.0f), 0.0f);
    Pull(2048);
    const AudioMixer::Levels levels = AudioMixer::Instance().LastLevels();
    EXPECT_EQ(levels.effectsPeak, 0.0f);
    EXPECT_GT(levels.musicPeak, 0.4f);

    SoundManager::SetMusicVolume(0.5f);
    EXPECT_TRUE(prefs.HasKey("musicVolume"));
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects.volume(), 0.0f);
}

// Scene after scene registers its sources with no volume change between: the list must
// hold only the living ones.
TEST_F(SoundManagerTest, RegisteringASourceDropsTheOnesGone)
{
    for (int scene = 0; scene < 5; ++scene) {
        AudioSource& source = PlayingLoop("Geyser", AudioGroup::Effects);
        SoundManager::AddSoundSource(source);
        GameObject::Destroy(&source.gameObject());
        // Destroy only requests the removal; the flush carries it out, and source must not be
        // touched after it.
        SceneManager::FlushDestroyed();
    }
    AudioSource& last = PlayingLoop("Geyser", AudioGroup::Effects);
    // Without pruning, the five destroyed sources and this one would make six entries.
    SoundManager::AddSoundSource(last);
    ASSERT_EQ(SoundManager::soundSources.size(), 1u);
    EXPECT_EQ(SoundManager::soundSources[0].Get(), &last);
}

TEST_F(SoundManagerTest, ApplyingAVolumeDropsSourcesThatAreGone)
{
    AudioSource& kept = PlayingLoop("Kept", AudioGroup::Effects);
    AudioSource& destroyed = PlayingLoop("Destroyed", AudioGroup::Effects);
    AudioSource& pending = PlayingLoop("Pending", AudioGroup::Effects);
    // The survivor sits between two entries to be dropped, so removal is tried at both the front
    // and the back of the list.
    SoundManager::soundSources = {destroyed, kept, pending};
    GameObject::Destroy(&destroyed.gameObject());
    SceneManager::FlushDestroyed();
    GameObject::Destroy(&pending.gameObject());  // destroy requested, not yet swept

    SoundManager::SetSoundVolume(0.3f);
    ASSERT_EQ(SoundManager::soundSources.size(), 1u);
    EXPECT_EQ(SoundManager::soundSources[0].Get(), &kept);
    EXPECT_FLOAT_EQ(kept.volume(), 0.3f);

    // A scene change takes the rest; the next change meets only stale entries.
    SoundManager::musicSources.push_back(PlayingLoop("Music", AudioGroup::Music));
    SceneManager::ReplaceActiveScene("next");
    SoundManager::SetMusicVolume(0.7f);
    SoundManager::SetSoundVolume(0.2f);
    EXPECT_TRUE(SoundManager::musicSources.empty());
    EXPECT_TRUE(SoundManager::soundSources.empty());
}

TEST_F(SoundManagerTest, LoadSoundSettings)
{
    SoundManager::LoadSoundSettings();
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 1.0f);
    // Loading falls back to 1 for absent keys without writing that default to the store.
    EXPECT_FALSE(prefs.HasKey("musicVolume"));
    EXPECT_FALSE(prefs.HasKey("soundVolume"));

    AudioSource& music = PlayingLoop("Music", AudioGroup::Music);
    SoundManager::musicSources.push_back(music);
    prefs.SetFloat("musicVolume", 0.25f);
    prefs.SetFloat("soundVolume", 0.0f);
    // Loading also pushes the volume to sources already registered, so music changes with no
    // setter called.
    SoundManager::LoadSoundSettings();
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(music.volume(), 0.25f);
    EXPECT_FALSE(SoundManager::IsSoundEnabled());

    // A damaged store gives a volume the mixer can use.
    prefs.SetFloat("musicVolume", 7.0f);
    // The stored 7 is brought down to 1.
    SoundManager::LoadSoundSettings();
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 1.0f);
}

} // namespace
