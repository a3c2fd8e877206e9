#pragma once

#include "core/fast_round.h"
#include "platform/random_source.h"

namespace zenarch {

// The standard computer player's procedure on the compact round: the same branches and the
// same random draws, in the same order, as the seat's GetCardsToPlay at the table, so a
// playout of standard seats is the game they would play (the agreement tests hold it to
// that). The move is the current seat's; a pass when the procedure gives nothing.
FastMove ChooseStandardMove(const FastRound& round, RandomSource& random);

}  // namespace zenarch
