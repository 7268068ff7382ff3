/*
 * Loads a scrolling layer's pictures, tiling and speed from the scene, and offers its first
 * picture at tile size as the placeholder look.
 */
#include "run/Parallax.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Parallax::ReadProperties(PropertyReader& reader)
{
    // The list is read into a copy, so an empty one is reported while the pictures already held
    // stay.
    std::vector<std::string> names = sprites;
    reader.Read("sprites", names);
    if (names.empty()) {
        reader.Error("a parallax layer needs at least one picture");
    } else {
        sprites = std::move(names);
    }
    AuthoredValues::ReadAtLeast(reader, "tiles", 1, tiles);
    AuthoredValues::ReadSize(reader, "tileSize", tileSize);
    reader.Read("parallaxSpeed", parallaxSpeed);
    reader.Read("hasMultipleBGs", hasMultipleBGs);
    reader.Read("isFirstDiff", isFirstDiff);
    reader.Read("sortingOrder", sortingOrder);
}

PlaceholderLook Parallax::Look() const
{
    // front() on an empty list is undefined, hence the empty name.
    return {sprites.empty() ? std::string() : sprites.front(), tileSize, Color::White()};
}

DH_REGISTER_COMPONENT(Parallax);

} // namespace dh
