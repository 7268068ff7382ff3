#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace dh {

// What the game knows about the application and the device it runs on.
class Application {
public:
    static constexpr std::string_view kProductName = "Dead Hills";

    static std::string_view ProductName() { return kProductName; }
    static std::string_view Version();
    // The device language's English name ("English", "Russian", ...), "Unknown" when the
    // locale names no language we know.
    static std::string SystemLanguage();
    // "ru_RU.UTF-8", "pt-BR", "tr" → the language's English name, or "Unknown".
    static std::string LanguageNameOfLocale(std::string_view locale);
    static int SystemMemorySize(); // MB

    // The data dir of this run: prefs.sqlite, the log, pending notifications.
    static const std::string& PersistentDataPath() { return persistentDataPath; }
    static void SetPersistentDataPath(std::string path) { persistentDataPath = std::move(path); }

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool IsFocused() { return focused; }
    static void SetFocused(bool value) { focused = value; }
    // Ends the run after the current frame.
    static void Quit();

private:
    static bool focused;
    static std::string persistentDataPath;
};

} // namespace dh
