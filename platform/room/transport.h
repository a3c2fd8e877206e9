#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zenarch::room {

// A byte pipe to the room host: a TCP connection, or a link of the in-process hub. Never
// blocks: every call does what can be done now.
class Transport {
public:
    enum class Status { Connecting, Open, Closed };
    virtual ~Transport() = default;
    virtual Status GetStatus() = 0;    // may advance a pending connect
    virtual bool WasOpen() const = 0;  // the connection was established at some point
    // Queues bytes; false once the transport is closed.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // Copies up to into.size() received bytes; 0 when none is waiting (or once closed).
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
    virtual void Close() = 0;
    virtual int Descriptor() const { return -1; }  // for callers that wait on many sockets
};

}  // namespace zenarch::room
