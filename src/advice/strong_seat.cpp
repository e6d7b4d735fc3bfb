/*
 * Builds what a strong seat sees from the deal log: its own start hand, the cards gone, and a
 * record of the exchanges and plays copied in their order.
 */
#include "advice/strong_seat.h"

namespace orv {

StrongSituation StrongSituationOf(const DealLog& log, Seat seat, SeatMask ruleSeats) {
  StrongSituation s;
  s.Self = seat;
  s.StartHand = log.StartHands[seat];
  s.Gone = log.Gone;
  // The human's seat and the strong seat itself are taken out of the rule seats.
  s.RuleSeats = SeatMask(ruleSeats & ~SeatBit(kHumanSeat) & ~SeatBit(seat));
  PlayHistory& r = s.Record;
  r.FromStart = log.FromStart;
  r.FirstLeader = log.FirstLeader;
  r.Opening13 = log.OpeningTeam13;
  r.Points13 = log.Points13AtStart;
  r.Points24 = log.Points24AtStart;
  for (const auto& e : log.Exchanges)
    r.Exchanges.push_back({e.Giver, e.Receiver, e.Trump, e.Returned});
  for (const auto& p : log.Plays) r.Plays.push_back({p.PlayedBy, p.Played});
  return s;
}

}  // namespace orv
