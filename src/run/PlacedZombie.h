#pragma once
#include <string>
#include <vector>

#include "run/LevelPlaceholder.h"

namespace dh {

// What every zombie placed in a section carries: its kind for counting and skins, whether
// it takes a random skin from the level's lists or keeps `skin`, and the animation it
// starts with (which also picks its moving routine).
class PlacedZombie : public LevelPlaceholder {
public:
    // Kinds as the run counts them: Small, Big, Large, Boss.
    enum Type { Small = 0, Big = 1, Large = 2, Boss = 3 };

    void ReadProperties(PropertyReader& reader) final;
    LevelLook Look() const override;

    int type;
    bool setRandomSkin = true;
    int skin = 0;
    std::string startAnimation;

protected:
    struct Kind {
        Type type;
        int skinCount;                                // skins of the kind's skeleton
        std::vector<std::string> startAnimations;     // recognised names; empty: none
        LevelLook look;
    };
    explicit PlacedZombie(Kind kindOf);
    virtual void ReadKindProperties(PropertyReader&) {}

private:
    Kind kind;
};

} // namespace dh
