#pragma once

#include <cstdint>
#include <vector>

#include "core/card_list.h"

namespace zenarch {

// A snapshot of the trick in play, with which an online peer that fell behind is brought
// back in step: the cards on the trick, every hand in game index order, the played pile,
// the seat to play, the seats that passed, the card order and the finishing places.
struct PliData {
    CardList PliCards;
    std::vector<CardList> PlayersHand;
    CardList PlayedCards;
    std::int32_t TargetGameIndex = -1;
    std::vector<std::int32_t> PassedPlayers;
    bool IsRevolution = false;
    std::vector<std::int32_t> Ranks;
};

}  // namespace zenarch
