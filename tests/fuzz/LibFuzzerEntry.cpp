// libFuzzer's entry point for one target; CMake builds one binary per target with
// DEADHILLS_FUZZ_TARGET naming it.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return dh::fuzz::DEADHILLS_FUZZ_TARGET(data, size); }
