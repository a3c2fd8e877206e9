#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zenarch::sim {

// Relay latencies in 10-microsecond buckets up to one second, plus the exact maximum.
class LatencyHistogram {
public:
    LatencyHistogram() : m_buckets(kBuckets + 1, 0) {}
    void Add(double seconds);
    void Merge(const LatencyHistogram& other);
    std::uint64_t Count() const { return m_count; }
    double Quantile(double q) const;  // seconds
    double Max() const { return m_max; }

private:
    static constexpr std::size_t kBuckets = 100000;
    static constexpr double kBucketSeconds = 1e-5;
    std::vector<std::uint64_t> m_buckets;
    std::uint64_t m_count = 0;
    double m_max = 0;
};

// What /proc says about a process: CPU seconds used (user + system) and resident memory.
struct ProcessSample {
    bool valid = false;
    double cpuSeconds = 0;
    std::uint64_t rssBytes = 0;
    std::uint64_t peakRssBytes = 0;
};
ProcessSample SampleProcess(int pid);

// The process listening on the TCP port, found through /proc (0 when not found or not ours
// to see).
int FindListeningProcess(int port);

// Raises the soft limit of open descriptors to fit `wanted`, up to the hard limit; returns
// the limit now in force.
std::uint64_t RaiseDescriptorLimit(std::uint64_t wanted);

}  // namespace zenarch::sim
