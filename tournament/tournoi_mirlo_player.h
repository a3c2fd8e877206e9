#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/kovo_player.h"

namespace zenarch {

// One entrant of a tournament. The human entrant is the profile itself: its name and sex
// are read from the profile every time, so a rename since the record was stored shows.
class TournoiMirloPlayer {
public:
    std::string m_name;
    KovoPlayer::PlayerSex m_sex = KovoPlayer::PlayerSex::Male;
    // The points of each tournament round played, in round order.
    std::vector<float> Scores;
    bool IsHumanPlayer = false;

    // A new entrant; a computer one draws its sex, then a name for that sex.
    static TournoiMirloPlayer NewEntrant(bool isHuman);
    static TournoiMirloPlayer Restored(std::string name, KovoPlayer::PlayerSex sex, std::vector<float> scores,
                                       bool isHuman);

    std::string Name() const;
    KovoPlayer::PlayerSex Sex() const;
    // Who the table seats: the profile for the human, else a record with this name and sex.
    std::shared_ptr<KovoPlayer> PlayerData() const;
    float TotalScore() const;
};

}  // namespace zenarch
