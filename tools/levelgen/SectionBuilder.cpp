/*
 * Turns a section plan into a scene document: it rolls a road, chooses features along it, reshapes
 * the road to suit them and writes the objects that stand on it. Build drives this in a fixed
 * order. Planning fills placements and still changes the profile; emission comes after the last
 * change and only reads heights. IsOpenRoad reads the same placements to keep roadside walkers
 * clear of features. Hills, features and zombies draw from separate seeded streams, so changing
 * the draws of one leaves the others alone, but within a stream the order of calls decides the
 * result.
 */
#include "SectionBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>

namespace dh::levelgen {

namespace {

// Physics layer numbers the objects sit on.
constexpr int roadLayer = 9;
constexpr int finishLayer = 10;
constexpr int obstacleLayer = 11;
constexpr int triggerLayer = 13;
constexpr int zombieLayer = 17;
constexpr int beamLayer = 20;
constexpr int geyserLayer = 25;
constexpr int treeLayer = 30;

constexpr double runUp = 12.0;          // the first feature is already in the opening view
constexpr double runOut = 80.0;         // road after the finish line
constexpr double behindStart = 40.0;    // road behind the start, under the first view
// Ceiling for both CapClimbs passes in Build, however steep the theme's own hills are.
constexpr double maxClimbDegrees = 34.0;
constexpr double hillsFrom = 10.0;      // level ground under the start
constexpr double dipWallDegrees = 28.0; // a car that falls off a bridge climbs out
constexpr double spawnerLead = 14.0;    // spawners fire this far before their group
constexpr double finishReach = 200.0;   // height of the finish line, from 20 m below the road
constexpr double firstZombieX = 30.0;     // far enough for the car to be rolling
constexpr uint32_t zombieSeedOffset = 7919;  // zombies draw apart, so the road does not shift with them

std::string Prefixed(const std::string& picture) { return "levels/" + picture; }
std::string PropPicture(const std::string& picture) { return "levels_props/" + picture; }

Json Ref(const std::string& path) { return Json(path); }

// "#RRGGBB" with every channel scaled by factor.
std::string Darker(const std::string& hex, double factor)
{
    // The text must start with '#' and six hex digits; stoul throws if it finds no digit. Channels
    // are cut down to whole numbers, so "#8040C0" at 0.55 gives 70, 35 and 105, written "#462369".
    // Keep factor between 0 and 1: a channel above FF would need a third digit, and the buffer
    // holds just '#', six digits and the closing zero.
    const unsigned value = static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16));
    char out[8];
    const auto channel = [&](int shift) { return static_cast<unsigned>(((value >> shift) & 0xFF) * factor); };
    std::snprintf(out, sizeof out, "#%02X%02X%02X", channel(16), channel(8), channel(0));
    return out;
}

} // namespace

// Seeds come from level * 100 + section: level 3 section 2 draws features from 302 and zombies
// from 302 + 7919 = 8221. Difficulty is 0 at level 1, about 0.55 at level 7 and 1 at level 12; the
// clamp also gives the tutorial, level 0, a difficulty of 0. The profile reaches past both ends of
// the section so that the opening view and the run-out have road.
SectionBuilder::SectionBuilder(const SectionPlan& p)
    : plan(p),
      theme(Theme::ForLevel(p.level)),
      difficulty(std::clamp((p.level - 1) / 11.0, 0.0, 1.0)),
      random(static_cast<uint32_t>(p.level * 100 + p.section)),
      zombieRandom(static_cast<uint32_t>(p.level * 100 + p.section) + zombieSeedOffset),
      profile(-behindStart, p.length + runOut)
{
}

std::string SectionBuilder::SceneName(int level, int section)
{
    // Level 0 ignores the section number. The contact sheet tool spells these names out for
    // itself, so a change here has to be made there too.
    return level == 0 ? "lvl_tutorial" : "lvl_" + std::to_string(level) + "_" + std::to_string(section);
}

// The order of the entries matters: NewFeatures keeps it, so level 4 opens with Hanging, Flying,
// Cones. Zombies are listed twice, which makes them new again at level 7 and doubles their weight
// in UnlockedFeatures from then on. Chest and Boss are absent because PlanFeatures places them by
// its own rules.
const std::vector<std::pair<int, SectionBuilder::Feature>>& SectionBuilder::Introductions()
{
    // The level each thing first appears in; running zombies come with the packs of level 7.
    static const std::vector<std::pair<int, Feature>> introduced{
        {0, Feature::Crates},  {0, Feature::Zombies},      {2, Feature::Barrels}, {2, Feature::Ramp},
        {3, Feature::Planks},  {3, Feature::Water},        {4, Feature::Hanging}, {4, Feature::Flying},
        {4, Feature::Cones},   {5, Feature::Geyser},       {5, Feature::TreeSpot}, {6, Feature::Bridge},
        {7, Feature::Zombies}, {8, Feature::FlyingBarrel}, {9, Feature::Saw},     {9, Feature::Escalator},
    };
    return introduced;
}

// Water needs a wet theme, except on level 3, which introduces it and so has to be able to show
// it. The other features fit everywhere.
bool SectionBuilder::Fits(Feature feature) const { return feature != Feature::Water || theme.wet || plan.level == 3; }

std::vector<SectionBuilder::Feature> SectionBuilder::UnlockedFeatures() const
{
    // The list is a weighted bag: NextFeature picks an index evenly, so repeats make a feature
    // likelier. At level 3 it holds crates and zombies three times, barrels and ramps once, planks
    // and water three times, which gives planks 3 chances in 14. It is never empty from level 0
    // up, because the level 0 entries always fit.
    std::vector<Feature> unlocked;
    for (const auto& [level, feature] : Introductions()) {
        if (plan.level < level || !Fits(feature)) continue;
        unlocked.push_back(feature);
        // Zombies and crates are the staple; the level that introduces a thing shows it often.
        if (feature == Feature::Zombies || feature == Feature::Crates || level == plan.level) {
            unlocked.insert(unlocked.end(), 2, feature);
        }
    }
    return unlocked;
}

std::vector<SectionBuilder::Feature> SectionBuilder::NewFeatures() const
{
    // Empty on a level that brings nothing, such as level 10. It depends on the level alone, so
    // all sections of a level open with the same new features.
    std::vector<Feature> fresh;
    for (const auto& [level, feature] : Introductions()) {
        if (level == plan.level && Fits(feature)) fresh.push_back(feature);
    }
    return fresh;
}

SectionBuilder::Feature SectionBuilder::NextFeature(const std::vector<Feature>& unlocked, std::vector<Feature>& toShow,
                                                    int sinceZombies)
{
    // A section opens with what its level brings, and zombies are never far apart.
    if (!toShow.empty()) {
        // Takes from the caller's list, so a new feature is forced once per section. This comes
        // before the zombie rule, and neither branch uses up a random number.
        const Feature next = toShow.front();
        toShow.erase(toShow.begin());
        return next;
    }
    // After three other features in a row the next one is zombies. On level 4 the three new
    // features fill that count, so the fourth is a horde. Chests are chosen in PlanFeatures and do
    // not count.
    if (sinceZombies >= 3) return Feature::Zombies;
    // Int includes both ends, hence the size less one. The list must not be empty, or index 0
    // would be read from nothing.
    return unlocked[static_cast<size_t>(random.Int(0, static_cast<int>(unlocked.size()) - 1))];
}

double SectionBuilder::FeatureWidth(Feature feature)
{
    // Most cases draw from the feature stream, so asking twice gives two answers and shifts what
    // follows. PlanFeatures asks once and keeps the width in the placement. Chest and Boss are
    // fixed and draw nothing.
    switch (feature) {
    case Feature::Bridge: return random.Range(14.0, 18.0);
    case Feature::Water: return random.Range(14.0, 22.0);
    case Feature::Ramp: return random.Range(8.0, 12.0);
    case Feature::Zombies: return random.Range(8.0, 14.0);
    case Feature::Chest: return 10.0;
    case Feature::Boss: return 20.0;
    default: return random.Range(5.0, 9.0);
    }
}

void SectionBuilder::ShapeRoad(Placement& p)
{
    // Reshapes the profile under one placement, before heights are read for its objects. Features
    // without a case take the road as it lies. The climb cap at the end of Build still applies to
    // what is made here.
    switch (p.feature) {
    case Feature::Bridge:
        // The ledge has to be laid before the dip is cut into it. It reaches 4 m past both ends,
        // so the rims are level where the deck meets the road.
        profile.Level(p.x - 4.0, p.x + p.width + 4.0);
        profile.CarveDip(p.x, p.x + p.width, random.Range(2.0, 3.0), dipWallDegrees);
        break;
    case Feature::Water:
        profile.Level(p.x - 3.0, p.x + p.width + 3.0);
        profile.CarveDip(p.x, p.x + p.width, 1.8, 20.0);
        break;
    // The climb steepens from 14 degrees at level 1 to 24 at level 12. It uses the width less 2 m,
    // so a 10 m ramp climbs over 8 m.
    case Feature::Ramp: profile.AddRamp(p.x, p.width - 2.0, 14.0 + 10.0 * difficulty); break;
    case Feature::Chest:
        // A chest gets a mound with a chance of 0.3 at level 1, rising to 0.7 at level 12. The
        // mound starts 6 m before the chest's stretch and ends 6 m after it.
        if (random.Chance(0.3 + 0.4 * difficulty)) profile.AddMound(p.x - 6.0, p.x + p.width + 6.0, random.Range(1.0, 2.5));
        break;
    case Feature::Boss:
    case Feature::Escalator:
    case Feature::Geyser: profile.Level(p.x, p.x + p.width); break;
    default: break;
    }
}

void SectionBuilder::PlanFeatures()
{
    const std::vector<Feature> unlocked = UnlockedFeatures();
    std::vector<Feature> toShow = NewFeatures();
    int sinceZombies = 0;
    // With a length of 300 the boss stretch starts at 255 and ordinary features must end by 245.
    // Without a boss they may run up to 275.
    const double bossX = plan.length - 45.0;
    const bool hasBoss = plan.level >= 3 && plan.section == 3;
    const double lastX = (hasBoss ? bossX - 10.0 : plan.length - 25.0);
    int chestsPlaced = 0;
    double x = runUp;
    while (x < lastX) {
        // Targets split the road evenly: three chests on 300 m aim for 50, 150 and 250. A chest
        // takes the first free slot from 20 m before its target, here from 30, 130 and 230. The
        // max keeps a plan without chests from dividing by zero.
        const double chestTarget = plan.length * (chestsPlaced + 0.5) / std::max(1, plan.chests);
        Placement p{Feature::Chest, x, 0.0, chestsPlaced};
        if (chestsPlaced < plan.chests && x >= chestTarget - 20.0) {
            ++chestsPlaced;
        } else {
            // Both toShow and sinceZombies carry over from one slot to the next, so features have
            // to be chosen strictly left to right.
            p.feature = NextFeature(unlocked, toShow, sinceZombies);
            sinceZombies = p.feature == Feature::Zombies ? 0 : sinceZombies + 1;
        }
        p.width = FeatureWidth(p.feature);
        if (p.x + p.width > lastX) break;
        // The road is shaped at once, so a later feature that touches this stretch starts from the
        // changed heights.
        ShapeRoad(p);
        placements.push_back(p);
        // The mean gap setting shrinks from 26 m at level 1 to 12 m at level 12. The draw turns
        // that into 15.6 to 33.8 m and 7.2 to 15.6 m. A bridge gets 6 m more, which leaves room
        // for the 4 m its ledge runs on.
        const double gap = 26.0 - 14.0 * difficulty;
        x += p.width + random.Range(gap * 0.6, gap * 1.3) + (p.feature == Feature::Bridge ? 6.0 : 0.0);
    }
    // Chests never miss: whatever the road left no room for goes at the end.
    for (; chestsPlaced < plan.chests; ++chestsPlaced) {
        // Leftovers stand 12 m apart and count back from the end: two left with an end of 275 go
        // to 251 and 263. They skip ShapeRoad, so the road there keeps its shape.
        Placement p{Feature::Chest, std::min(x, lastX) - 12.0 * (plan.chests - chestsPlaced), 6.0, chestsPlaced};
        placements.push_back(p);
    }
    if (hasBoss) {
        // The boss is added after the loop, past the point where ordinary features stop. Its
        // stretch runs from 45 to 25 m before the finish and is levelled.
        Placement boss{Feature::Boss, bossX, 20.0, 0};
        ShapeRoad(boss);
        placements.push_back(boss);
    }
}

Json SectionBuilder::Build()
{
    // Later sections of a level roll a little higher; the start stands on level ground.
    HillShape hills = theme.hills;
    // Scales a copy, so the theme keeps its figures. Section 1 gets 0.9 of the theme's hill
    // height, section 2 0.95 and section 3 all of it.
    hills.height *= 0.9 + 0.05 * (plan.section - 1);
    // The hills draw from their own stream, so placing things differently leaves them be.
    GenRandom hillRandom(static_cast<uint32_t>(plan.level * 100 + plan.section) ^ 0x9E3779B9u);
    // The start is flattened after this call because the bumps reach behind hillsFrom too. The
    // shift to height 0 and the first cap follow, so that planning works on a road that can be
    // driven. A builder serves one Build: its streams move on and placements is not cleared.
    profile.AddHills(hillRandom, hills, hillsFrom);
    profile.Flatten(-behindStart, hillsFrom);
    profile.StartAtZero();
    profile.CapClimbs(std::min(hills.climbDegrees + 2.0, maxClimbDegrees));
    if (plan.level == 0) PlanTutorial();
    else PlanFeatures();
    // Flattened after planning, so a feature's reshaping cannot leave a slope under the finish.
    profile.Flatten(plan.length - 12.0, plan.length + runOut);
    // One degree looser than the first cap: hills of 20 degrees are held to 22 before planning and
    // to 23 here. This is the last change to the road; moving it below the emission would leave
    // objects floating or buried.
    profile.CapClimbs(std::min(hills.climbDegrees + 3.0, maxClimbDegrees));

    Json obstacles = SceneJson::Object("Obstacles", 0, 0);
    Json chests = SceneJson::Object("Chests", 0, 0);
    Json zombies = SceneJson::Object("Zombies", 0, 0);
    Json hazards = SceneJson::Object("Hazards", 0, 0);
    // Emission draws in placement order. Hordes use the zombie stream before the roadside groups
    // do, and features use the main stream before BuildProps does, so swapping these steps gives a
    // different scene from the same plan.
    for (const Placement& p : placements) Emit(p, obstacles, chests, zombies, hazards);
    AddRoadsideZombies(zombies);

    // Every section drives with the same rig: run controller, car loader, camera and HUD.
    Json rig{{"prefab", "run/run_rig"}, {"name", "Run"}};
    // The run switches the snow on where the level's table asks for it.
    if (theme.winter) rig["overrides"] = {{"LevelController", {{"LevelController", {{"snowParticleSystems", {"/Snow"}}}}}}};
    Json objects = Json::array({BuildSettings(), std::move(rig), BuildTrack(), BuildTerrain(), BuildBackground(), BuildProps()});
    // A group that got no children is left out of the scene. The others are moved from, so they
    // must not be read after this loop.
    for (Json* group : {&obstacles, &chests, &zombies, &hazards}) {
        if (group->contains("children")) objects.push_back(std::move(*group));
    }
    if (plan.level == 0) objects.push_back(BuildTutorialHints());
    if (theme.winter) objects.push_back(BuildLights());
    if (theme.winter) {
        // The name has to stay Snow, since the rig's override points at /Snow.
        Json snow = SceneJson::Object("Snow", 0, 10);
        Json& fall = SceneJson::AddComponent(snow, "SnowFall");
        fall["width"] = 60;
        fall["rate"] = plan.level >= 10 ? 90 : 60;
        objects.push_back(std::move(snow));
    }
    return Json{{"name", SceneName(plan.level, plan.section)}, {"objects", std::move(objects)}};
}

Json SectionBuilder::BuildSettings() const
{
    Json root = SceneJson::Object("Section", 0, 0);
    Json& settings = SceneJson::AddComponent(root, "SectionSettings");
    settings["level"] = plan.level;
    settings["section"] = plan.section;
    settings["theme"] = theme.name;
    // These paths must match the object names given in BuildTrack.
    settings["startPosition"] = Ref("/Track/Start");
    settings["finishPosition"] = Ref("/Track/Finish");
    settings["needToAddSantaZombieSkinInList"] = theme.winter;
    settings["needToAddSanta2ZombieSkinInList"] = theme.winter && plan.level >= 10;
    settings["smoothSpeed"] = 0.1;
    settings["cameraOffset"] = Json::array({6, 2, -10});
    // The view widens from 8 at level 1 to 9 at level 12.
    settings["cameraSize"] = SceneJson::Cm(8.0 + difficulty);
    settings["cameraZoomSpeed"] = 1;
    settings["leftWallOffset"] = Json::array({-16, 0, 10});
    settings["skyTop"] = theme.skyTop;
    settings["skyBottom"] = theme.skyBottom;
    Json& crates = SceneJson::AddComponent(root, "LevelObstacleSprites");
    // The tutorial has no crate set of its own number and uses level 1's.
    crates["levelID"] = std::max(1, plan.level);
    // One crate kind more every second level, up to all six.
    Json sprites = Json::array();
    Json kinds = Json::array();
    // All six pictures are listed at every level, with kind k at position k; only the list of
    // kinds in use grows. Level 1 has kind 0, level 5 has kinds 0 to 2, and level 10 is the first
    // with all six.
    for (int kind = 0; kind < 6; ++kind) {
        sprites.push_back(Prefixed("crate_" + std::to_string(kind)));
        if (kind <= std::max(0, plan.level) / 2) kinds.push_back(kind);
    }
    crates["crateSprites"] = std::move(sprites);
    crates["levelCrateIds"] = std::move(kinds);
    return root;
}

Json SectionBuilder::BuildTrack() const
{
    Json track = SceneJson::Object("Track", 0, 0);
    // The car's start lies 1.5 m above the road at x 0, so it does not begin inside the ground.
    SceneJson::AddChild(track, SceneJson::Object("Start", 0, profile.HeightAt(0) + 1.5));
    // The line reaches far up: a car flung high over the last crest still crosses it.
    Json finish = SceneJson::Object("Finish", plan.length, profile.HeightAt(plan.length) + finishReach / 2.0 - 20.0, finishLayer);
    SceneJson::AddComponent(finish, "Rigidbody2D")["bodyType"] = "static";
    Json& line = SceneJson::AddComponent(finish, "BoxCollider2D");
    line["size"] = Json::array({2, finishReach});
    line["isTrigger"] = true;
    SceneJson::AddComponent(finish, "Finish");
    // Takes back the lift of its parent: the finish sits 100 - 20 = 80 m above the road, and -80.2
    // brings the flag down to 0.2 m below the surface. Using finishReach in both places keeps the
    // flag on the ground when the reach changes.
    Json flag = SceneJson::Object("Flag", 0, 20.0 - finishReach / 2.0 - 0.2);
    Json& look = SceneJson::AddComponent(flag, "Prop");
    look["sprite"] = "levels/finish_flag";
    look["size"] = Json::array({2.5, 6});
    SceneJson::AddChild(finish, std::move(flag));
    SceneJson::AddChild(track, std::move(finish));
    // Lies within the run-out, so there is level road beneath it.
    const double endX = plan.length + 25.0;
    SceneJson::AddChild(track, SceneJson::Object("end", endX, profile.HeightAt(endX) + 1.0));
    return track;
}

Json SectionBuilder::BuildTerrain() const
{
    Json ground = SceneJson::Object("Terrain", 0, 0, roadLayer);
    Json& terrain = SceneJson::AddComponent(ground, "Terrain");
    Json points = Json::array();
    // Writes the whole grid, from behind the start to the end of the run-out, with points a metre
    // apart and rounded to the centimetre. Objects take their heights from the same profile, which
    // is why it must be final by now.
    for (const auto& [x, y] : profile.Points()) points.push_back(SceneJson::Point(x, y));
    terrain["points"] = std::move(points);
    terrain["fillColor"] = theme.ground;
    terrain["deepColor"] = Darker(theme.ground, 0.55);
    // Grass lands use the grass band as drawn; the others tint the plain band.
    const bool grassy = theme.name == "tutorial" || theme.name == "countryside" || theme.name == "forest" ||
                        theme.name == "swamp";
    terrain["edge"] = grassy ? "Grass" : "Snow";
    terrain["edgeColor"] = grassy ? std::string("#FFFFFF") : theme.edge;
    return ground;
}

Json SectionBuilder::BuildBackground() const
{
    Json background = SceneJson::Object("Background", 0, 0);
    struct Layer { const char* name; const char* suffix; double speed; double width; double height; int order; };
    for (const Layer& layer : {Layer{"Far", "far", 0.85, 48, 18, -20}, Layer{"Near", "near", 0.6, 40, 12, -15}}) {
        Json tiles = SceneJson::Object(layer.name, 0, 0);
        Json& parallax = SceneJson::AddComponent(tiles, "Parallax");
        // The picture name is built from the theme, as in "levels_bg/forest_far", so a new theme
        // needs both a far and a near picture. The sorting orders of -20 and -15 keep the two
        // layers behind the props at -5.
        parallax["sprites"] = Json::array({"levels_bg/" + theme.name + "_" + layer.suffix});
        parallax["tiles"] = 3;
        parallax["tileSize"] = Json::array({layer.width, layer.height});
        parallax["parallaxSpeed"] = Json::array({layer.speed, 0});
        parallax["sortingOrder"] = layer.order;
        SceneJson::AddChild(background, std::move(tiles));
    }
    return background;
}

Json SectionBuilder::BuildProps()
{
    // Width and height in metres before scaling.
    static const std::map<std::string, std::pair<double, double>> sizes{
        {"bush", {2.2, 1.3}}, {"fence", {3, 1.2}}, {"haystack", {2.5, 2}}, {"farm_tree", {4, 6}},
        {"sign", {1.2, 2}}, {"cactus", {1.4, 3}}, {"rock", {2.5, 1.6}}, {"skull", {1, 0.8}},
        {"dead_tree", {3, 5}}, {"pine", {3, 7}}, {"oak", {4.5, 6.5}}, {"stump", {1.2, 0.8}},
        {"mushroom", {0.8, 0.9}}, {"ruin", {6, 7}}, {"lamp_post", {1, 5}}, {"car_wreck", {4, 1.6}},
        {"barrier", {2.5, 1}}, {"snow_pine", {3, 7}}, {"snowman", {1.5, 2.2}}, {"ice_rock", {2.5, 1.5}},
        {"cabin", {6, 5}}, {"chimney", {2.5, 12}}, {"pipe", {5, 2}}, {"tank", {5, 5}}, {"crane", {6, 14}},
        {"grave", {1, 1.3}}, {"mesa", {10, 8}}, {"swamp_tree", {4, 6}}, {"reed", {1, 1.6}},
        {"hut", {5, 4}}, {"toxic_barrel_pile", {3, 1.8}}, {"lava_rock", {2.5, 1.8}},
    };
    Json props = SceneJson::Object("Props", 0, 0);
    int index = 0;
    // The step is drawn after a prop is finished, so a change in the number of draws per prop also
    // moves those after it. Scenery starts behind the start line and runs on past the finish,
    // ending 10 m short of the road's end.
    for (double x = -20.0; x < plan.length + runOut - 10.0; x += random.Range(7.0, 18.0)) {
        const std::string& name = theme.props[static_cast<size_t>(random.Int(0, static_cast<int>(theme.props.size()) - 1))];
        // Throws if a theme names a prop without a row in the table above, so new props need a
        // size there.
        const auto [width, height] = sizes.at(name);
        const double scale = random.Range(0.8, 1.2);
        Json prop = SceneJson::Object("Prop" + std::to_string(index++), x, profile.HeightAt(x) - 0.2);
        Json& look = SceneJson::AddComponent(prop, "Prop");
        look["sprite"] = PropPicture(name);
        // One scale for both sides keeps the picture's proportions.
        look["size"] = Json::array({SceneJson::Cm(width * scale), SceneJson::Cm(height * scale)});
        look["sortingOrder"] = -5;
        // Mirrored scenery looks fresh, but a signpost keeps pointing the way the road goes.
        const bool mirrored = random.Chance(0.5);
        // The mirror draw is made before the name is looked at, so a sign uses up a number as well
        // and the later props do not depend on it.
        if (mirrored && name != "sign") look["flipX"] = true;
        SceneJson::AddChild(props, std::move(prop));
    }
    return props;
}

Json SectionBuilder::BuildLights() const
{
    Json lights = SceneJson::Object("Lights", 0, 0);
    int chain = 0;
    for (double x = 20.0; x < plan.length - 10.0; x += 70.0) {
        // A chain spans 12 m and hangs level, so it takes the higher road of its two ends and adds
        // 4.5 m.
        const double top = std::max(profile.HeightAt(x), profile.HeightAt(x + 12.0)) + 4.5;
        Json controller = SceneJson::Object("Chain" + std::to_string(chain++), x, top);
        Json& component = SceneJson::AddComponent(controller, "LightBulbController");
        component["christmasEnabled"] = true;
        Json bulbs = Json::array();
        static const char* colors[] = {"Red", "Green", "Blue", "Yellow"};
        for (int i = 0; i < 10; ++i) {
            // Dividing by 9 puts the tenth bulb exactly at the far end. The sine makes the sag:
            // bulb 3 has t = 1/3 and hangs at x 4, 1.04 m below the ends.
            const double t = i / 9.0;
            const std::string name = "Bulb" + std::to_string(i);
            Json bulb = SceneJson::Object(name, 12.0 * t, -1.2 * std::sin(t * 3.14159265));
            SceneJson::AddComponent(bulb, "LightBulb")["color"] = colors[i % 4];
            SceneJson::AddChild(controller, std::move(bulb));
            bulbs.push_back(name);
        }
        // Looked up again instead of using the earlier reference: ordered_json keeps an object's
        // members in a vector, so adding children to the controller can move its components. Index
        // 0 is right as long as the light controller is the first component added. The list holds
        // the children's names.
        controller["components"][0]["lightBulbs"] = std::move(bulbs);
        SceneJson::AddChild(lights, std::move(controller));
    }
    return lights;
}

double SectionBuilder::StandY(double x, double halfWidth, double halfHeight) const
{
    // Uses the highest ground under the footprint, so on a slope the uphill side does not sink in.
    // The centre is read first because the steps can pass over it: a half width of 0.4 samples
    // -0.4, -0.15, 0.1 and 0.35. Pass half the height for an object placed by its centre, 0 for
    // one placed by its feet; the last 0.02 m keeps it just clear of the ground.
    double ground = profile.HeightAt(x);
    for (double dx = -halfWidth; dx <= halfWidth; dx += std::max(0.25, halfWidth / 2.0)) {
        ground = std::max(ground, profile.HeightAt(x + dx));
    }
    return ground + halfHeight + 0.02;
}

Json SectionBuilder::Spawner(const std::string& type, double x) const
{
    // The height is read at the trigger's own x, since the road can rise or fall over the 14 m
    // between it and the group.
    Json spawner = SceneJson::Object("Spawner", x - spawnerLead, profile.HeightAt(x - spawnerLead) + 6.0, triggerLayer);
    SceneJson::AddComponent(spawner, type)["size"] = Json::array({2, 16});
    return spawner;
}

int SectionBuilder::TallestCrateStack(double x) const
{
    // A tall stack is a wall to a slow car: none where a level opens, none on a climb.
    const double climb = (profile.HeightAt(x + 2.0) - profile.HeightAt(x - 2.0)) / 4.0;
    // Climb is rise over run across 4 m, and tan 12 degrees is about 0.21: a rise of 1 m gives
    // 0.25 and allows one crate. Downhill is negative and passes. The result is the upper end of
    // the crate count drawn in Emit.
    if (climb > std::tan(12.0 * std::numbers::pi / 180.0)) return 1;
    return plan.section == 1 ? 2 : 3;
}

void SectionBuilder::AddCrateStack(Json& group, double x, int count, int& index) const
{
    // One base height serves the crates side by side, taken from the highest ground under them.
    // Three crates from x 10 are measured around 11 with a half width of 1.5, from 9.5 to 12.5.
    // The caller's index runs on through its stacks, so crate names stay unique within the group.
    const double base = StandY(x + 0.5 * (count - 1), 0.5 * count, 0.5);
    for (int row = 0, left = count; left > 0; ++row) {
        const int inRow = std::min(left, count - row);
        for (int i = 0; i < inRow; ++i) {
            Json marker = SceneJson::Object("Crate" + std::to_string(index++), x + 0.5 * row + 1.02 * i, base + 1.02 * row, obstacleLayer);
            SceneJson::AddComponent(marker, "ObstacleId")["obstacle"] = "Crate";
            SceneJson::AddChild(group, std::move(marker));
        }
        left -= inRow;
    }
}

Json SectionBuilder::Zombie(const std::string& kind, const std::string& name, double x)
{
    // A zombie's origin is its feet.
    Json zombie = SceneJson::Object(name, x, StandY(x, 0.4, 0.0), zombieLayer);
    Json& component = SceneJson::AddComponent(zombie, kind);
    if (kind == "SmallZombie") {
        // Idle has a chance of 0.15, and the rest splits evenly between Run and walk, 0.425 each.
        // The second draw is skipped for an idle one, so this choice shifts the stream for those
        // after it.
        const bool idle = zombieRandom.Chance(0.15);
        component["startAnimation"] = idle ? "idle" : zombieRandom.Chance(0.5) ? "Run" : "walk";
        component["setRandomAnimation"] = false;
        component["walkSpeed"] = SceneJson::Cm(zombieRandom.Range(0.8, 1.2));
        // Difficulty raises running but not walking: 1.5 to 2.2 at level 1 becomes 3.0 to 3.7 at
        // level 12.
        component["runSpeed"] = SceneJson::Cm(zombieRandom.Range(1.5, 2.2) + 1.5 * difficulty);
    } else if (kind == "BigZombie") {
        const int pick = zombieRandom.Int(0, 2);
        component["startAnimation"] = pick == 0 ? "run2" : pick == 1 ? "walk" : "idle";
        component["walkSpeed"] = SceneJson::Cm(zombieRandom.Range(0.6, 1.0));
        component["runSpeed"] = SceneJson::Cm(zombieRandom.Range(1.2, 1.8) + difficulty);
    } else if (kind == "RunningZombie") {
        component["startAnimation"] = zombieRandom.Chance(0.8) ? "run" : "Stand";
        // Starts at 3.0 to 4.5 on level 1's difficulty and reaches 5.0 to 6.5 at level 12.
        component["runSpeed"] = SceneJson::Cm(zombieRandom.Range(3.0, 4.5) + 2.0 * difficulty);
    }
    // A kind without a branch above, such as BossZombie, gets its component with no settings and
    // uses no random numbers.
    return zombie;
}

std::vector<std::string> SectionBuilder::WalkerKinds() const
{
    // Repeats are weights here as well. Level 1 has small ones only, levels 2 to 6 make one walker
    // in three big on average, and from level 7 the shares are two fifths small, one fifth big and
    // two fifths running.
    std::vector<std::string> kinds{"SmallZombie", "SmallZombie"};
    if (plan.level >= 2) kinds.push_back("BigZombie");
    if (plan.level >= 7) kinds.insert(kinds.end(), 2, "RunningZombie");
    return kinds;
}

// A group of walkers from x on, a stride apart: a lone one or up to five. Returns where it ends.
double SectionBuilder::AddWalkers(Json& group, double x, int count, const std::string& prefix)
{
    const std::vector<std::string> kinds = WalkerKinds();
    for (int i = 0; i < count; ++i) {
        const std::string& kind = kinds[static_cast<size_t>(zombieRandom.Int(0, static_cast<int>(kinds.size()) - 1))];
        SceneJson::AddChild(group, Zombie(kind, prefix + std::to_string(i), x));
        // The stride is added after the last walker too, so the returned x is already clear of the
        // group and can take the next one.
        x += zombieRandom.Range(1.2, 2.4);
    }
    return x;
}

// Between the features, walkers come every few seconds of driving, closer and in bigger
// groups as the levels rise; none on bridges, ramps, water or right at the start.
void SectionBuilder::AddRoadsideZombies(Json& zombies)
{
    if (plan.level == 0) return;
    // From 36 m at level 1 down to 24 m at level 12.
    const double spacing = 36.0 - 12.0 * difficulty;
    // Groups grow by one every third level: up to 2 at level 1, 3 at level 4, 4 at level 7 and 5
    // from level 10.
    const int largest = std::min(5, 1 + (plan.level + 2) / 3);
    const double end = plan.length - 20.0;
    int groupIndex = 0;
    // A horde moved up to the first zombie's place may already stand there.
    double x = firstZombieX + 12.0;
    // Set one spacing back so that the first group may also step back in front of a feature.
    double last = x - spacing;
    while (x < end) {
        const int count = zombieRandom.Int(1, largest);
        // The longest stride times the count, so the stretch that is tested covers wherever
        // AddWalkers puts the group.
        const double reach = 2.4 * count;
        // Just short of a bridge or ramp the group stands in front of it, if there is room.
        for (double back = x - 4.0; !IsOpenRoad(x, x + reach) && back >= last + 12.0 && back >= x - 8.0; back -= 4.0) {
            // Tries 4 m and then 8 m back, staying at least 12 m from where the last group began.
            // Changing x also ends the loop, because its condition tests the new place.
            if (IsOpenRoad(back, back + reach)) x = back;
        }
        if (!IsOpenRoad(x, x + reach)) {
            // A retry draws a new count, so a smaller group may fit where the last one did not.
            // These draws are part of the stream, so the features' places affect later groups.
            x += 4.0;   // past the bridge or ramp, then try again
            continue;
        }
        last = x;
        if (x + reach >= end) break;
        Json group = SceneJson::Object("Roadside" + std::to_string(groupIndex++), 0, 0);
        AddWalkers(group, x, count, "Zombie");
        SceneJson::AddChild(zombies, std::move(group));
        // Measured from the start of this group, not its end: 25 to 47 m at level 1.
        x += spacing * zombieRandom.Range(0.7, 1.3);
    }
}

bool SectionBuilder::IsOpenRoad(double from, double to) const
{
    // Crates, barrels, chests and the other features not listed may share their stretch with
    // walkers. Hordes are listed so that a roadside group does not merge with one.
    static const std::set<Feature> blocking{Feature::Bridge, Feature::Water,  Feature::Ramp,     Feature::Geyser,
                                            Feature::Saw,    Feature::Escalator, Feature::Boss, Feature::Zombies};
    for (const Placement& p : placements) {
        if (!blocking.contains(p.feature)) continue;
        // The car meets walkers on a ramp's foot, but flies over its top and well past its end.
        const bool ramp = p.feature == Feature::Ramp;
        // A ramp at 100 that is 10 m wide blocks 104 to 126, leaving its foot open and its landing
        // clear. A 16 m bridge at the same place blocks 97 to 119. Stretches that only touch do
        // not clash.
        const double start = ramp ? p.x + 0.4 * p.width : p.x - 3.0;
        const double end = p.x + p.width + (ramp ? 16.0 : 3.0);
        if (to > start && from < end) return false;
    }
    return true;
}

void SectionBuilder::Emit(const Placement& p, Json& obstacles, Json& chests, Json& zombies, Json& hazards)
{
    // The number runs through all placements, which keeps the group names apart; chests use their
    // own number instead. Groups stand at the origin, so their children's coordinates are those of
    // the road.
    const std::string id = std::to_string(nextIndex++);
    const double mid = p.x + p.width / 2.0;
    int index = 0;
    switch (p.feature) {
    case Feature::Crates: {
        Json group = SceneJson::Object("Crates" + id, 0, 0);
        // The draw is cut to a whole number: level 1 always gets one stack, level 12 gets one to
        // three.
        const int stacks = 1 + static_cast<int>(random.Range(0.0, 1.0 + 2.0 * difficulty));
        for (int s = 0; s < stacks; ++s) {
            const double x = p.x + s * 3.5;
            AddCrateStack(group, x, random.Int(1, TallestCrateStack(x)), index);
        }
        SceneJson::AddChild(group, Spawner("ObstacleSpawner", p.x));
        if (theme.name == "industrial" || theme.name == "wasteland") {
            // A crane magnet humming over the crate yard.
            Json magnet = SceneJson::Object("Magnet", p.x + 1.0, StandY(p.x + 1.0, 1.0, 0.0) + 8.0);
            SceneJson::AddComponent(magnet, "Magnet");
            SceneJson::AddChild(group, std::move(magnet));
        }
        SceneJson::AddChild(obstacles, std::move(group));
        break;
    }
    case Feature::Barrels: {
        static const char* types[] = {"Red", "Green", "RedAndGreen", "Fire"};
        // Position of the newest barrel type a level may use; the draw below picks evenly from the
        // first up to it. Levels before 4 have Red only, level 6 has the first three and level 8
        // adds Fire.
        const int newestType = plan.level >= 8 ? 3 : plan.level >= 6 ? 2 : plan.level >= 4 ? 1 : 0;
        Json group = SceneJson::Object("Barrels" + id, 0, 0);
        if (random.Chance(0.4)) AddCrateStack(group, p.x + 2.0, 2, index);
        // The count is drawn once, in the loop's start. Its upper end grows from 2 at level 2 to 5
        // at level 12.
        for (int i = 0, count = random.Int(1, 2 + plan.level / 4); i < count; ++i) {
            const double x = p.x + 1.2 * i;
            Json marker = SceneJson::Object("Barrel" + std::to_string(i), x, StandY(x, 0.45, 0.6), obstacleLayer);
            SceneJson::AddComponent(marker, "ObstacleId")["obstacle"] = "Barrel";
            Json& barrel = SceneJson::AddComponent(marker, "BarrelID");
            barrel["barrelType"] = types[random.Int(0, newestType)];
            barrel["doCameraShake"] = random.Chance(0.5);
            SceneJson::AddChild(group, std::move(marker));
        }
        SceneJson::AddChild(group, Spawner("ObstacleSpawner", p.x));
        SceneJson::AddChild(obstacles, std::move(group));
        break;
    }
    case Feature::Planks: {
        Json group = SceneJson::Object("Planks" + id, 0, 0);
        for (int i = 0, count = random.Int(2, 4); i < count; ++i) {
            const double x = p.x + 1.5 * i;
            Json marker = SceneJson::Object("Plank" + std::to_string(random.Int(1, 3)) + "_" + std::to_string(i), x,
                                            StandY(x, 0.2, 1.55), obstacleLayer);
            // Turned upright, which is why StandY gets a narrow half width of 0.2 and a half
            // height of 1.55.
            marker["rotation"] = 90;
            SceneJson::AddComponent(marker, "ObstacleId")["obstacle"] = "WoodPlank";
            SceneJson::AddChild(group, std::move(marker));
        }
        SceneJson::AddChild(group, Spawner("ObstacleSpawner", p.x));
        SceneJson::AddChild(obstacles, std::move(group));
        break;
    }
    case Feature::Cones: {
        Json group = SceneJson::Object("Cones" + id, 0, 0);
        for (int i = 0, count = random.Int(3, 5); i < count; ++i) {
            const double x = p.x + 1.3 * i;
            Json marker = SceneJson::Object("Cone" + std::to_string(i), x, StandY(x, 0.3, 0.45), obstacleLayer);
            SceneJson::AddComponent(marker, "ObstacleId")["obstacle"] = "Cone";
            SceneJson::AddChild(group, std::move(marker));
        }
        SceneJson::AddChild(group, Spawner("ObstacleSpawner", p.x));
        SceneJson::AddChild(obstacles, std::move(group));
        break;
    }
    case Feature::Zombies: {
        // A horde: a few groups over the feature's width, more of them later on.
        Json pack = SceneJson::Object("Pack" + id, 0, 0);
        // The car needs a run-up before the first one.
        double x = std::max(p.x, firstZombieX);
        // The third group becomes possible once difficulty reaches 0.5, which is at level 7.
        const int groups = zombieRandom.Int(1, 2 + static_cast<int>(difficulty + 0.5));
        // The first group is placed even if the run-up has pushed x past the feature's end;
        // further ones must start inside its width.
        for (int g = 0; g < groups && (g == 0 || x < p.x + p.width); ++g) {
            // Always two at level 1, two or three from level 5 and up to five at level 12.
            const int count = zombieRandom.Int(2, std::min(5, 2 + static_cast<int>(3.0 * difficulty)));
            x = AddWalkers(pack, x, count, "Zombie" + std::to_string(g) + "_") + zombieRandom.Range(3.0, 6.0);
        }
        SceneJson::AddChild(zombies, std::move(pack));
        break;
    }
    case Feature::Hanging: {
        Json group = SceneJson::Object("Hanging" + id, 0, 0);
        // The platform hangs 7 m over the highest ground below it and the zombie 2.4 m lower, 4.6
        // m up.
        const double top = StandY(mid, 2.0, 0.0) + 7.0;
        Json platform = SceneJson::Object("Platform", mid, top);
        SceneJson::AddComponent(platform, "HangingPlatform")["size"] = Json::array({4, 0.5});
        SceneJson::AddChild(group, std::move(platform));
        Json zombie = SceneJson::Object("Zombie", mid, top - 2.4, zombieLayer);
        SceneJson::AddComponent(zombie, "HangingZombie");
        SceneJson::AddChild(group, std::move(zombie));
        Json trigger = SceneJson::Object("Trigger", mid - 9.0, profile.HeightAt(mid - 9.0) + 5.0, triggerLayer);
        Json& component = SceneJson::AddComponent(trigger, "HangingZombieTrigger");
        // A path to a sibling, so it depends on the name Zombie given above.
        component["hangingZombie"] = Ref("../Zombie");
        component["size"] = Json::array({2, 10});
        SceneJson::AddChild(group, std::move(trigger));
        SceneJson::AddChild(zombies, std::move(group));
        break;
    }
    case Feature::Flying: {
        Json zombie = SceneJson::Object("Flying" + id, mid, StandY(mid, 0.5, 0.0) + 1.2, zombieLayer);
        // Zombie and balloon point at each other, by child name one way and by ".." the other, so
        // the balloon has to stay a direct child with this name.
        SceneJson::AddComponent(zombie, "FlyingZombie")["zombieBalloon"] = Ref("Balloon");
        Json balloon = SceneJson::Object("Balloon", 0, 1.5);
        SceneJson::AddComponent(balloon, "ZombieBalloon")["zombie"] = Ref("..");
        SceneJson::AddChild(zombie, std::move(balloon));
        SceneJson::AddChild(zombies, std::move(zombie));
        break;
    }
    case Feature::Geyser: {
        Json geyser = SceneJson::Object("Geyser" + id, mid, profile.HeightAt(mid) + 0.3, geyserLayer);
        SceneJson::AddComponent(geyser, "Geyser")["height"] = SceneJson::Cm(random.Range(4.0, 6.0));
        Json kill = SceneJson::Object("ZombieKill", 0, 2.5, triggerLayer);
        SceneJson::AddComponent(kill, "GeyserZombieKill")["size"] = Json::array({1.5, 5});
        SceneJson::AddChild(geyser, std::move(kill));
        SceneJson::AddChild(hazards, std::move(geyser));
        // Stands half a metre inside the far end of the ledge that ShapeRoad made. The chance
        // comes from the feature stream, its looks from the zombie stream.
        if (random.Chance(0.6)) SceneJson::AddChild(zombies, Zombie("SmallZombie", "NearGeyser" + id, p.x + p.width - 0.5));
        break;
    }
    case Feature::TreeSpot: {
        const double height = random.Range(5.0, 7.0);
        Json tree = SceneJson::Object("Tree" + id, mid, StandY(mid, 0.4, height / 2.0), treeLayer);
        Json& component = SceneJson::AddComponent(tree, "Tree");
        component["height"] = SceneJson::Cm(height);
        // Counted from the tree's centre: a 6 m tree breaks at -1.6, which is 1.4 m above its foot
        // whatever its height.
        component["breakPoint"] = Json::array({0, SceneJson::Cm(1.4 - height / 2.0)});
        SceneJson::AddChild(hazards, std::move(tree));
        break;
    }
    case Feature::Bridge: {
        Json group = SceneJson::Object("Bridge" + id, 0, 0);
        const double spriteWidth = 1.2;
        // The extra part makes the deck longer than the dip: 15 m needs 13 parts, and 14 of them
        // cover 16.8 m.
        const int parts = static_cast<int>(std::ceil(p.width / spriteWidth)) + 1;
        const double rim = std::max(profile.HeightAt(p.x), profile.HeightAt(p.x + p.width));
        // The deck lies flush with the road at the rims, so wheels roll straight on.
        Json beam = SceneJson::Object("Beam", mid, rim - 0.18, beamLayer);
        Json& component = SceneJson::AddComponent(beam, "BrokenBeam");
        component["beamParts"] = parts;
        component["spriteWidth"] = spriteWidth;
        component["brakeAll"] = random.Chance(0.3);
        component["sprite"] = random.Chance(0.5) ? "most_damaged" : "most_alternative_damaged";
        SceneJson::AddChild(group, std::move(beam));
        Json spawner = Spawner("BrokenBeamSpawner", p.x);
        // Index 0 is the component Spawner has just added. The beam is a sibling, reached by name.
        spawner["components"][0]["brokenBeam"] = Ref("../Beam");
        SceneJson::AddChild(group, std::move(spawner));
        SceneJson::AddChild(hazards, std::move(group));
        break;
    }
    case Feature::Water: {
        // Measured from the lower bank, so the water does not stand above either side.
        const double surface = std::min(profile.HeightAt(p.x), profile.HeightAt(p.x + p.width)) - 0.3;
        Json pool = SceneJson::Object("Pool" + id, mid, surface);
        Json& water = SceneJson::AddComponent(pool, "Water");
        water["slowdownForce"] = SceneJson::Cm(0.1 + 0.1 * difficulty);
        water["gravityScale"] = 1.5;
        // Narrower than the dip because its walls slope: 0.3 m down at 20 degrees they have come
        // in by about 0.8 m on both sides.
        water["size"] = Json::array({SceneJson::Cm(p.width - 2.0), 1.5});
        Json collider = SceneJson::Object("CarCollider", 0, 0, triggerLayer);
        SceneJson::AddComponent(collider, "WaterCarCollider")["water"] = Ref("..");
        SceneJson::AddChild(pool, std::move(collider));
        Json sensor = SceneJson::Object("Sensor", 0, 0, triggerLayer);
        Json& component = SceneJson::AddComponent(sensor, "WaterCarSensor");
        component["water"] = Ref("..");
        // 30 m wider than the feature, so the sensor takes in the car on the approach as well as
        // in the pool.
        component["size"] = Json::array({SceneJson::Cm(p.width + 30.0), 10});
        SceneJson::AddChild(pool, std::move(sensor));
        SceneJson::AddChild(hazards, std::move(pool));
        break;
    }
    case Feature::FlyingBarrel: {
        Json barrel = SceneJson::Object("FlyingBarrel" + id, mid, StandY(mid, 0.5, 0.0) + 3.5, obstacleLayer);
        Json& component = SceneJson::AddComponent(barrel, "FlyingBarrel");
        component["doCameraShake"] = true;
        // The barrel and its balloon are tied together by paths in the same way as the flying
        // zombie and its own.
        component["barrelBalloon"] = Ref("Balloon");
        Json balloon = SceneJson::Object("Balloon", 0, 1.8);
        SceneJson::AddComponent(balloon, "BarrelBalloon")["flyingBarrel"] = Ref("..");
        SceneJson::AddChild(barrel, std::move(balloon));
        SceneJson::AddChild(hazards, std::move(barrel));
        break;
    }
    case Feature::Saw: {
        Json saw = SceneJson::Object("Saw" + id, mid, profile.HeightAt(mid) + 0.6, obstacleLayer);
        Json& component = SceneJson::AddComponent(saw, "SawBlade");
        // With the centre 0.6 m above the road, a radius of 1.2 leaves the bottom in the ground
        // and the top 1.8 m up.
        component["radius"] = 1.2;
        component["spinSpeed"] = SceneJson::Cm(random.Range(240.0, 480.0));
        SceneJson::AddChild(hazards, std::move(saw));
        break;
    }
    case Feature::Escalator: {
        Json lift = SceneJson::Object("Escalator" + id, mid, profile.HeightAt(mid) + 3.0, triggerLayer);
        SceneJson::AddComponent(lift, "ZombieEscalator")["size"] = Json::array({3, 6});
        SceneJson::AddChild(hazards, std::move(lift));
        for (int i = 0; i < 2; ++i) {
            // The two stand 0.6 m either side of the middle, inside the lift's width of 3 m.
            SceneJson::AddChild(zombies, Zombie("SmallZombie", "Lifted" + id + "_" + std::to_string(i), mid - 0.6 + 1.2 * i));
        }
        break;
    }
    case Feature::Chest: {
        Json group = SceneJson::Object("Chest" + std::to_string(p.number), 0, 0);
        Json marker = SceneJson::Object("Marker", mid, StandY(mid, 0.55, 0.45), obstacleLayer);
        SceneJson::AddComponent(marker, "ObstacleId")["obstacle"] = "Chest";
        SceneJson::AddComponent(marker, "ChestID")["chestID"] = p.number;
        SceneJson::AddChild(group, std::move(marker));
        // Measured from the chest itself, not from the start of its stretch as the other groups
        // are.
        SceneJson::AddChild(group, Spawner("SingleObstacleSpawner", mid));
        SceneJson::AddChild(chests, std::move(group));
        break;
    }
    case Feature::Boss: SceneJson::AddChild(zombies, Zombie("BossZombie", "Boss", mid)); break;
    // A ramp is nothing but road, and ShapeRoad has already built it into the profile.
    case Feature::Ramp: break;
    }
}

} // namespace dh::levelgen
