/*
 * Gathers the figures of a load run: a latency histogram, and what Linux tells about a process
 * through /proc. A latency goes through Add into a fixed-width bucket, Merge sums two histograms,
 * and Quantile walks the buckets to read a percentile back. On the process side,
 * FindListeningProcess turns a port into a socket inode and that into a pid, the key SampleProcess
 * takes. A lookup that finds nothing answers 0 or a sample whose valid flag stays false.
 */
#include "tools/sim/load_stats.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace zenarch::sim {

void LatencyHistogram::Add(double seconds) {
    const double s = std::max(0.0, seconds);
    // Truncation picks the bucket: 25 microseconds gives index 2, which covers 20 to 30. One
    // second or more lands in the extra bucket at index kBuckets.
    const auto bucket = std::min<std::size_t>(static_cast<std::size_t>(s / kBucketSeconds), kBuckets);
    ++m_buckets[bucket];
    ++m_count;
    m_max = std::max(m_max, s);
}

void LatencyHistogram::Merge(const LatencyHistogram& other) {
    for (std::size_t i = 0; i < m_buckets.size(); ++i) m_buckets[i] += other.m_buckets[i];
    m_count += other.m_count;
    m_max = std::max(m_max, other.m_max);
}

double LatencyHistogram::Quantile(double q) const {
    if (m_count == 0) return 0;
    // The rank counts samples from 1: q = 0.5 over 5 samples gives 3, the middle one.
    const auto rank = static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(m_count)));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < m_buckets.size(); ++i) {
        seen += m_buckets[i];
        // A rank of 0 is raised to 1, or q = 0 would stop at an empty first bucket. The answer is
        // the bucket's upper edge, capped at the exact maximum; the last bucket has no edge and
        // gives the maximum itself.
        if (seen >= std::max<std::uint64_t>(rank, 1))
            return i == kBuckets ? m_max : std::min(m_max, (static_cast<double>(i) + 1) * kBucketSeconds);
    }
    return m_max;
}

ProcessSample SampleProcess(int pid) {
    ProcessSample s;
    if (pid <= 0) return s;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return s;
    // Fields after the command name, which is in parentheses and may hold spaces.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return s;
    // Skipping the parenthesis and the space makes fields[0] the process state, third on the line,
    // so utime and stime, 14th and 15th, sit at 11 and 12.
    std::istringstream rest(text.substr(close + 2));
    std::vector<std::string> fields;
    for (std::string f; rest >> f;) fields.push_back(f);
    if (fields.size() < 13) return s;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    s.cpuSeconds = (std::stod(fields[11]) + std::stod(fields[12])) / ticks;  // utime, stime
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream in(line);
        std::string key;
        std::uint64_t kib = 0;
        in >> key >> kib;
        if (key == "VmRSS:") s.rssBytes = kib * 1024;
        if (key == "VmHWM:") s.peakRssBytes = kib * 1024;
    }
    // Set once the CPU times are read; an unreadable status file leaves the memory figures at 0 in
    // a valid sample.
    s.valid = true;
    return s;
}

namespace {

// The inode of the listening socket on `port`, from /proc/net/tcp and tcp6.
std::string ListeningInode(int port) {
    char hexPort[8];
    // The kernel prints ports as four uppercase hex digits, so 7700 is looked up as 1E14.
    std::snprintf(hexPort, sizeof hexPort, "%04X", port);
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line)) {
            std::istringstream row(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            row >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
                inode;
            const auto colon = local.rfind(':');
            // State 0A is a listening socket; accepted connections share its local port and must
            // not match.
            if (state == "0A" && colon != std::string::npos && local.substr(colon + 1) == hexPort)
                return inode;
        }
    }
    return {};
}

}  // namespace

int FindListeningProcess(int port) {
    const std::string inode = ListeningInode(port);
    if (inode.empty()) return 0;
    const std::string wanted = "socket:[" + inode + "]";
    DIR* proc = opendir("/proc");
    if (!proc) return 0;
    int found = 0;
    while (dirent* entry = readdir(proc)) {
        const std::string name = entry->d_name;
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        const std::string fdDir = "/proc/" + name + "/fd";
        DIR* fds = opendir(fdDir.c_str());
        if (!fds) continue;
        while (dirent* fd = readdir(fds)) {
            char target[256];
            const std::string link = fdDir + "/" + fd->d_name;
            // readlink adds no terminator, so the string below is built from the returned length.
            const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == wanted) found = std::stoi(name);
            if (found) break;
        }
        closedir(fds);
        if (found) break;
    }
    closedir(proc);
    return found;
}

std::uint64_t RaiseDescriptorLimit(std::uint64_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min<rlim_t>(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        // Read back so that the result is the limit in force even if the raise was refused.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur;
}

}  // namespace zenarch::sim
