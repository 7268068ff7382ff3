#pragma once
#include <map>

#include "platform/store/GhostStore.h"

namespace dh {

// The ghosts kept in memory, for tests.
class MemoryGhostStore : public GhostStore {
public:
    std::optional<GhostRecord> Load(std::string_view scene) const override;
    bool Offer(const GhostRecord& record, const Replaces& replaces) override;
    void Drop(std::string_view scene) override;
    // Writes a row as it stands, as a damaged or older save would hold it.
    void Put(const GhostRecord& record) { rows[record.scene] = record; }

private:
    std::map<std::string, GhostRecord, std::less<>> rows;
};

} // namespace dh
