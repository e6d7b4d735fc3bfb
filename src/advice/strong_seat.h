// What the table tells a strong seat when it is to play: the deal's record as that seat
// saw it. The record holds every card, but the strong player reads of the other pair's
// exchanges only that they took place, and of the hands only the seat's own.
#pragma once

#include "match/deal_log.h"
#include "strong/strong_player.h"

namespace orv {

// `ruleSeats`: the seats playing by the rule lists (bit s for seat s); the human's seat
// is never counted among them.
StrongSituation StrongSituationOf(const DealLog& log, Seat seat, SeatMask ruleSeats);

}  // namespace orv
