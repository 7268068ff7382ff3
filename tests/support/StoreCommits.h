#pragma once
#include <utility>

#include "platform/store/MemoryPrefs.h"

namespace dh::test {

// How many commits a change made in the store. A change the player makes (a purchase, a
// claim, a run's end) must be one, so a stop in the middle never keeps half of it.
template <class Change> int CommitsOf(const MemoryPrefs& prefs, Change&& change)
{
    const int before = prefs.Commits();
    std::forward<Change>(change)();
    return prefs.Commits() - before;
}

} // namespace dh::test
