/*
 * Gives localization tests a clean start and a controlled environment. LocalizationFixture
 * installs an in-memory store, clears the static text slots before and after each test, and can
 * point the assets root at a temporary directory holding a test's own text table. DeviceLanguage
 * sets the process locale for the length of one scope.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "platform/store/MemoryPrefs.h"
#include "support/AssetsRoot.h"
#include "support/TempDir.h"

namespace dh::test {

// The device's language comes from the environment; each test sets it and puts it back.
class DeviceLanguage {
public:
    explicit DeviceLanguage(const char* locale)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because the pointer from getenv may not survive later setenv or
            // unsetenv calls; nullopt keeps an unset variable apart from an empty one.
            saved[Index(name)] = value ? std::optional<std::string>(value) : std::nullopt;
            // The other variables can take precedence over LANG, so they are cleared and LANG
            // alone decides.
            unsetenv(name);
        }
        setenv("LANG", locale, 1);
    }
    ~DeviceLanguage()
    {
        for (const char* name : kNames) {
            const auto& value = saved[Index(name)];
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    static size_t Index(const char* name)
    {
        for (size_t i = 0; i < 4; ++i) if (std::string_view(kNames[i]) == name) return i;
        return 0;
    }
    std::optional<std::string> saved[4];
};

// A fresh store, empty text slots and the shipped text table.
class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prefs::SetCurrent(&prefs);
        TextManager::Reset();
        MenuTextController::Reset();
    }
    void TearDown() override
    {
        TextManager::Reset();
        MenuTextController::Reset();
        // The store is a member of the fixture, so the global pointer to it must be dropped before
        // the fixture is destroyed.
        Prefs::SetCurrent(nullptr);
        root.reset();
    }

    // Reads texts from this document instead of the shipped one.
    void UseTextTable(const std::string& xml)
    {
        std::filesystem::create_directories(assets.File("localized_texts"));
        // The temporary stream closes the file at the end of this statement, so the document is
        // complete before the root is switched. Later calls only rewrite the file.
        std::ofstream(assets.File("localized_texts/text.xml")) << xml;
        if (!root) root = std::make_unique<ScopedAssetsRoot>(assets.path);
    }

    MemoryPrefs prefs;
    TempDir assets;
    std::unique_ptr<ScopedAssetsRoot> root;
};

} // namespace dh::test
