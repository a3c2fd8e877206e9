#include "platform/room/room_connection.h"

#include "platform/app_context.h"
#include "platform/room/room_client.h"
#include "platform/room/tcp_transport.h"

namespace zenarch::room {

RoomConnection::RoomConnection(AppContext& context) : m_context(context) {}

RoomConnection::~RoomConnection() = default;

void RoomConnection::SetAddress(std::string address) { m_address = std::move(address); }

RoomService& RoomConnection::Service() {
    if (!m_service) {
        const std::string address = m_address;
        auto client = std::make_unique<RoomClient>(
            [address](const ServiceSettings& s) {
                return std::make_unique<TcpTransport>(address, static_cast<unsigned>(s.maxResends * 1000));
            },
            &m_context.Remote(), &m_context.Log());
        client->AttachTo(m_context);
        m_service = std::move(client);
    }
    return *m_service;
}

void RoomConnection::Install(std::unique_ptr<RoomService> service) { m_service = std::move(service); }

void RoomConnection::Reset() { m_service.reset(); }

bool RoomConnection::StartHost(std::string* error) {
    if (m_host.running) return true;
    if (!m_hostStarter) {
        if (error) *error = "this program cannot host the room service";
        return false;
    }
    HostInfo info;
    if (!m_hostStarter(info, error)) return false;
    m_host = std::move(info);
    m_host.running = true;
    SetAddress(m_host.listenAddress);
    Reset();
    return true;
}

}  // namespace zenarch::room
