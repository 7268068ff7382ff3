#pragma once

namespace dh {

// The composition root: connects the rendering, audio and run services to the app
// runner's start-up and shutdown and to the script commands.
void InstallGameServices();

} // namespace dh
