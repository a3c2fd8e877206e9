#include "platform/room/room_connection.h"

#include <arpa/inet.h>

#include "platform/app_context.h"
#include "platform/room/room_client.h"
#include "platform/room/tcp_transport.h"

namespace zenarch::room {

namespace {

// The hosts TcpTransport connects to without a name look-up (which would block the frame).
bool IsNumericHost(const std::string& host) {
    if (host == "localhost") return true;
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

}  // namespace

RoomConnection::RoomConnection(AppContext& context) : m_context(context) {}

RoomConnection::~RoomConnection() = default;

std::string RoomConnection::AddressProblem(const std::string& address) {
    std::string host;
    int port = 0;
    if (!TcpTransport::ParseAddress(address, host, port))
        return "'" + address + "' is not HOST:PORT (for example 192.168.1.20:7700)";
    if (!IsNumericHost(host))
        return "'" + host + "' is not a numeric address (such as 192.168.1.20) nor localhost";
    return {};
}

bool RoomConnection::SetAddress(std::string address) {
    if (!AddressProblem(address).empty()) return false;
    m_address = std::move(address);
    return true;
}

bool RoomConnection::SetAddressForThisRun(std::string address) {
    if (!AddressProblem(address).empty()) return false;
    m_runAddress = std::move(address);
    return true;
}

RoomService& RoomConnection::Service() {
    if (!m_service) {
        // Each connection goes to the address of its moment: a table that holds the service
        // keeps it when the player hosts or changes the address, and its next Connect follows.
        auto client = std::make_unique<RoomClient>(
            [this](const ServiceSettings& s) {
                return std::make_unique<TcpTransport>(Address(), static_cast<unsigned>(s.maxResends * 1000));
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
    m_runAddress = m_host.listenAddress;
    return true;
}

}  // namespace zenarch::room
