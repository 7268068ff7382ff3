/*
 * Runs its setup in a function-local static's initialiser, so calls after the first change
 * nothing.
 */
#include "fuzz/FuzzSupport.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh::fuzz {

void StartQuietly()
{
    static const bool started = [] {
        Log::SetEcho(false);
        Resources::SetRoot(DEADHILLS_BUILD_ASSETS);
        return true;
    }();
    (void)started;
}

} // namespace dh::fuzz
