#include "server/output_queue.h"

#include <algorithm>

namespace zenarch::server {
namespace {
// A drained queue keeps this much for the next frames; more goes back.
constexpr std::size_t kKeptBytes = 16 * 1024;
// The sent front is dropped once it is at least this large and as large as what remains,
// so that each byte is moved at most once on average.
constexpr std::size_t kCompactBytes = 64 * 1024;
}  // namespace

bool OutputQueue::Append(std::span<const std::uint8_t> bytes) {
    const std::size_t needed = PendingBytes() + bytes.size();
    if (needed > m_limit) return false;
    if (m_bytes.size() + bytes.size() > m_bytes.capacity()) {
        Compact();
        // Growing by doubling, but never past the limit: the limit bounds what is held.
        if (needed > m_bytes.capacity())
            m_bytes.reserve(std::min(m_limit, std::max(needed, 2 * m_bytes.capacity())));
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return true;
}

std::span<const std::uint8_t> OutputQueue::Pending() const {
    return std::span<const std::uint8_t>(m_bytes).subspan(m_sent);
}

void OutputQueue::Consume(std::size_t n) {
    m_sent = std::min(m_bytes.size(), m_sent + n);
    if (Empty()) return Clear();
    if (m_sent >= kCompactBytes && m_sent >= PendingBytes()) Compact();
}

void OutputQueue::Clear() {
    m_bytes.clear();
    m_sent = 0;
    if (m_bytes.capacity() > kKeptBytes) std::vector<std::uint8_t>().swap(m_bytes);
}

// Drops the sent front; a buffer left far larger than what it holds is given back.
void OutputQueue::Compact() {
    if (m_sent > 0) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_sent));
        m_sent = 0;
    }
    if (m_bytes.capacity() > 2 * m_bytes.size() + kKeptBytes) m_bytes.shrink_to_fit();
}

}  // namespace zenarch::server
