#pragma once
#include <string>

struct sqlite3;

namespace dh::sqlite {

// A URI that names the file whatever characters its path holds, with these parameters.
std::string FileUri(const std::string& path, const char* query);

// Copies the whole database behind source (its journal included) into destination through
// SQLite's online backup API. The copy is written beside destination and renamed into
// place, so destination is either what it was or the whole copy, a single file with no
// journal of its own. Other connections may go on writing meanwhile.
bool CopyDatabase(sqlite3* source, const std::string& destination, std::string& error);

// Opens a file only to read it, never writing or locking anything beside it, with the
// file's own schema code untrusted (no triggers, no views, no unsafe functions): for
// files the game did not write itself this session (backups, imports). Null on failure.
sqlite3* OpenForReading(const std::string& file, std::string& error);

// A connection to an existing store file for reading and writing; null on failure.
sqlite3* OpenExisting(const std::string& file, std::string& error);

} // namespace dh::sqlite
