#pragma once
#include <vector>

#include "localization/LabelText.h"
#include "platform/scene/Component.h"

namespace dh {

class Text;

// Writes a run's fixed captions from the text slots once, while the run is set up; the
// tutorial's own captions only in a tutorial run.
class LevelTextController : public Component {
public:
    Text* turboWindowTitle = nullptr;
    Text* turboWindow1Text = nullptr;
    Text* turboWindow2Text = nullptr;
    Text* turboWindow3Text = nullptr;
    Text* distanceText = nullptr;
    Text* zombieHitsText = nullptr;
    Text* chestsHitText = nullptr;
    Text* totalCoinsText = nullptr;
    Text* pauseText = nullptr;
    Text* resumeText = nullptr;
    Text* restartText = nullptr;
    Text* garageText = nullptr;
    Text* introText = nullptr;
    Text* nextButtonText = nullptr;
    Text* gasHoldText = nullptr;
    Text* turboHoldText = nullptr;
    Text* rightTurnText = nullptr;
    Text* leftTurnText = nullptr;
    Text* chestWindowTitle = nullptr;
    Text* chestWindowCollect = nullptr;
    Text* chestWindowTrack = nullptr;
    Text* chestWindowAmount = nullptr;  // filled by the chest window

    void ReadProperties(PropertyReader& reader) override;
    void Init();
    std::vector<LabelText> LabelTexts(bool tutorial) const;
};

} // namespace dh
