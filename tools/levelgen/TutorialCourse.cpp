// The tutorial's course: short and gentle, asking for each control once and in order. The
// gas is asked for at the start (by the run screen), a lean at the ramp and again over the
// crest, the turbo at the foot of the one real climb; zombies and crates in between are
// there to be run through.
#include "SectionBuilder.h"

namespace dh::levelgen {

namespace {

constexpr int triggerLayer = 13;

constexpr double rampX = 52.0;
constexpr double turboHintX = 92.0;
constexpr double climbFrom = 98.0;
constexpr double climbTo = 138.0;
constexpr double climbHeight = 5.0;
constexpr double crestX = (climbFrom + climbTo) / 2.0 - 2.0;

} // namespace

void SectionBuilder::PlanTutorial()
{
    profile.AddMound(climbFrom, climbTo, climbHeight);
    const Placement course[] = {
        {Feature::Crates, 18.0, 5.0, 0},  {Feature::Zombies, 34.0, 10.0, 0}, {Feature::Ramp, rampX, 10.0, 0},
        {Feature::Zombies, 72.0, 8.0, 0}, {Feature::Zombies, 142.0, 8.0, 0}, {Feature::Crates, 158.0, 5.0, 0},
    };
    for (Placement p : course) {
        ShapeRoad(p);
        placements.push_back(p);
    }
}

// Nothing is placed inside the turbo's area: the first body of any kind to enter it fires it.
Json SectionBuilder::BuildTutorialHints() const
{
    Json hints = SceneJson::Object("Tutorial", 0, 0);
    Json turbo = SceneJson::Object("TurboTutorial", turboHintX, profile.HeightAt(turboHintX) + 5.0, triggerLayer);
    SceneJson::AddComponent(turbo, "TurboTutorialTrigger")["size"] = Json::array({2, 10});
    SceneJson::AddChild(hints, std::move(turbo));
    const std::pair<const char*, double> leans[] = {{"right", rampX + 4.0}, {"left", crestX}};
    for (const auto& [control, x] : leans) {
        Json lean = SceneJson::Object(std::string("Lean_") + control, x, profile.HeightAt(x) + 5.0, triggerLayer);
        Json& component = SceneJson::AddComponent(lean, "TutorialHintTrigger");
        component["control"] = control;
        component["size"] = Json::array({2, 10});
        SceneJson::AddChild(hints, std::move(lean));
    }
    return hints;
}

} // namespace dh::levelgen
