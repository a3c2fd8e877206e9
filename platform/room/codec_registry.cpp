/*
 * Looks up a record's decoder by type code; an empty any means failure.
 */
#include "platform/room/codec_registry.h"

namespace zenarch::room {

std::any CodecRegistry::Decode(const Record& record) const {
    auto it = m_byCode.find(record.code);
    if (it == m_byCode.end()) return {};
    return it->second.decode(record.bytes);
}

}  // namespace zenarch::room
