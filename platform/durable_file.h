#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File operations for the data this program keeps between runs: whole reads with a size
// limit, writes that replace a file atomically, and the keeping aside of a damaged file.
// Plain POSIX calls, because the durability steps (fsync of the file and of its folder) are
// not reachable through the standard streams.
namespace zenarch::durable {

enum class ReadStatus {
    Missing,  // no file: a first run
    Read,     // the bytes are in `bytes` (the first `limit` of them when `truncated`)
    Failed,   // the file exists but could not be read (a folder, no permission, an I/O error)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    bool truncated = false;
};

ReadResult ReadFile(const std::filesystem::path& file, std::size_t limit);

// Creates every missing folder of `folder` with mode 0700: the data folder is private.
bool EnsureFolder(const std::filesystem::path& folder);

// Writes `<file>.tmp` (mode 0600), syncs it, renames it over `file` and syncs the folder,
// so that a crash at any point leaves either the old file or the new one. On failure the
// old file is untouched, the temporary file is removed and the result is false.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// Copies `file` to `<file>.damaged-<UTC time>` (or `-2`, `-3`… after it when taken). An
// existing file is never overwritten. Absent when no copy could be made.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);

}  // namespace zenarch::durable
