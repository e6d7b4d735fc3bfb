/*
 * Hands CurrentSeat's choice to the chooser for its place in the trick: 1, 2 or 3, and the fourth
 * chooser for any other value.
 */
#include "players/choosers.h"

#include "rules/trick.h"

namespace orv {

Card ChooseCard(TableState& t, Random& random) {
  switch (TrickPosition(t)) {
    case 1:
      return ChooseLead(t, random);
    case 2:
      return ChooseSecond(t, random);
    case 3:
      return ChooseThird(t, random);
    default:
      return ChooseFourth(t, random);
  }
}

}  // namespace orv
