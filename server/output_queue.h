#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zenarch::server {

// The bytes queued for one connection, sent from the front. What has been sent is given
// back as the reader takes it, so that the memory held follows what is still queued even
// when a slow reader never lets the queue drain whole; the limit counts what is held.
class OutputQueue {
public:
    explicit OutputQueue(std::size_t limitBytes) : m_limit(limitBytes) {}

    // Queues the bytes; false, leaving the queue as it was, when holding them would pass
    // the limit.
    bool Append(std::span<const std::uint8_t> bytes);
    // What is still to send, from the front.
    std::span<const std::uint8_t> Pending() const;
    // n bytes of Pending() have been sent.
    void Consume(std::size_t n);
    void Clear();

    bool Empty() const { return m_sent == m_bytes.size(); }
    std::size_t PendingBytes() const { return m_bytes.size() - m_sent; }
    // The memory the queue holds, sent or not.
    std::size_t HeldBytes() const { return m_bytes.capacity(); }

private:
    void Compact();

    std::size_t m_limit;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_sent = 0;
};

}  // namespace zenarch::server
