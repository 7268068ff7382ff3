/*
 * Shows and closes desktop pop-ups through libnotify functions looked up at run time. The first
 * Show loads the library; any failure there, or in showing a pop-up, switches further showing off
 * for this object's lifetime. Each pop-up on display is held in a map by id with one reference,
 * which Close or the destructor releases.
 */
#include "platform/notify/DesktopPopup.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/Application.h"
#include "platform/log/Log.h"

namespace dh {

namespace {
// GError's first fields, enough to read its message.
struct GErrorHead {
    // Order and types must match glib's own struct, since libnotify hands back pointers to the
    // real one.
    unsigned domain;
    int code;
    char* message;
};

// Without a session bus, libnotify would try to start one through X11: only a bus that
// is already there counts.
bool SessionBusExists()
{
    // An empty variable counts as unset. Otherwise a runtime directory of /run/user/1000 is
    // checked for /run/user/1000/bus.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}
} // namespace

struct DesktopPopup::Library {
    void* handle = nullptr;
    // dlsym checks no types, so each signature here must match the C function bound to it.
    int (*init)(const char*) = nullptr;
    void* (*create)(const char*, const char*, const char*) = nullptr;
    int (*show)(void*, GErrorHead**) = nullptr;
    int (*close)(void*, GErrorHead**) = nullptr;
    void (*unref)(void*) = nullptr;
    void (*freeError)(GErrorHead*) = nullptr;

    template <class F> bool Bind(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(handle, name));
        return function != nullptr;
    }
};

DesktopPopup::~DesktopPopup()
{
    if (!library) return;
    // Only the references are dropped; no close call is made for pop-ups still on screen.
    for (const auto& entry : shown) library->unref(entry.second);
    // The library stays loaded: glib keeps threads and type registrations alive in it.
    delete library;
}

bool DesktopPopup::Load()
{
    // Tested before library, because a failed show leaves the library loaded but must still stop
    // later attempts.
    if (unavailable) return false;
    if (library) return true;
    if (!SessionBusExists()) {
        GiveUp("no session bus");
        return false;
    }
    void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        GiveUp("libnotify is not installed");
        return false;
    }
    auto* lib = new Library;
    lib->handle = handle;
    // The two glib functions are found through the same handle, as dlsym also searches the
    // library's dependencies. The chain stops at the first missing name, and init below runs only
    // if all were found.
    const bool bound = lib->Bind(lib->init, "notify_init") && lib->Bind(lib->create, "notify_notification_new") &&
                       lib->Bind(lib->show, "notify_notification_show") && lib->Bind(lib->close, "notify_notification_close") &&
                       lib->Bind(lib->unref, "g_object_unref") && lib->Bind(lib->freeError, "g_error_free");
    if (!bound || !lib->init(std::string(Application::ProductName()).c_str())) {
        delete lib;
        GiveUp("libnotify did not start");
        return false;
    }
    library = lib;
    return true;
}

void DesktopPopup::GiveUp(const std::string& reason)
{
    unavailable = true;
    Log::Info("notifications: not shown on the desktop (" + reason + ")");
}

void DesktopPopup::Show(int id, const std::string& title, const std::string& text)
{
    if (!Load()) return;
    void* popup = library->create(title.c_str(), text.c_str(), nullptr);
    if (!popup) return;
    GErrorHead* error = nullptr;
    if (!library->show(popup, &error)) {
        // The message is copied before freeError releases it; error can still be null after a
        // failure.
        std::string reason = error && error->message ? error->message : "no notification service";
        if (error) library->freeError(error);
        library->unref(popup);
        GiveUp(reason);
        return;
    }
    // An older pop-up under this id is closed and released here, or overwriting the map entry
    // would leak its reference.
    Close(id);
    shown[id] = popup;
}

void DesktopPopup::Close(int id)
{
    const auto it = shown.find(id);
    if (it == shown.end() || !library) return;
    GErrorHead* error = nullptr;
    // The result is ignored: the reference and the map entry go even if closing fails.
    library->close(it->second, &error);
    if (error) library->freeError(error);
    library->unref(it->second);
    shown.erase(it);
}

} // namespace dh
