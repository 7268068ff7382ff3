/*
 * Puts the words of the current language on the labels of a run. One table ties a scene property
 * name, a label pointer and a text slot together: reading the properties binds the labels through
 * it, and set-up pairs each bound label with a copy of its slot's words. Binding has to come
 * before Init, because a label that is still null at that point is passed over.
 */
#include "localization/LevelTextController.h"

#include <utility>

#include "core/CarUpgrade.h"
#include "core/GameDataManager.h"
#include "localization/TextManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(LevelTextController);

namespace {

// The slot is held by address, so its words are read when the captions are built, not when the
// table is.
struct Caption {
    const char* field;
    Text* LevelTextController::*label;
    const std::string* text;
    bool tutorialOnly;
};

using L = LevelTextController;
using T = TextManager;

const Caption kCaptions[] = {
    {"turboWindowTitle", &L::turboWindowTitle, &T::upgradeNameTexts[static_cast<size_t>(CarUpgrade::Turbo)], false},
    {"turboWindow1Text", &L::turboWindow1Text, &T::turboWindow1Text, false},
    {"turboWindow2Text", &L::turboWindow2Text, &T::turboWindow2Text, false},
    {"turboWindow3Text", &L::turboWindow3Text, &T::turboWindow3Text, false},
    {"distanceText", &L::distanceText, &T::distanceText, false},
    {"zombieHitsText", &L::zombieHitsText, &T::zombiesHitsText, false},
    {"chestsHitText", &L::chestsHitText, &T::CHESTS_COLLECTED, false},
    {"totalCoinsText", &L::totalCoinsText, &T::totalCoinsText, false},
    {"pauseText", &L::pauseText, &T::pauseText, false},
    {"resumeText", &L::resumeText, &T::resumeText, false},
    {"restartText", &L::restartText, &T::restartText, false},
    {"garageText", &L::garageText, &T::garageText, false},
    {"introText", &L::introText, &T::introText, true},
    {"nextButtonText", &L::nextButtonText, &T::nextText, true},
    {"gasHoldText", &L::gasHoldText, &T::holdText, true},
    {"turboHoldText", &L::turboHoldText, &T::holdText, true},
    {"rightTurnText", &L::rightTurnText, &T::holdText, true},
    {"leftTurnText", &L::leftTurnText, &T::holdText, true},
    {"chestWindowTitle", &L::chestWindowTitle, &T::CHESTS_FOUND, false},
    {"chestWindowCollect", &L::chestWindowCollect, &T::CHEST_WINDOW_COLLECT, false},
    {"chestWindowTrack", &L::chestWindowTrack, &T::CHEST_WINDOW_TRACK, false},
};

} // namespace

void LevelTextController::ReadProperties(PropertyReader& reader)
{
    for (const Caption& caption : kCaptions) reader.Ref(caption.field, this->*caption.label);
    reader.Ref("chestWindowAmount", chestWindowAmount);
}

std::vector<LabelText> LevelTextController::LabelTexts(bool tutorial) const
{
    std::vector<LabelText> out;
    for (const Caption& caption : kCaptions) {
        Text* label = this->*caption.label;
        // With tutorial false the six rows marked true drop out even when their labels are bound,
        // so introText keeps the words it already had. An unbound label is skipped in either case.
        if (label && (tutorial || !caption.tutorialOnly)) out.push_back({label, *caption.text});
    }
    return out;
}

void LevelTextController::Init()
{
    // Has to run before LabelTexts, which copies the slots: copies taken earlier would not follow
    // a later load.
    TextManager::EnsureLanguage();
    for (LabelText& caption : LabelTexts(GameDataManager::ShowTutorial())) caption.label->text = std::move(caption.text);
}

} // namespace dh
