#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace dh {

// Rich text in the world (signs, floating scores, the demo's caption): a TextLayout drawn
// at pixelsPerUnit, its block placed by pivot around the object.
class TextRenderer : public Renderer {
public:
    std::string text;
    TextLayout::Settings settings;
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};

    // The layout of the current text and settings (laid out again when they changed).
    const TextLayout& layout() const;
    // World position of the centre of the last character, for effects that fly from it.
    bool LastCharacterWorldPosition(Vector2& position) const;

    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    const Image* BatchImage() const override;
    void ReadProperties(PropertyReader& reader) override;

private:
    Vector2 ToWorld(Vector2 layoutPixel) const;

    mutable TextLayout built;
    mutable std::string builtText;
    mutable TextLayout::Settings builtSettings;
    mutable bool hasLayout = false;
};

} // namespace dh
