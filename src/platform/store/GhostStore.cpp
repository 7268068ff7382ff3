/*
 * Keeps one process-wide pointer to the installed store and never deletes it.
 */
#include "platform/store/GhostStore.h"

namespace dh {

namespace {
GhostStore* current = nullptr;
}

GhostStore* GhostStore::Current() { return current; }
void GhostStore::SetCurrent(GhostStore* store) { current = store; }

} // namespace dh
