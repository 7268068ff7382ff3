#pragma once
#include <string>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace dh {

struct Sprite;

// A picture in the interface (the toolkit's Image; the name Image is the raster type).
// Simple stretches the sprite over the rect, Sliced keeps its corners (rounded panels),
// Filled shows fillAmount of it, horizontally or as a clockwise pie from the top.
// dissolveAmount eats the picture away in a fixed noise pattern (0 whole, 1 gone).
class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    // Sliced: the corner size in sprite pixels (left, bottom, right, top all the same).
    float border = 0.0f;
    float dissolveAmount = 0.0f;

    void SetSprite(std::string_view name);
    void SetSprite(const Sprite* value) { sprite = value; }
    const Sprite* GetSprite() const { return sprite; }
    // The rect takes the sprite's pixel size.
    void SetNativeSize();

    void Draw(UIPainter& painter) override;
    void ReadProperties(PropertyReader& reader) override;

private:
    void DrawSimple(UIPainter& painter, const Rect& area);
    void DrawSliced(UIPainter& painter, const Rect& area);
    void DrawFilled(UIPainter& painter, const Rect& area);
    void DrawRadial(UIPainter& painter, const Rect& area);
    void DrawDissolved(UIPainter& painter, const Rect& area);
    Rect AspectArea() const;

    const Sprite* sprite = nullptr;
};

} // namespace dh
