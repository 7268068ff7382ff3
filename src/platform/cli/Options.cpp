/*
 * Holds one process-wide Options, which has its default values until SetCurrent replaces them.
 */
#include "platform/cli/Options.h"

namespace dh {

namespace {
Options& Stored()
{
    static Options options;
    return options;
}
} // namespace

const Options& Options::Current() { return Stored(); }
void Options::SetCurrent(const Options& options) { Stored() = options; }

} // namespace dh
