#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/random_source.h"
#include "profile/kovo_player.h"

namespace zenarch {

// Who sits at a seat: the profile of the person or computer player (name, sex, avatar),
// the index in game order shared by all peers, the number in the online room, the season
// rank shown at online tables, and whether a person plays it.
class GorlakPlayer {
public:
    std::shared_ptr<KovoPlayer> KovoData;
    std::int32_t GameIndex = -1;
    std::int32_t NetworkId = -1;
    std::uint8_t SeasonRank = 0;
    bool IsHuman = false;

    // The person using the device (the profile is shared, not copied). Offline the human is
    // game index 0; online the master assigns the index later.
    static GorlakPlayer FromLocalProfile(KovoPlayer& profile, bool isOnlineGame, std::int32_t networkId = -1);
    // A player described by the master of an online table.
    static GorlakPlayer FromReceivedData(std::int32_t networkId, std::string name, KovoPlayerAvatar avatar,
                                         std::int32_t gameIndex, std::uint8_t seasonRank, bool isHuman);
    // A computer player: a sex drawn from `random` with equal odds, and a name from the
    // offline computer player names (entry gameIndex - 1 of `offlineNames`) or, online, a
    // random profile name.
    static GorlakPlayer ComputerPlayer(std::int32_t gameIndex, bool isOnlineGame, RandomSource& random,
                                       std::span<const std::string> offlineNames);

    const std::string& Name() const;
    const KovoPlayerAvatar& Avatar() const;
};

}  // namespace zenarch
