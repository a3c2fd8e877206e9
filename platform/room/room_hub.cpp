/*
 * Plays a RoomHost and its clients against each other in one process, with queues of timed packets
 * for sockets and a clock that moves only in Advance. What a client writes waits in its link's up
 * queue until Deliver hands it to the host; what the host sends waits in down until the client
 * reads it. Connections the host closes are reported back to it by Deliver, outside the host's own
 * calls. Transports hold the shared state weakly, so a client may outlive the hub.
 */
#include "platform/room/room_hub.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/app_context.h"

namespace zenarch::room {

namespace {
struct Packet {
    double due = 0;
    std::vector<std::uint8_t> bytes;
};
}  // namespace

struct RoomHub::Core final : HostOutput {
    struct Link {
        std::deque<Packet> up;    // client to host
        std::deque<Packet> down;  // host to client
        double delay = 0;
        double jitter = 0;
        double lastUpDue = 0;
        double lastDownDue = 0;
        bool silent = false;
        bool closedByHost = false;  // closes for the client once `down` is read
        bool closed = false;
    };

    Core(HostSettings settings, RandomSource* random) : host(std::move(settings), *this), random(random) {}

    // With now 1.00, delay 0.10 and 0.05 drawn as jitter, a packet is due at 1.15. The next, sent
    // at 1.02 with no jitter drawn, would be due at 1.12 and is moved to 1.15.
    double Due(Link& link, double& last) {
        double extra = 0;
        if (link.jitter > 0 && random) extra = random->Range(0.0f, static_cast<float>(link.jitter));
        last = std::max(last, now + link.delay + extra);  // never before the one sent earlier
        return last;
    }

    // True even when the bytes are lost: on false the host would drop the client as a slow reader.
    bool Send(ConnectionId id, std::span<const std::uint8_t> frames) override {
        auto it = links.find(id);
        if (it == links.end() || it->second.silent || it->second.closed) return true;
        Link& link = it->second;
        link.down.push_back(Packet{Due(link, link.lastDownDue), {frames.begin(), frames.end()}});
        return true;
    }

    // What is in down can still be read, so the client gets the host's error before it sees the
    // close. What it sent itself is thrown away.
    void Close(ConnectionId id) override {
        auto it = links.find(id);
        if (it == links.end()) return;
        // A silent link hears nothing of it: the peer whose network vanished finds out by itself.
        if (!it->second.silent) it->second.closedByHost = true;
        it->second.up.clear();
        toDisconnect.push_back(id);  // reported on the next delivery, never from inside the host
    }

    Link* LinkOf(const RoomClient& client);

    // Ids start at 1, which leaves 0 for a transport that was never open. The link has to exist
    // before Connected, because a full host sends its error and closes within that call.
    ConnectionId Open() {
        const ConnectionId id = nextId++;
        links[id];
        host.Connected(id, now);
        return id;
    }

    // Delivers at once, so on a link without delay the host has handled the bytes when this
    // returns.
    void Upload(ConnectionId id, std::span<const std::uint8_t> bytes) {
        auto it = links.find(id);
        if (it == links.end() || it->second.silent || it->second.closed || it->second.closedByHost) return;
        Link& link = it->second;
        link.up.push_back(Packet{Due(link, link.lastUpDue), {bytes.begin(), bytes.end()}});
        Deliver();
    }

    // Takes several packets or part of one: of 100 bytes read into a space of 64, the other 36
    // stay in front for the next read.
    std::size_t Download(ConnectionId id, std::span<std::uint8_t> into) {
        auto it = links.find(id);
        if (it == links.end() || it->second.closed) return 0;
        Link& link = it->second;
        std::size_t n = 0;
        while (!link.down.empty() && link.down.front().due <= now && n < into.size()) {
            Packet& p = link.down.front();
            const std::size_t take = std::min(p.bytes.size(), into.size() - n);
            std::copy_n(p.bytes.begin(), take, into.begin() + static_cast<std::ptrdiff_t>(n));
            n += take;
            p.bytes.erase(p.bytes.begin(), p.bytes.begin() + static_cast<std::ptrdiff_t>(take));
            if (p.bytes.empty()) link.down.pop_front();
        }
        if (link.closedByHost && link.down.empty()) link.closed = true;
        return n;
    }

    bool IsClosed(ConnectionId id) {
        auto it = links.find(id);
        if (it == links.end() || it->second.closed) return true;
        if (it->second.closedByHost && it->second.down.empty()) it->second.closed = true;
        return it->second.closed;
    }

    // The client closed its end.
    void ClientClosed(ConnectionId id) {
        auto it = links.find(id);
        if (it == links.end()) return;
        // Packets still on their way are lost with the link. The host is told directly below, so
        // Deliver must not report the id again.
        links.erase(it);
        std::erase(toDisconnect, id);
        host.Disconnected(id, now);
    }

    void Cut(ConnectionId id) {
        auto it = links.find(id);
        if (it == links.end() || it->second.closed) return;
        it->second.closed = true;
        it->second.up.clear();
        it->second.down.clear();
        std::erase(toDisconnect, id);
        host.Disconnected(id, now);
    }

    void Deliver() {
        if (delivering) return;  // the host's output never re-enters it
        delivering = true;
        for (auto& [id, link] : links)
            while (!link.up.empty() && link.up.front().due <= now && !link.closedByHost) {
                // Moved out before the call, since the host may close this very link in Received,
                // which clears up.
                Packet p = std::move(link.up.front());
                link.up.pop_front();
                host.Received(id, p.bytes, now);
            }
        std::vector<ConnectionId> gone;
        gone.swap(toDisconnect);
        for (ConnectionId id : gone) host.Disconnected(id, now);
        delivering = false;
    }

    RoomHost host;
    RandomSource* random;
    std::map<ConnectionId, Link> links;
    std::map<const RoomClient*, ConnectionId> linkOf;  // each client's current link
    std::vector<ConnectionId> toDisconnect;
    ConnectionId nextId = 1;
    double now = 0;
    bool delivering = false;
};

namespace {

class HubTransport final : public Transport {
public:
    HubTransport(std::weak_ptr<RoomHub::Core> core, ConnectionId id) : m_core(std::move(core)), m_id(id) {}
    ~HubTransport() override { Close(); }

    Status GetStatus() override {
        auto core = m_core.lock();
        if (!core || m_closed || core->IsClosed(m_id)) return Status::Closed;
        return Status::Open;
    }
    bool WasOpen() const override { return m_id != 0; }
    bool Write(std::span<const std::uint8_t> bytes) override {
        auto core = m_core.lock();
        if (!core || m_closed) return false;
        core->Upload(m_id, bytes);
        return true;
    }
    std::size_t Read(std::span<std::uint8_t> into) override {
        auto core = m_core.lock();
        return core && !m_closed ? core->Download(m_id, into) : 0;
    }
    void Close() override {
        if (m_closed) return;
        m_closed = true;
        if (auto core = m_core.lock()) core->ClientClosed(m_id);
    }

private:
    std::weak_ptr<RoomHub::Core> m_core;
    ConnectionId m_id;
    bool m_closed = false;
};

}  // namespace

RoomHub::RoomHub(HostSettings settings, RandomSource* random)
    : m_core(std::make_shared<Core>(std::move(settings), random)) {}

RoomHub::~RoomHub() = default;

std::unique_ptr<RoomClient> RoomHub::MakeClient(AppContext& ctx) {
    auto client = MakeClient(&ctx.Remote(), &ctx.Log());
    client->AttachTo(ctx);
    return client;
}

// The factory is needed to build the client but also has to know the client's address, so it reads
// that from a shared box filled after construction. Each run opens a new link, without the delay
// or silence of the old one, and makes it the current one.
std::unique_ptr<RoomClient> RoomHub::MakeClient(RemoteConfig* remote, DiagnosticLog* log) {
    std::weak_ptr<Core> weak = m_core;
    auto self = std::make_shared<const RoomClient*>(nullptr);
    auto client = std::make_unique<RoomClient>(
        [weak, self](const ServiceSettings&) -> std::unique_ptr<Transport> {
            auto core = weak.lock();
            if (!core) return std::make_unique<HubTransport>(weak, 0);
            const ConnectionId id = core->Open();
            core->linkOf[*self] = id;
            return std::make_unique<HubTransport>(weak, id);
        },
        remote, log);
    *self = client.get();
    return client;
}

RoomHub::Core::Link* RoomHub::Core::LinkOf(const RoomClient& client) {
    auto it = linkOf.find(&client);
    if (it == linkOf.end()) return nullptr;
    auto link = links.find(it->second);
    return link == links.end() ? nullptr : &link->second;
}

void RoomHub::SetDelay(const RoomClient& client, double seconds, double jitter) {
    if (Core::Link* link = m_core->LinkOf(client)) {
        link->delay = seconds;
        link->jitter = jitter;
    }
}

// Neither end is told: the client still sees an open link, and the host notices only through its
// idle time-out. Cut, in contrast, closes both ends at once.
void RoomHub::Drop(const RoomClient& client) {
    if (Core::Link* link = m_core->LinkOf(client)) {
        link->silent = true;
        link->up.clear();
        link->down.clear();
    }
}

void RoomHub::Cut(const RoomClient& client) {
    auto it = m_core->linkOf.find(&client);
    if (it != m_core->linkOf.end()) m_core->Cut(it->second);
}

// Packets go in before Update, so that a ping due in this step counts before the time-out check;
// the second Deliver reports the connections Update closed. From 0, Advance(5) hands packets due
// at 1 and 2 to the host with the time 5, so finer timing needs smaller steps.
void RoomHub::Advance(double seconds) {
    m_core->now += seconds;
    m_core->Deliver();
    m_core->host.Update(m_core->now);
    m_core->Deliver();
}

double RoomHub::Now() const { return m_core->now; }

RoomHost& RoomHub::Host() { return m_core->host; }

}  // namespace zenarch::room
