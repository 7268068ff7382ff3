#pragma once
#include <map>
#include <string>

namespace dh {

// Puts notifications on the desktop through libnotify, loaded when first needed so the
// game starts and runs the same on machines without it. Where no session bus or
// notification daemon answers, it gives up quietly after one log line.
class DesktopPopup {
public:
    DesktopPopup() = default;
    ~DesktopPopup();
    DesktopPopup(const DesktopPopup&) = delete;
    DesktopPopup& operator=(const DesktopPopup&) = delete;

    void Show(int id, const std::string& title, const std::string& text);
    void Close(int id);

private:
    bool Load();
    void GiveUp(const std::string& reason);

    struct Library;
    Library* library = nullptr;
    bool unavailable = false;
    std::map<int, void*> shown;  // libnotify's NotifyNotification by our id
};

} // namespace dh
