/*
 * Builds the record of who sits at a seat, from the device's own profile, from data received
 * online or for a computer player. The local record refers to a profile owned elsewhere, while the
 * other two create their own, shared by copies of the record. Identifiers a factory does not set
 * stay at -1, and the accessors also work on a record without a profile.
 */
#include "players/gorlak_player.h"

namespace zenarch {

GorlakPlayer GorlakPlayer::FromLocalProfile(KovoPlayer& profile, bool isOnlineGame, std::int32_t networkId) {
    GorlakPlayer player;
    // The profile outlives every table of its app; the record only points at it.
    player.KovoData = std::shared_ptr<KovoPlayer>(std::shared_ptr<void>(), &profile);
    player.IsHuman = true;
    // Only one of the two numbers is set here: the game index stays -1 online, and the network
    // number stays -1 offline.
    if (isOnlineGame)
        player.NetworkId = networkId;
    else
        player.GameIndex = 0;
    return player;
}

GorlakPlayer GorlakPlayer::FromReceivedData(std::int32_t networkId, std::string name, KovoPlayerAvatar avatar,
                                            std::int32_t gameIndex, std::uint8_t seasonRank, bool isHuman) {
    GorlakPlayer player;
    player.KovoData = std::make_shared<KovoPlayer>();
    player.KovoData->Name = std::move(name);
    player.KovoData->Avatar = avatar;
    player.NetworkId = networkId;
    player.GameIndex = gameIndex;
    player.SeasonRank = seasonRank;
    player.IsHuman = isHuman;
    return player;
}

GorlakPlayer GorlakPlayer::ComputerPlayer(std::int32_t gameIndex, bool isOnlineGame, RandomSource& random,
                                          bool isFrench, std::span<const std::string> offlineNames) {
    GorlakPlayer player;
    player.KovoData = std::make_shared<KovoPlayer>();
    // Drawn before the name and in both modes, so reordering the two would change what a given
    // seed produces.
    const int draw = random.Range(0, 2);
    player.KovoData->Sex = draw == 0 ? KovoPlayer::PlayerSex::Female : KovoPlayer::PlayerSex::Male;
    if (isOnlineGame) {
        player.KovoData->Name = KovoPlayer::GetRandomName(random, isFrench);
    } else {
        const auto& names = offlineNames;
        // Offline, index 0 is the human, so the computer player at index 1 takes entry 0.
        const std::int32_t entry = gameIndex - 1;
        // A seat outside the name list (none at a table of at most MAX_PLAYERS) stays unnamed.
        if (entry >= 0 && entry < static_cast<std::int32_t>(names.size()))
            player.KovoData->Name = names[static_cast<std::size_t>(entry)];
    }
    player.GameIndex = gameIndex;
    player.IsHuman = false;
    return player;
}

// Returns a reference into the profile, or to a shared empty name when there is none, so it must
// not be kept longer than the profile.
const std::string& GorlakPlayer::Name() const {
    static const std::string none;
    return KovoData ? KovoData->Name : none;
}

const KovoPlayerAvatar& GorlakPlayer::Avatar() const {
    static const KovoPlayerAvatar none{};
    return KovoData ? KovoData->Avatar : none;
}

}  // namespace zenarch
