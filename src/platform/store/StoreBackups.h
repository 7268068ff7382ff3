#pragma once
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace dh {

// Rotating copies of the saved store in the backups folder beside it: prefs-1.sqlite is
// the newest, older ones shift up to prefs-3.sqlite and the oldest goes.
class StoreBackups {
public:
    static constexpr int kKept = 3;

    struct Backup {
        std::string file;
        std::string madeAt; // local time, "yyyy-MM-dd HH:mm"
    };

    // What the store holds at one moment, kept by a read transaction on a connection of
    // its own while the game goes on writing.
    struct Snapshot {
        Snapshot() = default;
        ~Snapshot();
        Snapshot(Snapshot&& other) noexcept;
        Snapshot& operator=(Snapshot&&) = delete;
        sqlite3* db = nullptr;
    };

    explicit StoreBackups(const std::string& storePath);

    // Takes the moment to back up: no page is copied yet, so it costs a frame nothing.
    Snapshot Pin(std::string& error) const;
    // Folds the store's journal into its file, copies the snapshot as the newest backup
    // and shifts the older ones; the older ones stay as they were when the copy fails.
    // Safe on a thread of its own, which then owns the snapshot.
    bool Write(Snapshot snapshot, std::string& error) const;
    // Both at once: the store as it is now.
    bool Write(std::string& error) const;
    // Copies the newest backup that passes a full integrity check to the store's path
    // (where nothing is now); nothing when no backup is sound. Logs what it used or skipped.
    std::optional<Backup> RestoreNewestSound() const;

    // A damaged store's recovery (SqlitePrefs::Recovery): the newest sound backup put at
    // storePath, answered by the time it was made.
    static std::optional<std::string> RecoverStore(const std::string& storePath, const std::string& aside);

    std::string File(int number) const;
    static std::string MadeAt(const std::string& file);
    // A database that passes a full integrity check and has the prefs table.
    static bool IsSound(const std::string& file, std::string& reason);

private:
    std::string storePath;
    std::filesystem::path folder;
};

} // namespace dh
