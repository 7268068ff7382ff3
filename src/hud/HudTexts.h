#pragma once
#include <string>

namespace dh {

// The run screen's own words, in one place.
class HudTexts {
public:
    // 1 out of fuel, 2 out of turbo, 3 too slow; upper case.
    static std::string Warning(int id);
    static std::string Stage();
    static std::string StageCompleted();
    static std::string Map();
    static std::string Garage();
    static std::string LevelCompleted();
    static std::string ChestsCollected();
    // The inline coin picture after an amount.
    static std::string Coin();
};

} // namespace dh
