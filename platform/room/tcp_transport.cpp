/*
 * Carries bytes over one non-blocking socket that moves forward only when the caller polls it. The
 * constructor starts the connect, GetStatus notices how it ended, Write queues bytes and Read
 * takes what has arrived. Output waits in m_out, with m_sent marking how much of its front has
 * gone; GetStatus and Write both push the rest, so a caller must keep polling for queued bytes to
 * leave. A broken connection and Close both end in Fail, after which the transport stays closed.
 */
#include "platform/room/tcp_transport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace zenarch::room {
namespace {

// A server that does not read is given this much of our output before we give up on it.
constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;

// inet_pton accepts numeric addresses only, so IPv4 is tried first and IPv6 after it. `length`
// must match the family chosen, since connect takes it.
bool MakeSockaddr(const std::string& host, int port, sockaddr_storage& out, socklen_t& length) {
    std::memset(&out, 0, sizeof out);
    const std::string name = host == "localhost" ? "127.0.0.1" : host;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
    if (inet_pton(AF_INET, name.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof(sockaddr_in);
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
    if (inet_pton(AF_INET6, name.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

}  // namespace

// Splits at the last colon, because an IPv6 host has its own: "[::1]:7000" gives "::1" and 7000.
// On false, `host` and `port` may already be overwritten.
bool TcpTransport::ParseAddress(const std::string& address, std::string& host, int& port) {
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= address.size()) return false;
    host = address.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    port = 0;
    for (std::size_t i = colon + 1; i < address.size(); ++i) {
        if (address[i] < '0' || address[i] > '9') return false;
        port = port * 10 + (address[i] - '0');
        // Tested at each digit, so the value never passes 655359 and a long run of digits cannot
        // overflow.
        if (port > 65535) return false;
    }
    return port > 0;
}

TcpTransport::TcpTransport(const std::string& address, unsigned giveUpMs) {
    std::string host;
    int port = 0;
    sockaddr_storage addr{};
    socklen_t length = 0;
    // Returning here leaves m_fd at -1 and the status Closed, as the members start.
    if (!ParseAddress(address, host, port) || !MakeSockaddr(host, port, addr, length)) return;
    m_fd = ::socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) return;
    int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (giveUpMs > 0) ::setsockopt(m_fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &giveUpMs, sizeof giveUpMs);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), length) == 0) {
        m_status = Status::Open;
        m_wasOpen = true;
    } else if (errno == EINPROGRESS) {
        m_status = Status::Connecting;
    } else {
        Fail();
    }
}

TcpTransport::~TcpTransport() { Close(); }

Transport::Status TcpTransport::GetStatus() {
    if (m_status == Status::Connecting) {
        pollfd p{m_fd, POLLOUT, 0};
        // A pending connect makes the socket writable when it ends, well or badly; SO_ERROR tells
        // which.
        if (::poll(&p, 1, 0) > 0) {
            int error = 0;
            socklen_t len = sizeof error;
            if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) {
                Fail();
            } else {
                m_status = Status::Open;
                m_wasOpen = true;
            }
        }
    }
    // Sends what was queued while connecting or when the socket was full. This may close the
    // transport, so the status is read afterwards.
    if (m_status == Status::Open) Flush();
    return m_status;
}

bool TcpTransport::Write(std::span<const std::uint8_t> bytes) {
    if (m_status == Status::Closed) return false;
    // Only unsent bytes count: 3 MiB queued with 1 MiB sent leaves room for exactly 2 MiB more.
    if (m_out.size() - m_sent + bytes.size() > kMaxQueuedBytes) {
        Fail();
        return false;
    }
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    if (m_status == Status::Open) Flush();
    return m_status != Status::Closed;
}

void TcpTransport::Flush() {
    while (m_sent < m_out.size()) {
        // Without MSG_NOSIGNAL, sending on a broken connection could raise SIGPIPE and end the
        // process.
        const ssize_t n =
            ::send(m_fd, m_out.data() + m_sent, m_out.size() - m_sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            m_sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        return Fail();
    }
    if (m_sent == m_out.size()) {
        m_out.clear();
        m_sent = 0;
    } else if (m_sent > 64 * 1024) {
        // Erasing shifts all unsent bytes, so it waits until more than 64 KiB has gone.
        m_out.erase(m_out.begin(), m_out.begin() + static_cast<std::ptrdiff_t>(m_sent));
        m_sent = 0;
    }
}

std::size_t TcpTransport::Read(std::span<std::uint8_t> into) {
    // An empty buffer must stop here: recv would return 0, which is read below as the server
    // closing.
    if (m_status != Status::Open || into.empty()) return 0;
    const ssize_t n = ::recv(m_fd, into.data(), into.size(), MSG_DONTWAIT);
    if (n > 0) return static_cast<std::size_t>(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    Fail();  // 0: the server closed; anything else: the connection broke
    return 0;
}

// Can run repeatedly, as m_fd becomes -1. Unsent output is discarded, but m_wasOpen stays, so a
// lost connection differs from one never made.
void TcpTransport::Fail() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_status = Status::Closed;
    m_out.clear();
    m_sent = 0;
}

void TcpTransport::Close() { Fail(); }

}  // namespace zenarch::room
