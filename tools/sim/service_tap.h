/*
 * Stands between a table and its real room service and reports the name of each outgoing call
 * before handing it on. It keeps no room state: the queries are answered by the inner service, so
 * both give the same answers at any time. A method added to the service's interface needs its
 * forward here, or it would not reach the inner one.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/room/room_service.h"

namespace zenarch::sim {

// A room service that passes everything to another one and tells of every call sent:
// what a benchmark times a play from.
class ServiceTap final : public room::RoomService {
public:
    using OnCall = std::function<void(const std::string& method)>;
    // The inner service is not owned and must outlive the tap. The callback may be empty.
    ServiceTap(room::RoomService& inner, OnCall onCall) : m_inner(inner), m_onCall(std::move(onCall)) {}

    void ApplySettings(const room::ServiceSettings& s) override { m_inner.ApplySettings(s); }
    // The listener is given to the inner service itself, so incoming events reach it without
    // passing through the tap.
    void SetListener(room::RoomListener* listener) override { m_inner.SetListener(listener); }
    room::CodecRegistry& Codecs() override { return m_inner.Codecs(); }
    void RegisterMethod(const std::string& name, Method method) override {
        m_inner.RegisterMethod(name, std::move(method));
    }
    void Connect(const std::string& gameVersion) override { m_inner.Connect(gameVersion); }
    void Disconnect() override { m_inner.Disconnect(); }
    room::ConnectionState State() const override { return m_inner.State(); }
    bool IsConnected() const override { return m_inner.IsConnected(); }
    void RequestPlayersOnline() override { m_inner.RequestPlayersOnline(); }
    int PlayersOnline() const override { return m_inner.PlayersOnline(); }
    void JoinRandomRoom(const room::Properties& filter, int maxPlayers,
                        const room::RoomOptions* create) override {
        m_inner.JoinRandomRoom(filter, maxPlayers, create);
    }
    void CreateRoom(const room::RoomOptions& options) override { m_inner.CreateRoom(options); }
    void LeaveRoom() override { m_inner.LeaveRoom(); }
    void SetRoomFlags(bool open, bool visible) override { m_inner.SetRoomFlags(open, visible); }
    void SetRoomProperties(const room::Properties& changed) override { m_inner.SetRoomProperties(changed); }
    bool Call(const std::string& method, room::Target target, std::vector<room::Value> args,
              int actor = 0) override {
        // Told before the call is passed on, so a time taken in the callback includes the sending.
        // It is told even when the inner service then returns false. The check is needed because
        // calling an empty std::function throws.
        if (m_onCall) m_onCall(method);
        return m_inner.Call(method, target, std::move(args), actor);
    }
    void Observe(std::uint32_t objectId, Observed object) override {
        m_inner.Observe(objectId, std::move(object));
    }
    void Forget(std::uint32_t objectId) override { m_inner.Forget(objectId); }
    bool TransferOwnership(std::uint32_t objectId, int newOwner) override {
        return m_inner.TransferOwnership(objectId, newOwner);
    }
    int OwnerOf(std::uint32_t objectId) const override { return m_inner.OwnerOf(objectId); }
    const room::RoomInfo& Room() const override { return m_inner.Room(); }
    int LocalActor() const override { return m_inner.LocalActor(); }
    bool IsMaster() const override { return m_inner.IsMaster(); }
    void SetBackground(bool inBackground) override { m_inner.SetBackground(inBackground); }
    void Service(double now) override { m_inner.Service(now); }

private:
    room::RoomService& m_inner;
    OnCall m_onCall;
};

}  // namespace zenarch::sim
