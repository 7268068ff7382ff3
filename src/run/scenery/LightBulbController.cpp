/*
 * Strings a wire through the listed bulbs and runs one of three endless light shows on them.
 * Waking sets whether the chain is active and draws the wire; starting picks a show at random. The
 * shows are coroutines that work through the bulbs' own glow methods, either by switching colours
 * outright or by ramping strength through the shared Fade.
 */
#include "run/scenery/LightBulbController.h"

#include <vector>

#include "platform/random/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/time/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/scenery/LightBulb.h"

namespace dh {

void LightBulbController::ReadProperties(PropertyReader& reader)
{
    reader.RefList("lightBulbs", lightBulbs);
    reader.Read("christmasEnabled", christmasEnabled);
}

void LightBulbController::Awake()
{
    gameObject().SetActive(christmasEnabled);
    std::vector<Vector2> wire;
    for (const LightBulb* bulb : lightBulbs) {
        if (!bulb) continue;
        // The hook is 0.2 above the bulb's centre, the top of its 0.4 high picture. It is
        // converted to this object's space because the line does not use world space.
        const Vector2 hook = transform().InverseTransformPoint(bulb->transform().TransformPoint({0.0f, 0.2f}));
        wire.push_back(hook);
    }
    // A line needs at least two points.
    if (wire.size() < 2) return;
    LineRenderer& line = gameObject().AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositions(std::move(wire));
    line.width = 0.05f;
    line.color = Color::FromHex(0x2A2A2A);
    line.sortingOrder = 4;   // behind the bulbs
}

namespace {

// Lies outside the LightColor values 0 to 3, so it cannot match a real colour.
constexpr int allColors = -1;
constexpr float step = 0.5f;
constexpr int showOrder[] = {LightBulb::Blue, LightBulb::Yellow, LightBulb::Red, LightBulb::Green};

} // namespace

void LightBulbController::Start()
{
    // Values 0 to 32 and 33 to 65 give the first two shows 33 values each; the rest go to the
    // third, so each has about a third of the chance.
    const int r = Random::Range(0, 99);
    if (r <= 32) {
        StartCoroutine(ColorSwitch());
    } else if (r <= 65) {
        StartCoroutine(FadingColorSwitch());
    } else {
        StartCoroutine(Fading());
    }
}

void LightBulbController::TurnOnAll(bool turnOn)
{
    for (LightBulb* bulb : lightBulbs) bulb->TurnOn(turnOn);
}

void LightBulbController::ChangeIntensity(float intensity)
{
    for (LightBulb* bulb : lightBulbs) bulb->ShineIntensity(intensity);
}

void LightBulbController::ChangeColorIntensity(int lightColor, float intensity)
{
    for (LightBulb* bulb : lightBulbs) {
        // Bulbs of other colours keep their strength, unlike in TurnOnColor, which hides them.
        if (bulb->color == lightColor) bulb->ShineIntensity(intensity);
    }
}

void LightBulbController::TurnOnColor(int lightColor)
{
    for (LightBulb* bulb : lightBulbs) bulb->TurnOn(bulb->color == lightColor);
}

Routine LightBulbController::ColorSwitch()
{
    for (;;) {
        for (int color : showOrder) {
            TurnOnColor(color);
            // Half a second per colour makes a full round of about two seconds.
            co_await WaitSeconds(step);
        }
    }
}

// Ramps one colour (or every bulb) from one strength to another over half a second.
Routine LightBulbController::Fade(int lightColor, float from, float to)
{
    for (float t = 0.0f; t < step; t += Time::deltaTime) {
        const float intensity = from + (to - from) * (t / step);
        if (lightColor == allColors) {
            ChangeIntensity(intensity);
        } else {
            ChangeColorIntensity(lightColor, intensity);
        }
        co_await NextFrame();
    }
    // The loop ends before t reaches the full step, so the end strength is set here. Rising from 0
    // to 1 in 0.2 second frames gives 0, 0.4 and 0.8, then this sets 1.
    if (lightColor == allColors) {
        ChangeIntensity(to);
    } else {
        ChangeColorIntensity(lightColor, to);
    }
}

Routine LightBulbController::FadingColorSwitch()
{
    // Fade touches one colour at a time, so the others have to be dark before the first ramp.
    ChangeIntensity(0.0f);
    for (;;) {
        for (int color : showOrder) {
            co_await Fade(color, 0.0f, 1.0f);
            co_await WaitSeconds(1.0f);
            co_await Fade(color, 1.0f, 0.0f);
        }
    }
}

Routine LightBulbController::Fading()
{
    for (;;) {
        // Half a second each to rise, hold and fall; the next rise follows without a dark pause.
        co_await Fade(allColors, 0.0f, 1.0f);
        co_await WaitSeconds(step);
        co_await Fade(allColors, 1.0f, 0.0f);
    }
}

DH_REGISTER_COMPONENT(LightBulbController);

} // namespace dh
