/*
 * Checks the authored values of a placed zombie against the limits its subclass passes in as a
 * Kind. A bad skin or animation is reported and the previous value stays, and the subclass reads
 * its own properties last.
 */
#include "run/PlacedZombie.h"

#include <algorithm>

#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

PlacedZombie::PlacedZombie(Kind kindOf) : type(kindOf.type), kind(std::move(kindOf))
{
    if (!kind.startAnimations.empty()) startAnimation = kind.startAnimations.front();
}

void PlacedZombie::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNamed(reader, "zombieType", {"Small", "Big", "Large", "Boss"}, type);
    reader.Read("setRandomSkin", setRandomSkin);
    int readSkin = skin;
    reader.Read("skin", readSkin);
    // Skins count from zero: with a skinCount of 5, 0 to 4 pass and 5 is an error.
    if (readSkin >= 0 && readSkin < kind.skinCount) {
        skin = readSkin;
    } else {
        reader.Error("property 'skin' should be 0 to " + std::to_string(kind.skinCount - 1));
    }
    std::string animation = startAnimation;
    reader.Read("startAnimation", animation);
    const auto& known = kind.startAnimations;
    // A kind without start animations accepts just the empty name; otherwise the name must match a
    // listed one exactly, including case.
    if (known.empty() ? animation.empty() : std::find(known.begin(), known.end(), animation) != known.end()) {
        startAnimation = animation;
    } else {
        reader.Error("start animation '" + animation + "' is not one this zombie knows");
    }
    ReadKindProperties(reader);
}

LevelLook PlacedZombie::Look() const { return kind.look; }

} // namespace dh
