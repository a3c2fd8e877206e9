#pragma once

#include <optional>
#include <string>

#include "game/pli_data.h"

namespace zenarch {

// Whether a trick snapshot from the master can be applied by its receiver: it is meant for
// the receiver's seat, holds one hand and one place per seat, every card of the deck at most
// once across the hands, the played pile and the trick, every finisher once, and passed
// seats of the table. The reason it cannot, or nothing when it can.
std::optional<std::string> PliDataFault(const PliData& data, int playerCount, int receiverGameIndex);

}  // namespace zenarch
