/*
 * Answers questions about the device and passes frame rate and quit requests on to Time and
 * GameLoop, keeping only the focus flag and data path itself. The system language is found in two
 * steps: DeviceLocale fetches a raw locale from Android or the POSIX environment, then
 * LanguageNameOfLocale cuts it down to a language code and looks that up in a table.
 */
#include "platform/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/loop/GameLoop.h"
#include "platform/time/Time.h"

namespace dh {

// Starts true, so AppRunner does not announce a first focus gain as a change.
bool Application::focused = true;
std::string Application::persistentDataPath;

namespace {

// Codes must be lower case, as the lookup lowers its input before comparing. Two codes may share a
// name: nb and no both give Norwegian.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kLanguages = {{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

std::string DeviceLocale()
{
#ifdef __ANDROID__
    // SDL asks the Java side for the device's locale.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string language = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        return language;
    }
    return {};
#else
    // The locale the user interface speaks, in POSIX order of precedence.
    std::string locale;
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_MESSAGES.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // As gettext does, the LANGUAGE priority list wins unless the locale is plain C.
    const char* priorities = std::getenv("LANGUAGE");
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX";
    if (priorities && *priorities && !plain) {
        const std::string_view list(priorities);
        // Takes the first entry: "de:fr" gives "de". Without a colon, find returns npos and the
        // whole list is taken.
        return std::string(list.substr(0, list.find(':')));
    }
    return locale;
#endif
}

} // namespace

std::string_view Application::Version() { return DEADHILLS_VERSION; }

std::string Application::SystemLanguage() { return LanguageNameOfLocale(DeviceLocale()); }

std::string Application::LanguageNameOfLocale(std::string_view locale)
{
    // "pt-BR" is cut at 2 to "pt". For "tr" nothing is found, and min turns npos into the full
    // length.
    const size_t end = std::min(locale.find_first_of("_-.@"), locale.size());
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [languageCode, name] : kLanguages) {
        if (code == languageCode) return std::string(name);
    }
    // Also the result for an empty locale and for "C", since neither is in the table.
    return "Unknown";
}

int Application::SystemMemorySize() { return SDL_GetSystemRAM(); }

int Application::TargetFrameRate() { return Time::targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { Time::targetFrameRate = framesPerSecond; }

void Application::Quit() { GameLoop::RequestQuit(); }

} // namespace dh
