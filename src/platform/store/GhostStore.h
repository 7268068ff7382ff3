#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// One row of the ghosts table: the best run of a scene as the game wrote it. The store
// keeps the bytes as they are; reading the samples and their format version is the
// game's business.
struct GhostRecord {
    std::string scene;
    int car = 0;
    std::string levels;  // the car's upgrade levels, as JSON text
    double distance = 0.0;
    double seconds = 0.0;
    int version = 0;
    std::vector<uint8_t> samples;

    bool operator==(const GhostRecord&) const = default;
};

// Where each scene's best-run ghost lives; not a key/value, so it has a table of its own.
class GhostStore {
public:
    // Answers whether the offered record takes the place of the stored one (none when the
    // scene has no ghost yet).
    using Replaces = std::function<bool(const std::optional<GhostRecord>& stored)>;

    virtual ~GhostStore() = default;

    virtual std::optional<GhostRecord> Load(std::string_view scene) const = 0;
    // Reads the stored ghost, asks replaces and writes the offer, all in one transaction.
    // True when the offer was written.
    virtual bool Offer(const GhostRecord& record, const Replaces& replaces) = 0;
    virtual void Drop(std::string_view scene) = 0;

    // The store the game uses, or null when none is installed (then runs keep no ghost).
    static GhostStore* Current();
    static void SetCurrent(GhostStore* store);
};

} // namespace dh
