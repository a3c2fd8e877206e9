#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/room/transport.h"

namespace zenarch::room {

// A TCP connection made of non-blocking POSIX sockets, advanced by polling: the frame loop
// never waits on the network. The address is "HOST:PORT" with a numeric IPv4 or bracketed
// IPv6 host, or "localhost" (names are not resolved: resolution would block the frame).
class TcpTransport final : public Transport {
public:
    // Starts connecting at once; a bad address gives a transport that is already closed.
    // `giveUpMs` (when > 0) bounds how long sent data may stay unacknowledged.
    explicit TcpTransport(const std::string& address, unsigned giveUpMs = 0);
    ~TcpTransport() override;
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;

    Status GetStatus() override;
    bool WasOpen() const override { return m_wasOpen; }
    bool Write(std::span<const std::uint8_t> bytes) override;
    std::size_t Read(std::span<std::uint8_t> into) override;
    void Close() override;
    int Descriptor() const override { return m_fd; }

    // Splits "HOST:PORT"; false when it is not of that form.
    static bool ParseAddress(const std::string& address, std::string& host, int& port);

private:
    void Flush();
    void Fail();

    int m_fd = -1;
    Status m_status = Status::Closed;
    bool m_wasOpen = false;
    std::vector<std::uint8_t> m_out;
    std::size_t m_sent = 0;
};

}  // namespace zenarch::room
