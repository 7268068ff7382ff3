/*
 * Turns the XML text table into one dictionary per language code and answers look-ups from them.
 * Choosing a language by name parses the whole table again for all eight codes and then sets the
 * current code, which the one-argument GetText uses. Look-ups hand out references into the
 * dictionaries, and both init and Reset clear those, so a caller that needs a text beyond that
 * point must copy it. Look-ups of unknown codes or keys give an empty text and log nothing.
 */
#include "localization/LocalizationManager.h"

#include <pugixml.hpp>

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

// GetText returns this by reference, so it has to outlive the call; a local empty string would
// dangle.
const std::string kEmpty;

std::string Where(std::string_view id) { return std::string(LocalizationManager::resourcePath) + ": \"" + std::string(id) + "\""; }

} // namespace

LocalizationManager& LocalizationManager::i()
{
    static LocalizationManager instance;
    return instance;
}

void LocalizationManager::Reset()
{
    i().localizedContent.clear();
    i()._currentLanguage = "en";
}

const std::map<std::string, std::string, std::less<>>& LocalizationManager::platformLanguages()
{
    static const std::map<std::string, std::string, std::less<>> pairs{
        {"English", "en"}, {"German", "de"},     {"Spanish", "es"}, {"French", "fr"},
        {"Italian", "it"}, {"Portuguese", "pt"}, {"Russian", "ru"}, {"Turkish", "tr"},
    };
    return pairs;
}

std::string LocalizationManager::GetApplicationSystemLanguage() { return Application::SystemLanguage(); }

void LocalizationManager::init(std::string_view languageName)
{
    initStrings();
    const auto found = platformLanguages().find(languageName);
    // "Turkish" gives "tr"; a name outside the pairs, such as "Unknown", gives "en".
    _currentLanguage = found != platformLanguages().end() ? found->second : "en";
}

void LocalizationManager::initStrings()
{
    localizedContent.clear();
    // Indexing creates an empty dictionary for each code, so the codes are present even when the
    // resource cannot be read.
    for (std::string_view code : languages) localizedContent[std::string(code)];
    const auto bytes = Resources::ReadBytes(resourcePath);
    if (!bytes) {
        Log::Error(std::string(resourcePath) + ": the text table cannot be read; every text is empty");
        return;
    }
    // The view is valid only while bytes lives; LoadTable copies what it keeps into strings.
    LoadTable({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

// One dictionary per code, filled in document order. Faults in the file are logged and
// skipped: a missing language text reads as empty, a repeated key keeps its first text.
void LocalizationManager::LoadTable(std::string_view xml)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        Log::Error(std::string(resourcePath) + ": not a readable text table (" + parsed.description() + " at byte " +
                   std::to_string(parsed.offset) + "); every text is empty");
        return;
    }
    const pugi::xml_node strings = document.child("stringresources").child("strings");
    if (!strings) {
        Log::Error(std::string(resourcePath) + ": no <stringresources><strings> element; every text is empty");
        return;
    }
    for (const pugi::xml_node node : strings.children("string")) {
        const std::string id = node.attribute("id").value();
        if (id.empty()) {
            Log::Error(std::string(resourcePath) + ": a <string> without an id is skipped");
            continue;
        }
        for (std::string_view code : languages) {
            const pugi::xml_node field = node.child(std::string(code).c_str());
            if (!field) Log::Error(Where(id) + " has no <" + std::string(code) + "> text");
            // A missing language element yields an empty text that is stored as well, so a later
            // entry with the same id cannot fill the gap.
            const bool added = localizedContent[std::string(code)].emplace(id, field.text().get()).second;
            // Checked for the first code only, so a repeated id is logged once instead of eight
            // times.
            if (!added && code == languages.front()) Log::Error(Where(id) + " appears twice; the first one is kept");
        }
    }
}

const std::string& LocalizationManager::GetText(std::string_view key) const { return GetText(_currentLanguage, key); }

const std::string& LocalizationManager::GetText(std::string_view code, std::string_view key) const
{
    const auto language = localizedContent.find(code);
    if (language == localizedContent.end()) return kEmpty;
    // The dictionary hashes std::string keys and has no look-up by view, hence the temporary; the
    // outer map compares views directly.
    const auto text = language->second.find(std::string(key));
    return text != language->second.end() ? text->second : kEmpty;
}

} // namespace dh
