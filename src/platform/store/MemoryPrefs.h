/*
 * Holds preferences as typed values in a map, with a transaction depth and a commit counter beside
 * it. Setters go through Put and value getters through Get, so storing and the check of the kind
 * each have one place. Begin and commit calls must pair up, since no write is counted while depth
 * stays above 0.
 */
#pragma once
#include <map>
#include <variant>

#include "platform/store/Prefs.h"

namespace dh {

// A store that lives in memory only, for tests. It counts commits (a write outside a
// transaction, or an outermost transaction that wrote) so a test can tell that a change
// which writes several values lands as one.
class MemoryPrefs : public Prefs {
public:
    using Value = std::variant<int, float, std::string, std::vector<int>, std::vector<float>, std::vector<bool>>;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue = {}) const override;
    std::vector<float> GetFloatArray(std::string_view key, std::vector<float> defaultValue = {}) const override;
    std::vector<bool> GetBoolArray(std::string_view key, std::vector<bool> defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
    void SetIntArray(std::string_view key, const std::vector<int>& value) override { Put(key, value); }
    void SetFloatArray(std::string_view key, const std::vector<float>& value) override { Put(key, value); }
    void SetBoolArray(std::string_view key, const std::vector<bool>& value) override { Put(key, value); }

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // No copy of the values is taken, so writes inside a transaction can be read before it
    // commits.
    void BeginTransaction() override { ++depth; }
    void CommitTransaction() override;

    size_t Count() const { return values.size(); }
    int Commits() const { return commits; }

private:
    template <class T> T Get(std::string_view key, T defaultValue) const
    {
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        // The kind must match exactly, with no conversion: after SetInt("a", 3), GetFloat("a",
        // 1.0f) gives 1, not 3.
        const T* stored = std::get_if<T>(&it->second);
        return stored ? *stored : defaultValue;
    }
    void Put(std::string_view key, Value value);
    void Wrote();

    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, Value, std::less<>> values;
    int depth = 0;
    // Set by a write inside a transaction and cleared by the outermost commit, so a transaction
    // that wrote nothing adds no commit.
    bool wroteInTransaction = false;
    int commits = 0;
};

} // namespace dh
