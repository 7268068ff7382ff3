#pragma once
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace dh {

class Button;
class MapCardUIObject;
class Text;
class UIImage;
class UIParticleEmitter;

// A level card's chest panel: the level's chests found against those placed, and the gem
// reward, claimable once when all of them are found.
class MapChestPanel : public Component {
public:
    enum class State { Normal = 0, Claim = 1, Claimed = 2 };

    MapCardUIObject* card = nullptr;
    UIImage* background = nullptr;
    Text* progressText = nullptr;
    Text* rewardText = nullptr;
    Text* claimButtonText = nullptr;
    Button* claimButton = nullptr;
    GameObject* normalAndClaimedGO = nullptr;
    UIParticleEmitter* claimParticles = nullptr;
    std::string progressTextCached;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    static std::string ClaimedKey(int carId) { return "ChestsRewardClaimed" + std::to_string(carId); }
    bool Claimed() const;
    void SetClaimed(bool claimed);

    // A missing text keeps the one shown.
    void UpdateUI(State state, const std::optional<std::string>& reward, const std::optional<std::string>& progress,
                  const std::optional<std::string>& claim);
    void Collect();
    State state() const { return shownState; }

private:
    State shownState = State::Normal;
};

} // namespace dh
