// Everything the game table shows, as plain data: the engine writes it, the table window
// only paints it. Where the table reads a value back from what it shows (the first
// leader from status panel 0, whether the human has played from a hidden hand image),
// it reads these fields.
#pragma once

#include <array>
#include <string>

#include "rules/cards.h"
#include "rules/picture_sizes.h"
#include "rules/ports.h"
#include "rules/table_state.h"

namespace orv {

// One of the human's hand pictures Image1..Image8.
struct HandImage {
  int Left = 0;  // left edge in the window; the top is always kHandTop
  bool Visible = true;
  bool Marked = false;  // drawn see-through: the card may not be played now
  Card Picture = kNoCard;
};

// One of the four score-card pictures: "CARD<Picture>" at a left edge (top kScoreTop).
struct ScoreCard {
  int Picture = 0;
  int Left = 0;
};

// A computer player's picture PlayerOne..PlayerThree: "JPG_<Player><Variant>".
struct PlayerPicture {
  int Player = 0;   // 1..25, 0 before the first picture
  int Variant = 0;  // 1..3, 0 before the first picture
};

class TableScreen {
 public:
  // Geometry of the table window (left, top, width, height in pixels).
  static constexpr int kWindowWidth = 750;
  static constexpr int kWindowHeight = 560;
  static constexpr int kHandTop = 394;
  static constexpr int kCardWidth = orv::kCardWidth;
  static constexpr int kCardHeight = orv::kCardHeight;
  static constexpr int kHandStep = 89;    // base distance between hand pictures
  static constexpr int kGroupShift = 16;  // what one step of LayOutHand moves a picture
  static constexpr int kScoreTop = 295;
  static constexpr int kScoreWidth = orv::kScoreCardWidth;
  static constexpr int kScoreHeight = orv::kScoreCardHeight;
  static constexpr int kScore13Left = 17;
  static constexpr int kScore24Left = 628;
  static constexpr int kTrickLeft[5] = {0, 243, 336, 429, 336};  // Card1..Card4
  static constexpr int kTrickTop[5] = {0, 228, 173, 228, 281};
  static constexpr int kPlayerLeft[4] = {0, 17, 272, 525};  // PlayerOne..Three
  static constexpr int kPlayerTop[4] = {0, 116, 6, 116};
  static constexpr int kPanelWidths[4] = {20, 295, 110, 300};

  // Picture numbers of the score cards.
  static constexpr int kScoreBack = 0;
  static constexpr int kScore13Lower = 61;
  static constexpr int kScore24Lower = 62;
  static constexpr int kScore13Upper = 63;
  static constexpr int kScore24Upper = 64;

  TableScreen();

  // The left edge of Image1 for a hand of m cards (1..8), L(m).
  static int HandLeft(int cards);

  // Shows picture `number` at a place: 1..8 the hand images, 61..64 the score cards
  // Score13Up, Score24Up, Score13Down, Score24Down. Other places are ignored (the
  // trick uses ShowTrickCard, the card dialog has its own pictures).
  void ShowCard(int number, int place);
  // The card at `seat`'s place in the trick area (Card1..Card4).
  void ShowTrickCard(Seat seat, Card card);
  void ClearTrickArea();

  // Image1..Image8 to their base places for eight cards.
  void ResetHandImages();
  // Base places for m cards; images m+1..8 are left as they are.
  void PlaceHandImages(int cards);
  // Groups a sorted hand of trumps, suit1, suit2, suit3 cards by suit: the images are
  // put at their base places for that many cards, then each group closes up.
  void LayOutHand(int trumps, int suit1, int suit2, int suit3);
  // The same for the human's GroupCount.
  void LayOutHand(const TableState& t);
  // After the human's card has left his hand of `cardsBefore` cards (the played slot
  // already refilled by his last card): the marks go, the last image is hidden, his
  // hand is recounted and re-sorted over one card fewer, laid out and shown.
  // CardsLeft is left as it was.
  void UpdateHumanHand(TableState& t, int cardsBefore);
  // Removes the marks of Image1..Image(n-1).
  void ClearMarks(int n);

  // The score cards for the match score.
  void ShowPenalties(int penalty13, int penalty24);

  // Draws a picture variant 1..3 of `player` for seat 1..3, never the one now shown.
  // The draw reseeds the random source first.
  void ShowPlayerPicture(Seat seat, int player, Random& random);

  std::array<HandImage, 9> Images{};  // [1..8]
  std::array<Card, 5> TrickArea{};    // [seat 1..4] Card1..Card4, kNoCard when empty
  ScoreCard Score13Up, Score13Down, Score24Up, Score24Down;
  std::string Score1 = "0";
  std::string Score2 = "0";
  std::array<std::string, 5> Labels{};        // [1..4] Label1..Label4, the seats' names
  std::array<std::string, 4> StatusPanels{};  // panels 0..3
  std::array<PlayerPicture, 4> Players{};     // [seat 1..3]

  // Around the original's screen: the match score in numbers (with the score cards),
  // the last complete trick of the deal on demand, and a passing notice for the status
  // bar (a blocked card's reason, the last trick's taker).
  int Penalty13 = 0;
  int Penalty24 = 0;
  struct TrickView {
    std::array<Card, 5> Cards{};  // [seat 1..4]
    Seat Taker = 0;               // 0: no trick taken yet this deal
  };
  TrickView LastTrick;
  bool LastTrickShown = false;  // the trick area shows LastTrick instead of TrickArea
  std::string Notice;
};

}  // namespace orv
