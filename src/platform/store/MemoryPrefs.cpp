/*
 * Answers reads from one map of typed values and counts the writes to it. Each getter hands its
 * default to Get, and the type of that default also picks the kind looked for. Put and both
 * deletes change the map at once, even inside a transaction, then call Wrote, which counts a
 * commit or leaves that to CommitTransaction.
 */
#include "platform/store/MemoryPrefs.h"

namespace dh {

bool MemoryPrefs::HasKey(std::string_view key) const { return values.find(key) != values.end(); }
int MemoryPrefs::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    return Get(key, std::string(defaultValue));
}
std::vector<int> MemoryPrefs::GetIntArray(std::string_view key, std::vector<int> defaultValue) const
{
    return Get(key, std::move(defaultValue));
}
std::vector<float> MemoryPrefs::GetFloatArray(std::string_view key, std::vector<float> defaultValue) const
{
    return Get(key, std::move(defaultValue));
}
std::vector<bool> MemoryPrefs::GetBoolArray(std::string_view key, std::vector<bool> defaultValue) const
{
    return Get(key, std::move(defaultValue));
}

void MemoryPrefs::DeleteKey(std::string_view key)
{
    auto it = values.find(key);
    if (it != values.end()) values.erase(it);
    // Counts as a write even when the key was not there.
    Wrote();
}

void MemoryPrefs::DeleteAll()
{
    values.clear();
    Wrote();
}

void MemoryPrefs::Put(std::string_view key, Value value)
{
    values.insert_or_assign(std::string(key), std::move(value));
    Wrote();
}

void MemoryPrefs::Wrote()
{
    if (depth > 0) wroteInTransaction = true;
    else ++commits;
}

void MemoryPrefs::CommitTransaction()
{
    // A commit without a begin is ignored, and an inner one only lowers depth: Begin, Begin, Set,
    // Commit, Commit adds one commit.
    if (depth == 0 || --depth > 0) return;
    if (wroteInTransaction) ++commits;
    wroteInTransaction = false;
}

} // namespace dh
