#pragma once
#include <optional>
#include <string>

#include "ghost/GhostRecorder.h"
#include "ghost/GhostTrack.h"
#include "platform/scene/Component.h"

namespace dh {

class CarController;
class GhostCarRenderer;
struct GhostRecord;

// Records the car's run and plays the section's best run beside it. Both clocks start at
// the car's first move, so the ghost leaves the line with the player. Only positions are
// kept: a replay of inputs would part from the saved run at the first rounding the physics
// does differently on another build or processor.
class GhostRun : public Component {
public:
    static constexpr const char* kShowGhostKey = "showGhost";

    struct Section {
        std::string scene;
        float startX = 0.0f;
        float finishX = 0.0f;
        GhostBounds bounds;
    };

    // The run controller calls it once the car stands at the start.
    void Begin(CarController& car, Section section);
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The run ended after distance metres: it becomes the section's ghost when it beats the
    // stored one. Gives how far ahead (+) or behind (-) the ghost the car was, when one raced.
    std::optional<float> End(float distance);

    bool Racing() const { return ghost.has_value(); }
    // The ghost's metres from the start now, for the progress bar.
    std::optional<float> GhostDistance() const;
    float Seconds() const;
    const GhostRecorder& Recorder() const { return recorder; }
    // The section's bounds from its ground, for Begin.
    static GhostBounds BoundsOf(const Scene& scene, float startX, float finishX);

private:
    struct Ghost {
        GhostTrack track;
        double distance = 0.0;
        GhostCarRenderer* renderer = nullptr;
    };

    void LoadGhost();
    void ShowGhost(const GhostRecord& record, GhostTrack track);
    std::string Levels() const;
    GhostPose CarPose() const;
    float Lead() const;
    bool KeepsOffer(const std::optional<GhostRecord>& stored, double distance) const;

    CarController* car = nullptr;
    Section section;
    GhostRecorder recorder;
    std::optional<Ghost> ghost;
    int steps = 0;
    bool recording = false;
    bool ended = false;
};

} // namespace dh
