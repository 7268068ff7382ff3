#pragma once
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace dh {

class DrawList;
class Image;
class RenderService;

// Base of everything drawn in the world. Draw order: sortingLayer, then sortingOrder, then
// depth (larger z is farther and drawn first). isVisible follows the main camera's view and
// changes raise OnBecameVisible / OnBecameInvisible on the object's components.
class Renderer : public Component {
public:
    // Named layers from back to front; any whole number works too.
    enum SortingLayer { Sky = -300, Background = -200, Midground = -100, Default = 0, Foreground = 100, Effects = 200 };
    static bool SortingLayerFromName(std::string_view name, int& layer);

    int sortingLayer = Default;
    int sortingOrder = 0;

    bool isVisible() const { return visible; }
    // World box of what is drawn.
    virtual Rect bounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;
    // The texture most of the drawing uses; ties in the draw order group by it.
    virtual const Image* BatchImage() const { return nullptr; }

    void ReadProperties(PropertyReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderService;
    RenderService* service = nullptr;
    bool visible = false;
};

} // namespace dh
