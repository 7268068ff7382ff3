/*
 * Keeps a copy of one row per scene in a map that its methods search by scene name.
 */
#include "platform/store/MemoryGhostStore.h"

namespace dh {

std::optional<GhostRecord> MemoryGhostStore::Load(std::string_view scene) const
{
    const auto row = rows.find(scene);
    if (row == rows.end()) return std::nullopt;
    return row->second;
}

bool MemoryGhostStore::Offer(const GhostRecord& record, const Replaces& replaces)
{
    // The callback gets a copy of the stored row, or nullopt for a new scene; on false the map
    // stays as it was.
    if (!replaces(Load(record.scene))) return false;
    rows[record.scene] = record;
    return true;
}

void MemoryGhostStore::Drop(std::string_view scene)
{
    const auto row = rows.find(scene);
    if (row != rows.end()) rows.erase(row);
}

} // namespace dh
