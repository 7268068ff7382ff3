#pragma once
#include <string>
#include <vector>

#include "GenRandom.h"
#include "Profile.h"
#include "SceneJson.h"
#include "Theme.h"

namespace dh::levelgen {

// What one section is asked to be: level 1..12 and section 1..3, or level 0 for the
// tutorial; its length from the start to the finish line and its number of chests.
struct SectionPlan {
    int level;
    int section;
    double length;
    int chests;
};

// Builds one section scene: the road, then features laid out along it one after another
// with gaps that shrink as the levels rise, then the objects standing on the final road.
class SectionBuilder {
public:
    explicit SectionBuilder(const SectionPlan& plan);

    Json Build();
    static std::string SceneName(int level, int section);

private:
    enum class Feature {
        Crates, Barrels, Planks, Cones, Zombies, Hanging, Flying, Geyser, TreeSpot, Bridge,
        Water, FlyingBarrel, Saw, Escalator, Ramp, Chest, Boss
    };
    struct Placement {
        Feature feature;
        double x;        // where the feature starts
        double width;    // how far it reaches
        int number;      // feature's own count (its index for chests)
    };

    static const std::vector<std::pair<int, Feature>>& Introductions();
    bool Fits(Feature feature) const;
    std::vector<Feature> UnlockedFeatures() const;
    std::vector<Feature> NewFeatures() const;
    Feature NextFeature(const std::vector<Feature>& unlocked, std::vector<Feature>& toShow, int sinceZombies);
    double FeatureWidth(Feature feature);
    void ShapeRoad(Placement& placement);
    void PlanFeatures();
    void PlanTutorial();

    Json BuildSettings() const;
    Json BuildTrack() const;
    Json BuildTerrain() const;
    Json BuildBackground() const;
    Json BuildProps();
    Json BuildLights() const;
    Json BuildTutorialHints() const;
    void Emit(const Placement& placement, Json& obstacles, Json& chests, Json& zombies, Json& hazards);

    // Height where an object of the given half height stands clear of the road around x.
    double StandY(double x, double halfWidth, double halfHeight) const;
    Json Spawner(const std::string& type, double x) const;
    int TallestCrateStack(double x) const;
    void AddCrateStack(Json& group, double x, int count, int& index) const;
    Json Zombie(const std::string& kind, const std::string& name, double x);
    std::vector<std::string> WalkerKinds() const;
    double AddWalkers(Json& group, double x, int count, const std::string& prefix);
    void AddRoadsideZombies(Json& zombies);
    bool IsOpenRoad(double from, double to) const;

    SectionPlan plan;
    const Theme& theme;
    double difficulty;   // 0 in level 1, 1 in level 12
    GenRandom random;
    GenRandom zombieRandom;
    Profile profile;
    std::vector<Placement> placements;
    int nextIndex = 0;
};

} // namespace dh::levelgen
