#include "server/tcp_server.h"

#include <array>

#include <fmt/format.h>

#include "server/log.h"

namespace zenarch::server {

namespace {
// A closing connection is given this long to take its last frames before it is cut.
constexpr double kLingerSeconds = 2.0;
// Reads taken from one connection before the others get their turn.
constexpr int kReadsPerTurn = 8;
}  // namespace

struct TcpServer::Session {
    Session(asio::ip::tcp::socket s, std::size_t maxOutputBytes)
        : socket(std::move(s)), out(maxOutputBytes) {}
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, 192> first{};  // what a read takes before the shared buffer is used
    OutputQueue out;
    room::ConnectionId id = 0;
    std::uint64_t generation = 0;  // tells a stale handler from one for a new session of the same id
    bool dirty = false;
    bool waitingWrite = false;
    bool closing = false;    // the host is done with it: send what is queued, then close
    bool lingering = false;  // write side shut, draining the reader until it closes
    double closeDeadline = 0;
};

TcpServer::TcpServer(asio::io_context& io, ServerSettings settings)
    : m_io(io),
      m_settings(std::move(settings)),
      m_acceptor(io),
      m_timer(io),
      m_acceptRetry(io),
      m_host(m_settings.host, *this, [](const std::string& line) { LogLine(line); }),
      m_readBuffer(64 * 1024),
      m_start(std::chrono::steady_clock::now()) {}

TcpServer::~TcpServer() = default;

double TcpServer::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

bool TcpServer::Start() {
    asio::error_code ec;
    const auto address = asio::ip::make_address(m_settings.bind, ec);
    if (ec) {
        LogLine(fmt::format("cannot use address {}: {}", m_settings.bind, ec.message()));
        return false;
    }
    const asio::ip::tcp::endpoint endpoint(address, static_cast<unsigned short>(m_settings.port));
    if (m_acceptor.open(endpoint.protocol(), ec); !ec)
        m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) m_acceptor.bind(endpoint, ec);
    if (!ec) m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        LogLine(fmt::format("cannot listen on {}:{}: {}", m_settings.bind, m_settings.port, ec.message()));
        return false;
    }
    m_port = m_acceptor.local_endpoint().port();
    LogLine(fmt::format("listening on {}:{}", m_settings.bind, m_port));
    Accept();
    Tick();
    return true;
}

void TcpServer::Accept() {
    m_acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (m_stopping) return;
        if (ec) {
            // Out of descriptors or a transient failure: wait instead of spinning.
            const AcceptBackoff::Step step = m_acceptBackoff.Failed(Now(), ec.message());
            if (step.line) LogLine(*step.line);
            m_acceptRetry.expires_after(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::duration<double>(step.delaySeconds)));
            m_acceptRetry.async_wait([this](const asio::error_code& e) {
                if (!e && !m_stopping) Accept();
            });
            return;
        }
        m_acceptBackoff.Succeeded();
        asio::error_code ignored;
        socket.non_blocking(true, ignored);
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        room::ConnectionId id;
        if (!m_freeIds.empty()) {
            id = m_freeIds.back();
            m_freeIds.pop_back();
        } else {
            id = static_cast<room::ConnectionId>(m_sessions.size());
            m_sessions.emplace_back();
        }
        m_sessions[id] = std::make_unique<Session>(std::move(socket), m_settings.maxOutputBytes);
        m_sessions[id]->id = id;
        m_sessions[id]->generation = ++m_generation;
        m_host.Connected(id, Now());
        if (Session* s = Get(id)) WaitRead(*s);  // a refused one too: its goodbye needs the drain
        Accept();
    });
}

TcpServer::Session* TcpServer::Get(room::ConnectionId id) {
    return id < m_sessions.size() ? m_sessions[id].get() : nullptr;
}

// A read of up to a small frame's worth into the session's own few bytes: most client
// frames are smaller than that, and a read (unlike a bare readiness wait) is tried at
// once and queued without touching the epoll set, which matters at ten thousand clients.
// Either way each arrival costs two system calls: this read's try finds the socket empty
// (EAGAIN) where a readiness wait would re-arm it with epoll_ctl (measured: one for one).
void TcpServer::WaitRead(Session& s) {
    const room::ConnectionId id = s.id;
    const std::uint64_t generation = s.generation;
    s.socket.async_read_some(
        asio::buffer(s.first), [this, id, generation](const asio::error_code& ec, std::size_t n) {
            if (ec == asio::error::operation_aborted) return;
            Session* live = Get(id);
            if (!live || live->generation != generation) return;
            if (ec) return Destroy(id);
            if (!live->closing)
                m_host.Received(id, std::span<const std::uint8_t>(live->first.data(), n), Now());
            if (n < live->first.size()) {
                if (Session* again = Get(id)) WaitRead(*again);
                return;
            }
            OnReadable(id);
        });
}

// More than the small read took: read the rest into one shared buffer (an idle
// connection holds none of its own) until the socket is empty. The reactor reports a
// socket once per burst of arrivals, so a turn that stops early for fairness comes back
// through the queue.
void TcpServer::OnReadable(room::ConnectionId id) {
    for (int i = 0; i < kReadsPerTurn; ++i) {
        Session* s = Get(id);
        if (!s) return;
        asio::error_code ec;
        const std::size_t n = s->socket.read_some(asio::buffer(m_readBuffer), ec);
        if (ec == asio::error::would_block) return WaitRead(*s);
        if (ec) return Destroy(id);
        if (s->closing) continue;  // the host is done with it: its last bytes are dropped
        m_host.Received(id, std::span<const std::uint8_t>(m_readBuffer.data(), n), Now());
    }
    if (Session* s = Get(id)) {
        const std::uint64_t generation = s->generation;
        asio::post(m_io, [this, id, generation] {
            if (Session* live = Get(id); live && live->generation == generation) OnReadable(id);
        });
    }
}

bool TcpServer::Send(room::ConnectionId id, std::span<const std::uint8_t> frames) {
    Session* s = Get(id);
    if (!s || s->closing) return true;
    if (!s->out.Append(frames)) return false;
    ScheduleFlush(*s);
    return true;
}

// Writes wait until the handlers that are ready have run (see Run), so that one write
// carries every frame those handlers queued for the connection.
void TcpServer::ScheduleFlush(Session& s) {
    if (s.dirty) return;
    s.dirty = true;
    m_dirty.push_back(s.id);
}

// The loop: wait for something to do, run everything that is ready, then write. Posting
// the writes as a handler instead would wake the reactor through a system call each time.
void TcpServer::Run() {
    while (!m_io.stopped()) {
        m_io.run_one();
        m_io.poll();
        FlushAll();
    }
}

void TcpServer::Poll() {
    if (m_io.stopped()) return;
    m_io.poll();
    FlushAll();
}

void TcpServer::FlushAll() {
    std::vector<room::ConnectionId> dirty;
    dirty.swap(m_dirty);
    for (room::ConnectionId id : dirty)
        if (Session* s = Get(id)) {
            s->dirty = false;
            Flush(*s);
        }
}

void TcpServer::Flush(Session& s) {
    if (s.waitingWrite) return;
    while (!s.out.Empty()) {
        asio::error_code ec;
        const auto pending = s.out.Pending();
        const std::size_t n = s.socket.write_some(asio::buffer(pending.data(), pending.size()), ec);
        if (ec == asio::error::would_block) return WaitWrite(s);
        if (ec) {
            // A broken connection: the read side sees it too and reports it once.
            s.out.Clear();
            if (s.closing) BeginLinger(s);
            return;
        }
        s.out.Consume(n);
    }
    if (s.closing && !s.lingering) BeginLinger(s);
}

void TcpServer::WaitWrite(Session& s) {
    s.waitingWrite = true;
    const room::ConnectionId id = s.id;
    const std::uint64_t generation = s.generation;
    s.socket.async_wait(asio::ip::tcp::socket::wait_write,
                        [this, id, generation](const asio::error_code& ec) {
                            if (ec == asio::error::operation_aborted) return;
                            if (Session* s = Get(id); s && s->generation == generation) {
                                s->waitingWrite = false;
                                Flush(*s);
                            }
                        });
}

void TcpServer::Close(room::ConnectionId id) {
    Session* s = Get(id);
    if (!s || s->closing) return;
    s->closing = true;
    s->closeDeadline = Now() + kLingerSeconds;
    ScheduleFlush(*s);
}

// The goodbye is out: shut the write side and read until the peer closes, so that the
// peer's unread input does not turn our close into a reset that loses the goodbye.
void TcpServer::BeginLinger(Session& s) {
    if (s.lingering) return;
    s.lingering = true;
    asio::error_code ignored;
    s.socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
}

// The connection is gone: the host hears of it once, then the id may be handed out again.
void TcpServer::Destroy(room::ConnectionId id) {
    Session* s = Get(id);
    if (!s) return;
    asio::error_code ignored;
    s->socket.close(ignored);
    m_sessions[id].reset();
    m_host.Disconnected(id, Now());
    m_freeIds.push_back(id);
}

// Every 20 ms: time-outs, players online, and the room packages of stream writes that fell
// due (a package is a state update: a few milliseconds late is harmless).
void TcpServer::Tick() {
    const double now = Now();
    m_host.Update(now);
    if (now - m_lastLingerScan >= 0.1) {
        m_lastLingerScan = now;
        for (auto& slot : m_sessions)
            if (slot && slot->closing && now > slot->closeDeadline) Destroy(slot->id);
    }
    m_timer.expires_after(std::chrono::milliseconds(20));
    m_timer.async_wait([this](const asio::error_code& ec) {
        if (!ec) Tick();
    });
}

void TcpServer::Stop() {
    if (m_stopping) return;
    m_stopping = true;
    LogLine("stopping");
    asio::error_code ignored;
    m_acceptor.close(ignored);
    m_acceptRetry.cancel();
    m_host.Shutdown();
    FlushAll();
    // Give the goodbyes a moment to leave, then end the loop.
    m_timer.cancel();
    m_timer.expires_after(std::chrono::milliseconds(200));
    m_timer.async_wait([this](const asio::error_code&) { m_io.stop(); });
}

}  // namespace zenarch::server
