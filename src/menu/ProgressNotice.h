#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace dh {

class Text;

// One line across the top of the menu about the saved progress itself: that it was
// restored from a backup at start, or imported. Shown on the next menu, then it goes.
class ProgressNotice : public Component {
public:
    // Set in the scene: the panel (with the line in it) shows and hides.
    GameObject* panel = nullptr;
    Text* line = nullptr;
    float showSeconds = 10.0f;

    // The next menu shows this line.
    static void Announce(std::string text);

    void ReadProperties(PropertyReader& reader) override;
    void Start() override;

private:
    Routine HideLater();

    static inline std::string pending;
    static inline bool restoreAnnounced = false;
};

} // namespace dh
