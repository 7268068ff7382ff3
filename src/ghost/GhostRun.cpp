/*
 * Runs the ghost side of one drive through a section: it replays the stored run while recording
 * the present one. Begin prepares the recorder and loads the stored ghost; FixedUpdate records and
 * counts steps; LateUpdate poses the ghost at the same step-based time, so both runs share one
 * clock. End closes the recording, measures the lead and offers the run to the store. A missing
 * store or ghost only leaves out the parts that need it.
 */
#include "ghost/GhostRun.h"

#include <algorithm>
#include <limits>

#include "core/GameDataManager.h"
#include "ghost/GhostBlob.h"
#include "ghost/GhostCarRenderer.h"
#include "ghost/GhostChoice.h"
#include "ghost/GhostLook.h"
#include "ghost/GhostSwitch.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/GhostStore.h"
#include "platform/store/PrefsArrayCodec.h"
#include "platform/time/Time.h"
#include "run/LevelController.h"
#include "run/Terrain.h"
#include "vehicle/CarController.h"
#include "vehicle/CarLoader.h"

namespace dh {

namespace {

// Behind the player's car (its lowest pictures sort at 9) and in front of the road.
constexpr int kGhostSortingOrder = 8;

// Cuts both to whole numbers; used for log lines only.
std::string Figures(double distance, double seconds)
{
    return std::to_string(static_cast<int>(distance)) + " m in " + std::to_string(static_cast<int>(seconds)) + " s";
}

// Why a stored ghost cannot be played, or empty when it can.
std::string ProblemOf(const GhostRecord& record, std::optional<GhostBlob::Contents>& contents)
{
    if (record.version != GhostBlob::kFormatVersion) return "its format version " + std::to_string(record.version) + " is unknown";
    std::string problem;
    contents = GhostBlob::Decode(record.samples, problem);
    return contents ? std::string() : "it is damaged: " + problem;
}

} // namespace

GhostBounds GhostRun::BoundsOf(const Scene& scene, float startX, float finishX)
{
    // Starts as an inverted range, so low stays above high when no terrain point is found, and the
    // ground is then taken as 0.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    std::vector<Terrain*> grounds;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(grounds, true);
    for (const Terrain* ground : grounds) {
        for (const Vector2& point : ground->points) {
            const float y = ground->transform().TransformPoint(point).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    if (low > high) low = high = 0.0f;
    return GhostBounds::ForSection(startX, finishX, low, high);
}

void GhostRun::Begin(CarController& driven, Section runSection)
{
    car = &driven;
    section = std::move(runSection);
    // The track keeps this wheel count, and CarPose relies on it being no more than the car's own
    // wheels.
    recorder.Begin(section.bounds, std::min(car->wheelRigidbodies.size(), GhostPose::kMaxWheels));
    LoadGhost();
}

void GhostRun::LoadGhost()
{
    GhostStore* store = GhostStore::Current();
    if (!store) return;
    const std::optional<GhostRecord> stored = store->Load(section.scene);
    if (!stored) return;
    std::optional<GhostBlob::Contents> contents;
    // Checked before the switch, so a ghost that cannot be played is dropped even while ghosts are
    // turned off.
    if (const std::string problem = ProblemOf(*stored, contents); !problem.empty()) {
        Log::Warning("ghost: dropping the ghost of " + section.scene + ", " + problem);
        store->Drop(section.scene);
        return;
    }
    if (!GhostSwitch::IsOn()) return;
    ShowGhost(*stored, std::move(contents->track));
}

void GhostRun::ShowGhost(const GhostRecord& record, GhostTrack track)
{
    // Levels that cannot be decoded become an empty list, and the lookup below then reads 0 for
    // every upgrade.
    const std::vector<int> levels = PrefsArrayCodec::DecodeInts(record.levels).value_or(std::vector<int>{});
    auto level = [&levels](CarUpgrade kind) {
        const auto at = static_cast<size_t>(kind);
        return at < levels.size() ? levels[at] : 0;
    };
    const CarLoader* loader = CarLoader::Instance();
    // Without a loader, or with a number outside its list, the name is built from the number: car
    // 3 gives "cars/car_3".
    const std::string prefab = loader && record.car >= 0 && static_cast<size_t>(record.car) < loader->cars.size()
                                   ? loader->cars[static_cast<size_t>(record.car)]
                                   : "cars/car_" + std::to_string(record.car);
    GameObject& object = GameObject::Create("Ghost", gameObject().scene());
    auto& renderer = object.AddComponent<GhostCarRenderer>();
    renderer.sortingOrder = kGhostSortingOrder;
    GhostLook look = GhostLook::ForCar(prefab, level(CarUpgrade::Armor), level(CarUpgrade::Tire));
    // A template that gained a wheel since the run was saved has no samples for it.
    std::erase_if(look.parts, [&track](const GhostLook::Part& part) {
        return part.wheel >= static_cast<int>(track.WheelCount());
    });
    renderer.SetLook(std::move(look));
    // Posed at once, so it does not wait at the default pose for the first LateUpdate.
    renderer.SetPose(track.PoseAt(0.0f));
    // The track is moved away here, so everything that reads it has to come before.
    ghost = Ghost{std::move(track), record.distance, &renderer};
    Log::Info("ghost: racing the best run of " + section.scene + ", " + Figures(record.distance, record.seconds));
}

void GhostRun::OnDestroy()
{
    // Only the pointer is cleared: the track stays, so GhostDistance and Lead can still use it.
    if (ghost) ghost->renderer = nullptr;
}

GhostPose GhostRun::CarPose() const
{
    // A missing body or wheel keeps the default pose, so the other wheels stay at their own
    // indexes.
    GhostPose pose;
    if (car->body) pose.body = {car->body->position(), car->body->rotation()};
    for (size_t i = 0; i < recorder.Track().WheelCount(); ++i) {
        if (const Rigidbody2D* wheel = car->wheelRigidbodies[i]) pose.wheels[i] = {wheel->position(), wheel->rotation()};
    }
    return pose;
}

void GhostRun::FixedUpdate()
{
    if (!car || ended) return;
    if (!recording) {
        // Nothing is recorded or counted until the car's firstStart is cleared; after that,
        // recording stays set and the flag is not looked at again.
        if (car->firstStart) return;
        recording = true;
    }
    // While this is set the step count stands still, and the ghost, posed by the same count, stops
    // too.
    if (LevelController::gameLost) return;
    recorder.Step(Seconds(), CarPose());
    // Counted after the recording, so the first step is at 0. With a fixed step of 0.02 s, the
    // 51st is recorded at 1 s.
    ++steps;
}

// The moment of the car's pose now: the first recorded step is 0.
float GhostRun::Seconds() const { return static_cast<float>(steps) * Time::fixedDeltaTime; }

void GhostRun::LateUpdate()
{
    if (ghost && ghost->renderer) ghost->renderer->SetPose(ghost->track.PoseAt(Seconds()));
}

std::optional<float> GhostRun::GhostDistance() const
{
    if (!ghost) return std::nullopt;
    const float x = ghost->track.PoseAt(Seconds()).body.position.x;
    // Held between 0 and the stored distance, so a ghost that rolls back behind the start or
    // coasts on past its result does not show it.
    return std::clamp(x - section.startX, 0.0f, static_cast<float>(ghost->distance));
}

std::string GhostRun::Levels() const
{
    std::vector<int> levels;
    const GameDataManager* progress = GameDataManager::I;
    // One entry for each kind, in enum order, because ShowGhost looks levels up by the kind's
    // number. Without progress data they are all 0.
    for (int kind = 0; kind < carUpgradeKinds; ++kind) {
        levels.push_back(progress ? progress->GetCarUpgradeLevel(progress->CarID(), static_cast<CarUpgrade>(kind)) : 0);
    }
    return PrefsArrayCodec::Encode(levels);
}

// A ghost that crossed the line before the car ended is measured where the car was when
// it crossed; otherwise where the ghost is now, or where its run stopped.
float GhostRun::Lead() const
{
    const GhostTrack& mine = recorder.Track();
    const float sectionLength = std::fabs(section.finishX - section.startX);
    // Uses the same centimetre as the choice between runs, so a stored length slightly off from
    // rounding still counts as finished.
    const bool ghostFinished = ghost->distance >= sectionLength - GhostChoice::kSameDistance;
    const float ghostEnd = ghost->track.Duration();
    // On a 1000 m section a ghost that finished in 60 s meets a car that ended at 70 s: both are
    // read at 60 s, and a car then at 900 m has a lead of -100. A car that ended at 50 s is
    // compared at 50 s.
    const float at = ghostFinished ? std::min(Seconds(), ghostEnd) : Seconds();
    // Both positions stop at the section's length, so coasting past the line adds nothing to the
    // lead.
    const float carX = std::min(mine.PoseAt(at).body.position.x, section.startX + sectionLength);
    const float ghostX = std::min(ghost->track.PoseAt(at).body.position.x, section.startX + sectionLength);
    return carX - ghostX;
}

bool GhostRun::KeepsOffer(const std::optional<GhostRecord>& stored, double distance) const
{
    if (!stored) return true;
    std::optional<GhostBlob::Contents> contents;
    if (const std::string problem = ProblemOf(*stored, contents); !problem.empty()) {
        Log::Warning("ghost: dropping the ghost of " + section.scene + ", " + problem);
        // A stored ghost that cannot be played gives way to any run, however short.
        return true;
    }
    return GhostChoice::Replaces({distance, recorder.Seconds()}, {stored->distance, stored->seconds});
}

std::optional<float> GhostRun::End(float distance)
{
    // Works once for a run: later calls return nothing, and the ended flag also stops FixedUpdate.
    if (!car || ended) return std::nullopt;
    ended = true;
    // Adds the car's final pose and brings the recorder's time up to the end. It comes before
    // Lead, which reads the recorded track. With no samples the run never started, and nothing is
    // added.
    if (recorder.Track().SampleCount() > 0) recorder.Step(Seconds(), CarPose());
    const std::optional<float> lead = ghost ? std::optional<float>(Lead()) : std::nullopt;
    GhostStore* store = GhostStore::Current();
    // The lead is still returned when there is nowhere to save the run or nothing to save.
    if (!store || recorder.Track().SampleCount() == 0) return lead;

    GhostRecord record{section.scene, GameDataManager::I ? GameDataManager::I->CarID() : 0, Levels(), distance,
                       recorder.Seconds(), GhostBlob::kFormatVersion,
                       GhostBlob::Encode(recorder.Track(), Application::Version())};
    // The callback compares the run with the stored ghost it is handed, so the choice is made
    // inside the offer and not from the copy loaded in Begin.
    const bool kept = store->Offer(record, [this, distance](const std::optional<GhostRecord>& stored) {
        return KeepsOffer(stored, distance);
    });
    if (kept) Log::Info("ghost: " + section.scene + " keeps this run, " + Figures(distance, record.seconds));
    return lead;
}

} // namespace dh
