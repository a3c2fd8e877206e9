/*
 * Cuts a byte stream into frames and gives printable names to error codes and message types. A
 * frame is a four-byte length, least significant byte first, then a type byte and a payload; the
 * length covers the type and payload but not itself. FrameAssembler passes received bytes to
 * SplitFrames and keeps whatever was not consumed for the next Feed, so a frame may arrive in
 * pieces of any size.
 */
#include "room/protocol.h"

namespace zenarch::room {

// Delivers complete frames in order and reports how many bytes they took. Each view points into
// `data`, so its payload lasts only as long as that buffer. Frames ahead of a bad length have
// already been delivered when the error status is returned.
SplitResult SplitFrames(std::span<const std::uint8_t> data, std::uint32_t maxFrameBytes,
                        const std::function<bool(const FrameView&)>& onFrame) {
    SplitResult result;
    while (data.size() - result.consumed >= 4) {
        const std::uint8_t* p = data.data() + result.consumed;
        // Bytes 03 00 00 00 give length 3: one type byte and two payload bytes, so 7 bytes are
        // consumed in total. Each byte is widened to unsigned before shifting, which keeps the top
        // byte out of a sign bit.
        const std::uint32_t length = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                     std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
        // Without this check a zero length would read a type byte that does not belong to the
        // frame, and `length - 1` would wrap around.
        if (length == 0) {
            result.status = FrameStatus::Empty;
            return result;
        }
        // The limit includes the four length bytes, so a limit of 100 allows a length of 96. Below
        // 4 the subtraction wraps, and the second test covers that case. Checking before the body
        // has arrived refuses an oversized frame at once instead of buffering it.
        if (length > maxFrameBytes - 4 || maxFrameBytes < 4) {
            result.status = FrameStatus::TooLarge;
            return result;
        }
        // An incomplete frame is left unconsumed, length included, to be parsed again once more
        // bytes are there.
        if (data.size() - result.consumed - 4 < length) break;
        // The type byte is cast without a check, so the callback may receive a value that has no
        // enumerator.
        const FrameView frame{static_cast<MessageType>(p[4]),
                              std::span<const std::uint8_t>(p + 5, length - 1)};
        // Counted before the callback runs, so a frame whose callback returns false is still
        // consumed and is not delivered twice.
        result.consumed += 4 + length;
        if (!onFrame(frame)) break;
    }
    return result;
}

// If the callback stops early, the remaining bytes, even whole frames, wait in the buffer until
// the next Feed. The callback must not keep a view or call Feed on the same assembler, as the
// buffer under the view may change.
FrameStatus FrameAssembler::Feed(std::span<const std::uint8_t> bytes,
                                 const std::function<bool(const FrameView&)>& onFrame) {
    // With nothing pending, frames are read straight from the caller's bytes and only the leftover
    // tail is copied.
    if (m_pending.empty()) {
        const SplitResult r = SplitFrames(bytes, m_maxFrameBytes, onFrame);
        if (r.status != FrameStatus::Ok) return r.status;
        m_pending.assign(bytes.begin() + static_cast<std::ptrdiff_t>(r.consumed), bytes.end());
        return FrameStatus::Ok;
    }
    // A 7-byte frame arriving as 3 bytes and then 4 is joined here, delivered, and leaves the
    // buffer empty.
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    const SplitResult r = SplitFrames(m_pending, m_maxFrameBytes, onFrame);
    if (r.status != FrameStatus::Ok) return r.status;
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(r.consumed));
    // Give back a large buffer once a big frame has passed, so idle connections stay small.
    if (m_pending.empty() && m_pending.capacity() > 4096) std::vector<std::uint8_t>().swap(m_pending);
    return FrameStatus::Ok;
}

// The texts are literals, so the pointer stays valid and must not be freed. A value without a case
// reaches the final return.
const char* ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::Malformed:
            return "malformed message";
        case ErrorCode::FrameTooLarge:
            return "frame too large";
        case ErrorCode::UnknownType:
            return "unknown message type";
        case ErrorCode::RateLimited:
            return "too many messages per second";
        case ErrorCode::ServerFull:
            return "server full";
        case ErrorCode::ProtocolMismatch:
            return "protocol mismatch";
        case ErrorCode::NotWelcomed:
            return "hello expected first";
        case ErrorCode::IdleTimeout:
            return "idle time-out";
        case ErrorCode::SlowReader:
            return "client does not read";
        case ErrorCode::ShuttingDown:
            return "server shutting down";
        case ErrorCode::OutOfOrder:
            return "request not allowed now";
    }
    return "unknown error";
}

// Types come from a raw byte in SplitFrames, so values outside the enumerators can occur and are
// named "unknown".
const char* ToString(MessageType type) {
    switch (type) {
        case MessageType::Hello:
            return "Hello";
        case MessageType::Ping:
            return "Ping";
        case MessageType::PlayersOnlineRequest:
            return "PlayersOnlineRequest";
        case MessageType::JoinRandom:
            return "JoinRandom";
        case MessageType::CreateRoom:
            return "CreateRoom";
        case MessageType::LeaveRoom:
            return "LeaveRoom";
        case MessageType::SetRoomFlags:
            return "SetRoomFlags";
        case MessageType::SetRoomProperties:
            return "SetRoomProperties";
        case MessageType::Call:
            return "Call";
        case MessageType::StreamBatch:
            return "StreamBatch";
        case MessageType::TransferOwnership:
            return "TransferOwnership";
        case MessageType::Background:
            return "Background";
        case MessageType::Welcome:
            return "Welcome";
        case MessageType::Error:
            return "Error";
        case MessageType::Pong:
            return "Pong";
        case MessageType::PlayersOnline:
            return "PlayersOnline";
        case MessageType::Joined:
            return "Joined";
        case MessageType::JoinFailed:
            return "JoinFailed";
        case MessageType::Left:
            return "Left";
        case MessageType::PlayerEntered:
            return "PlayerEntered";
        case MessageType::PlayerLeft:
            return "PlayerLeft";
        case MessageType::MasterSwitched:
            return "MasterSwitched";
        case MessageType::RoomFlags:
            return "RoomFlags";
        case MessageType::RoomProperties:
            return "RoomProperties";
        case MessageType::CallRelayed:
            return "CallRelayed";
        case MessageType::StreamRelayed:
            return "StreamRelayed";
        case MessageType::OwnershipChanged:
            return "OwnershipChanged";
        case MessageType::Refused:
            return "Refused";
    }
    return "unknown";
}

}  // namespace zenarch::room
