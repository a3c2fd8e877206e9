#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "room/protocol_messages.h"

// Framing of the room protocol: every message travels as one frame, a 32-bit little-endian
// length (of what follows), one type byte, then the message. Shared by zenarch-server, the
// network client and the in-process hub; free of any networking library.
namespace zenarch::room {

// Appends one frame holding msg. Returns false, leaving out as it was, when msg breaks the
// limits: the sender's programming error, refused before anything is sent.
template <class M>
bool AppendFrame(std::vector<std::uint8_t>& out, const M& msg, const WireLimits& limits = {}) {
    const std::size_t start = out.size();
    const std::uint8_t header[kFrameHeaderBytes] = {0, 0, 0, 0, static_cast<std::uint8_t>(M::kType)};
    out.resize(start + kFrameHeaderBytes);
    std::memcpy(out.data() + start, header, kFrameHeaderBytes);
    WriteStream stream(out);
    // The write stream reads the fields and never changes them; one Serialize serves both ways.
    if (!const_cast<M&>(msg).Serialize(stream, limits) || out.size() - start > limits.maxFrameBytes) {
        out.resize(start);
        return false;
    }
    const std::uint32_t length = static_cast<std::uint32_t>(out.size() - start - 4);
    for (int i = 0; i < 4; ++i) out[start + i] = static_cast<std::uint8_t>(length >> (8 * i));
    return true;
}

template <class M>
std::vector<std::uint8_t> EncodeFrame(const M& msg, const WireLimits& limits = {}) {
    std::vector<std::uint8_t> out;
    out.reserve(64);  // most frames fit; it also keeps GCC 12's -O3 from a false overflow warning
    AppendFrame(out, msg, limits);
    return out;
}

// Reads a message from a frame's payload (the bytes after the type). Every byte must be
// used: trailing bytes mean the two sides disagree about the layout.
template <class M>
bool DecodeMessage(std::span<const std::uint8_t> payload, M& msg, const WireLimits& limits = {}) {
    ReadStream stream(payload);
    return msg.Serialize(stream, limits) && stream.AtEnd();
}

struct FrameView {
    MessageType type;
    std::span<const std::uint8_t> payload;
};

// The messages each side reads, each named once: the host's and the client's dispatch
// (and the fuzz targets) are made from these lists, so that a message added to a list
// without its handler fails to compile.
template <class... M>
struct MessageList {};
using ClientMessages =
    MessageList<Hello, Ping, PlayersOnlineRequest, JoinRandom, CreateRoom, LeaveRoom, SetRoomFlags,
                SetRoomProperties, Call, StreamBatch, TransferOwnership, Background>;
using ServerMessages =
    MessageList<Welcome, Error, Pong, PlayersOnline, Joined, JoinFailed, Left, PlayerEntered, PlayerLeft,
                MasterSwitched, RoomFlags, RoomPropertiesChanged, CallRelayed, StreamRelayed,
                OwnershipChanged, Refused>;

enum class DispatchResult { Handled, UnknownType, Malformed };

// Decodes the frame as the message of its type in the list and hands it to handler (one
// overload per message); the frame is not handled when its type is not in the list or its
// payload does not decode.
template <class... M, class Handler>
DispatchResult Dispatch(MessageList<M...>, const FrameView& frame, const WireLimits& limits,
                        Handler&& handler) {
    DispatchResult result = DispatchResult::UnknownType;
    const auto attempt = [&]<class One>() {
        if (frame.type != One::kType) return false;
        One msg;
        if (!DecodeMessage(frame.payload, msg, limits)) {
            result = DispatchResult::Malformed;
            return true;
        }
        handler(msg);
        result = DispatchResult::Handled;
        return true;
    };
    (attempt.template operator()<M>() || ...);
    return result;
}

enum class FrameStatus { Ok, TooLarge, Empty };

// Calls onFrame for every whole frame at the front of data; returns how many bytes those
// frames took, and the status: TooLarge or Empty stop at the offending frame, whose length
// alone is enough to know (the rest is never waited for). onFrame may return false to stop.
struct SplitResult {
    std::size_t consumed = 0;
    FrameStatus status = FrameStatus::Ok;
};
SplitResult SplitFrames(std::span<const std::uint8_t> data, std::uint32_t maxFrameBytes,
                        const std::function<bool(const FrameView&)>& onFrame);

// Gathers the bytes of one connection into frames. Bytes are parsed where they arrive and
// only an incomplete last frame is copied, so an idle connection holds no buffer.
class FrameAssembler {
public:
    explicit FrameAssembler(std::uint32_t maxFrameBytes = 64 * 1024) : m_maxFrameBytes(maxFrameBytes) {}
    void SetMaxFrameBytes(std::uint32_t bytes) { m_maxFrameBytes = bytes; }
    // Feeds received bytes; onFrame as for SplitFrames. Returns the first failure, after
    // which the connection is to be closed.
    FrameStatus Feed(std::span<const std::uint8_t> bytes,
                     const std::function<bool(const FrameView&)>& onFrame);
    std::size_t Buffered() const { return m_pending.size(); }

private:
    std::uint32_t m_maxFrameBytes;
    std::vector<std::uint8_t> m_pending;
};

const char* ToString(ErrorCode code);
const char* ToString(MessageType type);

}  // namespace zenarch::room
