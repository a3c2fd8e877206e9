#include "platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>

namespace zenarch::durable {
namespace {

// Closes the descriptor on every return path.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    // Closing can report a write error that the writes themselves did not.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Appends up to `limit` bytes; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
    char buffer[8192];
    while (out.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - out.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

bool CopyAll(int from, int to) {
    for (;;) {
        std::string chunk;
        if (!ReadUpTo(from, 1 << 16, chunk)) return false;
        if (chunk.empty()) return true;
        if (!WriteAll(to, chunk)) return false;
    }
}

// The rename is durable only once the folder that holds the new name is synced.
bool SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return false;
    // Some file systems cannot sync a folder; they say so with EINVAL and need no sync.
    return ::fsync(fd.Get()) == 0 || errno == EINVAL;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return std::string(text, n);
}

}  // namespace

ReadResult ReadFile(const std::filesystem::path& file, std::size_t limit) {
    ReadResult result;
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat info {};
    result.status = ReadStatus::Failed;
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
    // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
    if (!ReadUpTo(fd.Get(), limit + 1, result.bytes)) return result;
    result.truncated = result.bytes.size() > limit;
    if (result.truncated) result.bytes.resize(limit);
    result.status = ReadStatus::Read;
    return result;
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) continue;
        struct stat info {};
        if (errno != EEXIST || ::stat(partial.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    }
    return true;
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // A temporary file left by a crash is stale: start afresh, and never write through a
    // link someone put in its place.
    ::unlink(temporary.c_str());
    Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.Valid()) return false;
    bool ok = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    ok = fd.Close() && ok;
    if (!ok || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(file);
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    Fd source(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.Valid()) return std::nullopt;
    std::filesystem::path base = file;
    base += ".damaged-" + UtcStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::filesystem::path copy = base;
        if (attempt > 1) copy += std::string("-").append(std::to_string(attempt));
        // O_EXCL claims the name atomically: an earlier copy is never overwritten.
        Fd target(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!target.Valid()) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        bool ok = CopyAll(source.Get(), target.Get()) && ::fsync(target.Get()) == 0;
        ok = target.Close() && ok;
        if (!ok) {
            ::unlink(copy.c_str());
            return std::nullopt;
        }
        SyncFolder(copy);
        return copy;
    }
    return std::nullopt;
}

}  // namespace zenarch::durable
