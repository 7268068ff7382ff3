#include "platform/store/Prefs.h"

#include <cstdlib>

#include "platform/log/Log.h"

namespace dh {

namespace {
Prefs* currentPrefs = nullptr;
}

// No quiet stand-in: what the game saved into one would be lost, and a test without a
// store of its own would share values with the tests before it.
Prefs& Prefs::Current()
{
    if (!currentPrefs) {
        Log::Error("no preferences store: the app or the test must call Prefs::SetCurrent first");
        std::abort();
    }
    return *currentPrefs;
}

void Prefs::SetCurrent(Prefs* prefs) { currentPrefs = prefs; }

} // namespace dh
