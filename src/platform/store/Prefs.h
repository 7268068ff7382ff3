#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// The key-value preferences store every saved value goes through. Each Set is written
// through at once. Reading a missing key, or a key stored as another kind, gives the default.
class Prefs {
public:
    virtual ~Prefs() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue = {}) const = 0;
    virtual std::vector<float> GetFloatArray(std::string_view key, std::vector<float> defaultValue = {}) const = 0;
    virtual std::vector<bool> GetBoolArray(std::string_view key, std::vector<bool> defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetIntArray(std::string_view key, const std::vector<int>& value) = 0;
    virtual void SetFloatArray(std::string_view key, const std::vector<float>& value) = 0;
    virtual void SetBoolArray(std::string_view key, const std::vector<bool>& value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Folds recent writes into the main file where the store keeps a journal (scene loads, exit).
    virtual void Checkpoint() {}
    // Writes between the two land together or not at all. They nest: only the outermost pair
    // commits. Use PrefsTransaction rather than calling these.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    // When the saved file was damaged at start and a backup took its place: the time that
    // backup was made ("yyyy-MM-dd HH:mm"); empty otherwise.
    virtual std::string RestoredBackupTime() const { return {}; }
    // The file the values are saved in; empty for a store in memory.
    virtual std::string FilePath() const { return {}; }

    // A bool is the int 1 or 0, true exactly when it is 1.
    bool GetBool(std::string_view key, bool defaultValue = false) const { return GetInt(key, defaultValue ? 1 : 0) == 1; }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    // The store the game uses: the app installs SqlitePrefs, tests a MemoryPrefs. Without
    // one, Current() logs and aborts.
    static Prefs& Current();
    static void SetCurrent(Prefs* prefs);
};

} // namespace dh
