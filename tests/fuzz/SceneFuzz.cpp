/*
 * Feeds bytes to the scene and prefab parsers, builds what they accept and plays it for two
 * frames, so faults in building, waking or physics show up as well as faults in parsing.
 */
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"

namespace dh::fuzz {

namespace {

// A couple of frames wake every component and take a physics step with what it read.
void PlayAndForget()
{
    const HeadlessRunner runner;
    runner.Step(2);
    // Clears the runtime, so the next input doesn't meet this one's objects.
    HeadlessRunner::ResetRuntime();
}

} // namespace

int LevelScene(const uint8_t* data, size_t size)
{
    StartQuietly();
    const auto document = SceneFile::ParseScene(AsText(data, size), "scenes/fuzz.json");
    if (!document->readable) return 0;
    ObjectBuilder::BuildScene(*document, SceneManager::ReplaceActiveScene("fuzz"));
    PlayAndForget();
    return 0;
}

int Prefab(const uint8_t* data, size_t size)
{
    StartQuietly();
    std::vector<std::string> problems;
    const auto tree = SceneFile::ParsePrefab(AsText(data, size), "prefabs/fuzz.json", problems);
    if (!tree) return 0;
    SceneManager::ReplaceActiveScene("fuzz");
    GameObject& made = ObjectBuilder::Build(tree, nullptr);
    // Cloning the built tree exercises the copy path too, which building alone doesn't reach.
    GameObject::Instantiate(made);
    PlayAndForget();
    return 0;
}

} // namespace dh::fuzz
