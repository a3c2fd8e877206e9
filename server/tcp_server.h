#pragma once

#include <asio.hpp>
#include <chrono>
#include <memory>
#include <vector>

#include "room/room_host.h"
#include "server/accept_backoff.h"
#include "server/output_queue.h"
#include "server/settings.h"

namespace zenarch::server {

// The TCP side of zenarch-server: accepts connections, reads their bytes into the room
// host, writes what the host sends. One io_context on one thread runs everything.
class TcpServer final : public room::HostOutput {
public:
    TcpServer(asio::io_context& io, ServerSettings settings);
    ~TcpServer() override;

    // Binds and listens; false with a logged cause when the address cannot be used.
    bool Start();
    // Tells every client, stops accepting and lets the loop end once the goodbyes are out.
    void Stop();
    // Runs the event loop until Stop has let the last goodbyes out.
    void Run();
    // Runs what is ready now and writes, without waiting: the loop of a program that has a
    // frame loop of its own (the game hosting the room service) calls it once a frame.
    void Poll();
    unsigned short Port() const { return m_port; }

    bool Send(room::ConnectionId id, std::span<const std::uint8_t> frames) override;
    void Close(room::ConnectionId id) override;

private:
    struct Session;

    void Accept();
    void WaitRead(Session& s);
    void OnReadable(room::ConnectionId id);
    void ScheduleFlush(Session& s);
    void FlushAll();
    void Flush(Session& s);
    void WaitWrite(Session& s);
    void BeginLinger(Session& s);
    void Destroy(room::ConnectionId id);
    void Tick();
    double Now() const;
    Session* Get(room::ConnectionId id);

    asio::io_context& m_io;
    ServerSettings m_settings;
    asio::ip::tcp::acceptor m_acceptor;
    asio::steady_timer m_timer;
    asio::steady_timer m_acceptRetry;
    AcceptBackoff m_acceptBackoff;
    room::RoomHost m_host;
    std::vector<std::unique_ptr<Session>> m_sessions;  // by connection id
    std::vector<room::ConnectionId> m_freeIds;
    std::vector<room::ConnectionId> m_dirty;
    std::vector<std::uint8_t> m_readBuffer;
    std::uint64_t m_generation = 0;
    bool m_stopping = false;
    unsigned short m_port = 0;
    double m_lastLingerScan = 0;
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace zenarch::server
