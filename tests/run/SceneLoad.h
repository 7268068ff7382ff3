#pragma once
#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/SceneManager.h"

namespace dh {

// Loads a scene by name the way the game does and counts the problems it logged.
inline int LoadSceneCountingProblems(const std::string& name, const LogCapture& log, const HeadlessRunner& runner)
{
    const size_t before = log.Lines().size();
    SceneManager::LoadScene(name);
    runner.Step();
    return static_cast<int>(std::count_if(log.Lines().begin() + static_cast<std::ptrdiff_t>(before), log.Lines().end(),
                                          [](const std::string& line) { return line.starts_with("error: "); }));
}

} // namespace dh
