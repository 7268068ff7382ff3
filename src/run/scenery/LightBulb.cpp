/*
 * Draws a tinted bulb and lays a larger soft dot of the same tint over it as the glow. Lighting
 * methods touch only the glow, which Awake must have created.
 */
#include "run/scenery/LightBulb.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void LightBulb::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNamed(reader, "color", {"Red", "Green", "Blue", "Yellow"}, color);
}

LevelLook LightBulb::Look() const
{
    static constexpr unsigned tints[] = {0xFF3B30, 0x34C759, 0x3A7BFF, 0xFFD60A};
    // The tints follow the order of LightColor and of the names read above; a new colour needs an
    // entry in all three.
    return {"levels/bulb", {0.3f, 0.4f}, Color::FromHex(tints[color])};
}

void LightBulb::Awake()
{
    LevelPlaceholder::Awake();
    GameObject& glow = GameObject::Create("Glow", &gameObject());
    shineImg = &glow.AddComponent<SpriteRenderer>();
    shineImg->SetSprite("fx/soft_dot");
    shineImg->color = Look().color;
    shineImg->sortingOrder = 4;
    glow.transform().localScale = {1.6f, 1.6f, 1.0f};
}

void LightBulb::Start() { shineImgColor = shineImg->color; }

void LightBulb::TurnOn(bool turnOn)
{
    // Restores full strength, which ShineIntensity may have lowered.
    shineImg->color.a = 1.0f;
    shineImg->SetEnabled(turnOn);
}

void LightBulb::ShineIntensity(float intensity)
{
    shineImg->SetEnabled(true);
    shineImg->color.a = intensity;
}

DH_REGISTER_COMPONENT(LightBulb);

} // namespace dh
