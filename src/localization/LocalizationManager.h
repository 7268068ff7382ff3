#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dh {

// The text table: the resource "localized_texts/text" parsed into one dictionary per
// language code, and look-ups in the current language. A missing or damaged resource is
// logged and leaves empty texts; the game goes on.
class LocalizationManager {
public:
    static constexpr std::array<std::string_view, 8> languages{"en", "de", "es", "fr", "it", "pt", "ru", "tr"};
    static constexpr std::string_view resourcePath = "localized_texts/text";

    static LocalizationManager& i();
    // Drops the instance's texts and language (tests, a fresh run).
    static void Reset();

    // Language name ("German") → code ("de"), the eight pairs.
    static const std::map<std::string, std::string, std::less<>>& platformLanguages();
    // The device language's English name ("Turkish"), "Unknown" when it is none we know.
    static std::string GetApplicationSystemLanguage();

    // Parses the resource again and makes the named language current ("en" for a name that
    // is not one of the eight).
    void init(std::string_view languageName);
    // Adds the texts of a text table's XML to the dictionaries (init reads the resource).
    void LoadTable(std::string_view xml);
    // The key's text in the current language or in the given one; empty when missing.
    const std::string& GetText(std::string_view key) const;
    const std::string& GetText(std::string_view code, std::string_view key) const;

    const std::string& currentLanguage() const { return _currentLanguage; }

    using Dictionary = std::unordered_map<std::string, std::string>;
    std::map<std::string, Dictionary, std::less<>> localizedContent;

private:
    void initStrings();

    std::string _currentLanguage = "en";
};

} // namespace dh
