/*
 * Reads and writes deal files. Reading takes two passes. ReadDealFile first splits the text into
 * lines, parses each as a tag and groups them into one RawDeal per Game line, refusing repeated
 * tags and misnumbered tricks. Then a DealChecker per RawDeal checks the hands, replays the
 * exchanges and tricks through the play rules, and fills a DealFileEntry. The first problem stops
 * the read: its line and kind go into the caller's DealFileError, and the deals list is left
 * empty. Writing undoes the exchanges to get the dealt hands, and regroups the logged plays into
 * tricks by replaying them.
 */
#include "match/deal_file.h"

#include <charconv>
#include <map>

#include "rules/trick.h"

namespace orv {
namespace {

// The number of tricks in a deal: 32 cards over four seats gives 8. It bounds the numbers in Trick
// tag names.
constexpr int kTricks = kDeckSize / kSeats;

// CR and LF are stripped only at the end. This lets a CR LF file, split on '\n' alone, read like
// an LF one.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// The whole trimmed text must be the number; "3x" and out-of-range values fail. A leading '-' is
// accepted, so callers check ranges themselves.
bool ToInt(std::string_view text, int& value) {
  text = Trim(text);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// `[Name "value"]`, with \" and \\ inside the value.
bool ParseTagLine(std::string_view line, std::string& name, std::string& value) {
  // For example, `[Deal "3"]` gives the name "Deal" and the value "3". The name runs up to the
  // first byte that is not a letter, digit or '_'.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  line = line.substr(1, line.size() - 2);
  std::size_t i = 0;
  while (i < line.size() && IsNameChar(line[i])) ++i;
  if (i == 0) return false;
  name = std::string(line.substr(0, i));
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || line[i] != '"') return false;
  value.clear();
  for (++i; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      value += line[++i];
    } else if (line[i] == '"') {
      // Only blanks may follow the closing quote, so `[Deal "3" x]` is refused.
      return Trim(line.substr(i + 1)).empty();
    } else {
      value += line[i];
    }
  }
  return false;  // no closing quote
}

// Escapes '"' and '\' so that ParseTagLine reads the value back unchanged. CR and LF become spaces
// because the reader splits lines at '\n', and a value must stay on its tag's line.
std::string Quoted(const std::string& value) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n' || c == '\r') c = ' ';
    out += c;
  }
  return out + "\"";
}

// "1,10,13" into a set; false for a card out of range or given twice.
bool ParseCardList(std::string_view text, CardSet& cards, std::vector<Card>& order,
                   std::string& why) {
  cards = 0;
  order.clear();
  text = Trim(text);
  // An empty list is valid and gives no cards. The callers refuse it where it matters: the hand
  // count for a hand, the card count for a trick.
  if (text.empty()) return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    int number = 0;
    if (!ToInt(item, number) || number < 1 || number > kDeckSize) {
      why = "\"" + std::string(Trim(item)) + "\" is not a card 1..32";
      return false;
    }
    if (cards & CardBit(Card(number))) {
      why = "card " + std::to_string(number) + " is given twice";
      return false;
    }
    cards |= CardBit(Card(number));
    order.push_back(Card(number));
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

// "53:67" into its two numbers, each 0..120, together 120.
bool ParseSplit(std::string_view text, int& points13, int& points24) {
  // Only the sum's upper bound is checked here, so "53:60" passes. BestPlay then requires the two
  // to make exactly kDeckPoints. Result must equal the replayed points, which for a partial deal
  // can total less.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  return ToInt(text.substr(0, colon), points13) && ToInt(text.substr(colon + 1), points24) &&
         points13 >= 0 && points24 >= 0 && points13 + points24 <= kDeckPoints;
}

// A tag's value with the line it came from, so that checks made after the whole file is read can
// still point at a line.
struct TagAt {
  int Line = 0;
  std::string Value;
};

// One deal's lines as read, before they are checked against each other.
struct RawDeal {
  int Line = 0;  // its Game line
  // Tags that may appear only once in a deal, unknown names included. Exchanges and Tricks keep
  // file order.
  std::map<std::string, TagAt> Tags;
  std::vector<TagAt> Exchanges;
  std::vector<TagAt> Tricks;
};

// Checks one RawDeal and fills a DealFileEntry. `hands` starts empty. ReadHands fills it,
// ReadExchanges changes it, and ReadTricks starts from the result, so these run in the order Build
// calls them.
class DealChecker {
 public:
  DealChecker(const RawDeal& raw, DealFileError& error) : raw(raw), error(error) {}

  bool Build(DealFileEntry& entry) {
    // Date, seat names and Deal are optional. Without them the entry keeps its defaults: empty
    // texts and number 1.
    if (const TagAt* date = Find("Date")) entry.Date = date->Value;
    for (Seat seat = 1; seat <= kSeats; ++seat)
      if (const TagAt* name = Find("Seat" + std::to_string(seat))) entry.Names[seat] = name->Value;
    if (const TagAt* number = Find("Deal"))
      if (!ToInt(number->Value, entry.Number) || entry.Number < 1)
        return Fail(number->Line, DealFileProblem::BadValue, "the deal's number is not 1 or more");
    const TagAt* leader = Need("FirstLeader");
    if (!leader) return false;
    int first = 0;
    if (!ToInt(leader->Value, first) || first < 1 || first > kSeats)
      return Fail(leader->Line, DealFileProblem::BadValue, "the first leader is not a seat 1..4");
    DealLog& log = entry.Log;
    // The log is rebuilt from nothing and marked FromStart, since a file gives the deal from its
    // first lead.
    log = DealLog();
    log.FromStart = true;
    log.FirstLeader = Seat(first);
    log.OpeningTeam13 = IsTeam13(log.FirstLeader) ? 1 : 0;
    // The order matters: exchanges change the hands ReadHands read, and tricks are played from the
    // hands after the exchanges.
    if (!ReadHands(log) || !ReadExchanges(log) || !ReadTricks(log)) return false;
    if (const TagAt* best = Find("BestPlay")) {
      int best13 = 0, best24 = 0;
      // Only seats 2 and 4's share is stored; WriteDealFile derives the other as kDeckPoints minus
      // it.
      if (!ParseSplit(best->Value, best13, best24) || best13 + best24 != kDeckPoints)
        return Fail(best->Line, DealFileProblem::BadValue,
                    "BestPlay is not two numbers that make 120, as \"56:64\"");
      entry.BestPlay24 = best24;
    }
    return true;
  }

 private:
  // Every caller returns at once after Fail, so `error` holds the problem that stopped the check.
  bool Fail(int line, DealFileProblem problem, std::string detail) {
    error = {line, problem, std::move(detail)};
    return false;
  }
  const TagAt* Find(const std::string& name) const {
    const auto found = raw.Tags.find(name);
    return found == raw.Tags.end() ? nullptr : &found->second;
  }
  // A missing tag has no line of its own, so it is reported at the deal's Game line.
  const TagAt* Need(const std::string& name) {
    const TagAt* tag = Find(name);
    if (!tag)
      Fail(raw.Line, DealFileProblem::Missing,
           "the deal that begins here has no [" + name + " \"...\"] line");
    return tag;
  }

  bool ReadHands(DealLog& log) {
    CardSet all = 0;
    std::vector<Card> order;
    for (Seat seat = 1; seat <= kSeats; ++seat) {
      const TagAt* hand = Need("Hand" + std::to_string(seat));
      if (!hand) return false;
      std::string why;
      if (!ParseCardList(hand->Value, hands[seat], order, why))
        return Fail(hand->Line, DealFileProblem::BadHands, why);
      if (CountCards(hands[seat]) != kHandSize)
        return Fail(hand->Line, DealFileProblem::BadHands,
                    "seat " + std::to_string(seat) + " holds " +
                        std::to_string(CountCards(hands[seat])) + " cards, not 8");
      // Eight distinct cards a seat and no card shared between seats means 4 x 8 = 32 different
      // cards in 1..32, so each card is dealt exactly once.
      if (all & hands[seat])
        return Fail(hand->Line, DealFileProblem::BadHands,
                    "seat " + std::to_string(seat) + " holds a card another seat holds");
      all |= hands[seat];
    }
    log.StartHands = hands;
    return true;
  }

  bool ReadExchanges(DealLog& log) {
    for (const TagAt& tag : raw.Exchanges) {
      int giver = 0, receiver = 0, trump = 0, returned = 0;
      const std::string_view v = Trim(tag.Value);
      std::vector<int> numbers;
      std::size_t start = 0;
      // Numbers are separated by single spaces. Repeated spaces give empty items, which are
      // skipped (space == start), so "2  4 9 21" still reads as four numbers.
      while (start < v.size()) {
        std::size_t space = v.find(' ', start);
        if (space == std::string_view::npos) space = v.size();
        int n = 0;
        if (space > start && !ToInt(v.substr(start, space - start), n))
          return Fail(tag.Line, DealFileProblem::BadValue,
                      "an exchange is four numbers: giver, receiver, trump, card given back");
        if (space > start) numbers.push_back(n);
        start = space + 1;
      }
      if (numbers.size() != 4)
        return Fail(tag.Line, DealFileProblem::BadValue,
                    "an exchange is four numbers: giver, receiver, trump, card given back");
      giver = numbers[0], receiver = numbers[1], trump = numbers[2], returned = numbers[3];
      if (giver < 1 || giver > kSeats || receiver != PartnerOf(Seat(giver)) || trump < 1 ||
          trump > kDeckSize || returned < 1 || returned > kDeckSize)
        return Fail(tag.Line, DealFileProblem::BadExchange,
                    "the giver and receiver must be partners, the cards 1..32");
      const CardSet g = hands[giver], r = hands[receiver];
      // The giver must hold the trump, and it must be its only card of the trump group.
      if (!IsTrump(Card(trump)) || !(g & CardBit(Card(trump))) ||
          CountCards(g & GroupSet(kTrumpGroup)) != 1)
        return Fail(tag.Line, DealFileProblem::BadExchange,
                    "seat " + std::to_string(giver) + " does not hold card " +
                        std::to_string(trump) + " as its single trump");
      if (IsTrump(Card(returned)) || !(r & CardBit(Card(returned))))
        return Fail(tag.Line, DealFileProblem::BadExchange,
                    "seat " + std::to_string(receiver) + " does not hold card " +
                        std::to_string(returned) + " as a plain card");
      // The two cards change hands. For "2 4 9 21", seat 2 gives card 9 and gets 21, and seat 4
      // the reverse. Each exchange sees the hands the previous one left.
      hands[giver] = (g & ~CardBit(Card(trump))) | CardBit(Card(returned));
      hands[receiver] = (r & ~CardBit(Card(returned))) | CardBit(Card(trump));
      log.AddExchange(Seat(giver), Seat(receiver), Card(trump), Card(returned));
    }
    // StartHands become the hands after all exchanges, as DealLog keeps them; DealtHands undoes
    // this when writing.
    log.StartHands = hands;
    return true;
  }

  bool ReadTricks(DealLog& log) {
    SolverPosition p;
    p.hands = log.StartHands;
    p.leader = log.FirstLeader;
    p.opening13 = log.OpeningTeam13;
    int number = 0;
    for (const TagAt& tag : raw.Tricks) {
      ++number;
      // A trick left unfinished means the previous trick line had fewer than 4 cards. Only the
      // last trick line may be partial.
      if (p.trickCount != 0)
        return Fail(tag.Line, DealFileProblem::BadTrick,
                    "trick " + std::to_string(number) + " follows a trick of fewer than 4 cards");
      const std::size_t colon = tag.Value.find(':');
      int leader = 0;
      if (colon == std::string::npos ||
          !ToInt(std::string_view(tag.Value).substr(0, colon), leader) || leader < 1 ||
          leader > kSeats)
        return Fail(tag.Line, DealFileProblem::BadValue,
                    "a trick is its leading seat, a colon and its cards, as \"2: 21,22,5,23\"");
      // The written leader must be the seat the replay has reached after the previous trick.
      if (leader != p.leader)
        return Fail(tag.Line, DealFileProblem::BadTrick,
                    "trick " + std::to_string(number) + " is led by seat " +
                        std::to_string(p.leader) + ", not " + std::to_string(leader));
      CardSet cards = 0;
      std::vector<Card> order;
      std::string why;
      if (!ParseCardList(std::string_view(tag.Value).substr(colon + 1), cards, order, why))
        return Fail(tag.Line, DealFileProblem::BadValue, why);
      if (order.empty() || order.size() > std::size_t(kSeats))
        return Fail(tag.Line, DealFileProblem::BadValue, "a trick holds 1 to 4 cards");
      for (const Card card : order) {
        // Each card goes to the seat whose turn it is, so a trick line lists cards only. For "2:
        // 21,22,5,23", seat 2 plays 21 and each next seat in turn order plays the next card.
        const Seat seat = SeatToPlay(p);
        if (!IsLegalPlay(p, card))
          return Fail(tag.Line, DealFileProblem::IllegalCard,
                      "seat " + std::to_string(seat) + " cannot play card " + std::to_string(card) +
                          " here");
        log.AddPlay(seat, card);
        PlayCard(p, card);
      }
    }
    // Result is optional. When it is given, it must equal the points the replay gives, which for
    // tricks that stop early are the points so far.
    if (const TagAt* result = Find("Result")) {
      int points13 = 0, points24 = 0;
      if (!ParseSplit(result->Value, points13, points24))
        return Fail(result->Line, DealFileProblem::BadValue,
                    "Result is two numbers of card points, as \"53:67\"");
      if (points13 != p.points13 || points24 != p.points24)
        return Fail(
            result->Line, DealFileProblem::WrongResult,
            "the tricks give " + std::to_string(p.points13) + ":" + std::to_string(p.points24));
    }
    return true;
  }

  const RawDeal& raw;
  DealFileError& error;
  // Indexed by seat 1..4; index 0 is unused.
  std::array<CardSet, 5> hands{};
};

bool IsRepeatable(const std::string& name) {
  // rfind at position 0 tests for the prefix "Trick". A bare "Trick", with nothing after it, is
  // not treated as a trick by ReadDealFile and is kept as an ordinary tag.
  return name == "Exchange" || name.rfind("Trick", 0) == 0;
}

}  // namespace

std::string DealFileErrorText(const DealFileError& error) {
  if (error.Line == 0) return error.Detail;
  return "line " + std::to_string(error.Line) + ": " + error.Detail;
}

std::string CardListText(CardSet cards) {
  std::string text;
  // Cards are walked from 1 to kDeckSize, so {13,1,10} gives "1,10,13".
  for (Card card = 1; card <= kDeckSize; ++card)
    if (cards & CardBit(card)) text += (text.empty() ? "" : ",") + std::to_string(card);
  return text;
}

std::array<CardSet, 5> DealtHands(const DealLog& log) {
  std::array<CardSet, 5> hands = log.StartHands;
  // The exchanges are undone in reverse order, each one the inverse of ReadExchanges' swap, so a
  // card moved by two exchanges goes back to where it was dealt.
  for (auto e = log.Exchanges.rbegin(); e != log.Exchanges.rend(); ++e) {
    hands[e->Giver] = (hands[e->Giver] & ~CardBit(e->Returned)) | CardBit(e->Trump);
    hands[e->Receiver] = (hands[e->Receiver] & ~CardBit(e->Trump)) | CardBit(e->Returned);
  }
  return hands;
}

SolverPosition PositionAfter(const DealLog& log, std::size_t plays) {
  SolverPosition p;
  p.hands = log.StartHands;
  p.leader = log.FirstLeader;
  p.opening13 = log.OpeningTeam13;
  // The starting points are nonzero only for a log begun mid-deal. A `plays` value beyond the log
  // plays the whole log.
  p.points13 = log.Points13AtStart;
  p.points24 = log.Points24AtStart;
  for (std::size_t i = 0; i < plays && i < log.Plays.size(); ++i) PlayCard(p, log.Plays[i].Played);
  return p;
}

bool IsLegalPlay(const SolverPosition& p, Card card) {
  if (card < 1 || card > kDeckSize) return false;
  const Seat seat = SeatToPlay(p);
  const CardSet hand = p.hands[seat];
  if (!(hand & CardBit(card))) return false;
  // On a lead, a trump is refused when OnOpeningSide holds for the seat and its hand still has a
  // card outside the trump group.
  if (p.trickCount == 0)
    return !IsTrump(card) || !OnOpeningSide(seat, p.opening13) ||
           (hand & ~GroupSet(kTrumpGroup)) == 0;
  const int led = CardGroup(p.trick[1]);
  // On a follow, the card must be in the group of the trick's first card, unless the hand has none
  // of that group left.
  return CardGroup(card) == led || (hand & GroupSet(led)) == 0;
}

std::string WriteDealFile(const std::vector<DealFileEntry>& deals) {
  std::string out;
  auto tag = [&out](const std::string& name, const std::string& value) {
    out += "[" + name + " " + Quoted(value) + "]\n";
  };
  for (const DealFileEntry& deal : deals) {
    // A blank line separates deals, which the reader passes over.
    if (!out.empty()) out += "\n";
    tag("Game", std::string(kDealFileGame));
    if (!deal.Date.empty()) tag("Date", deal.Date);
    tag("Deal", std::to_string(deal.Number));
    for (Seat seat = 1; seat <= kSeats; ++seat)
      tag("Seat" + std::to_string(seat), deal.Names[seat]);
    const DealLog& log = deal.Log;
    tag("FirstLeader", std::to_string(log.FirstLeader));
    // Hands are written as dealt, before the exchanges. Reading them and replaying the Exchange
    // lines gives back StartHands.
    const auto dealt = DealtHands(log);
    for (Seat seat = 1; seat <= kSeats; ++seat)
      tag("Hand" + std::to_string(seat), CardListText(dealt[seat]));
    for (const auto& e : log.Exchanges)
      tag("Exchange", std::to_string(e.Giver) + " " + std::to_string(e.Receiver) + " " +
                          std::to_string(e.Trump) + " " + std::to_string(e.Returned));
    // Trick boundaries and leaders are not stored in the log; replaying the plays from the start
    // recovers them.
    SolverPosition p = PositionAfter(log, 0);
    std::string trick;
    int number = 0;
    for (const auto& play : log.Plays) {
      if (p.trickCount == 0) trick = std::to_string(p.leader) + ": ";
      trick += (p.trickCount == 0 ? "" : ",") + std::to_string(play.Played);
      // This is decided before PlayCard: after the fourth card the count starts again from 0,
      // which is also what ReadTricks checks at each new trick line.
      const bool complete = p.trickCount == kSeats - 1;
      PlayCard(p, play.Played);
      if (complete) tag("Trick" + std::to_string(++number), trick);
    }
    // A last partial trick is written too, so a position to study can be written and read back.
    if (p.trickCount != 0) tag("Trick" + std::to_string(++number), trick);
    // Result is always written. For a partial deal it holds the points so far, which ReadTricks
    // checks again on reading.
    tag("Result", std::to_string(p.points13) + ":" + std::to_string(p.points24));
    if (deal.BestPlay24)
      tag("BestPlay",
          std::to_string(kDeckPoints - *deal.BestPlay24) + ":" + std::to_string(*deal.BestPlay24));
  }
  return out;
}

bool ReadDealFile(std::string_view text, std::vector<DealFileEntry>& deals, DealFileError& error) {
  deals.clear();
  std::vector<RawDeal> raws;
  int lineNumber = 0;
  std::size_t start = 0;
  // A byte-order mark some editors write is passed over.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
  while (start < text.size()) {
    // Lines split on '\n' only, and Trim removes a trailing CR. lineNumber counts blank and
    // comment lines too, so reported lines match the file.
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    // Blank lines and lines starting with '%' or ';' are passed over.
    if (line.empty() || line.front() == '%' || line.front() == ';') continue;
    std::string name, value;
    if (!ParseTagLine(line, name, value)) {
      error = {lineNumber, DealFileProblem::NotATag, "not a [Tag \"value\"] line"};
      return false;
    }
    if (name == "Game") {
      if (value != kDealFileGame) {
        error = {lineNumber, DealFileProblem::NoDeal,
                 "the game is \"" + value + "\", not \"" + std::string(kDealFileGame) + "\""};
        return false;
      }
      // A Game line opens a new deal; it is not stored among the deal's tags.
      raws.push_back(RawDeal{lineNumber, {}, {}, {}});
      continue;
    }
    if (raws.empty()) {
      error = {lineNumber, DealFileProblem::NoDeal,
               "a deal begins with [Game \"" + std::string(kDealFileGame) + "\"]"};
      return false;
    }
    RawDeal& raw = raws.back();
    if (name == "Exchange") {
      if (raw.Exchanges.size() == 4) {
        error = {lineNumber, DealFileProblem::BadExchange, "a deal has at most 4 exchanges"};
        return false;
      }
      raw.Exchanges.push_back({lineNumber, value});
    } else if (IsRepeatable(name) && name.size() > 5) {
      int number = 0;
      if (!ToInt(std::string_view(name).substr(5), number) || number < 1 || number > kTricks) {
        error = {lineNumber, DealFileProblem::BadTrick, "tricks are numbered 1..8"};
        return false;
      }
      if (number != int(raw.Tricks.size()) + 1) {
        error = {lineNumber, DealFileProblem::BadTrick,
                 "trick " + std::to_string(number) + " comes where trick " +
                     std::to_string(raw.Tricks.size() + 1) + " should"};
        return false;
      }
      raw.Tricks.push_back({lineNumber, value});
    } else if (!raw.Tags.emplace(name, TagAt{lineNumber, value}).second) {
      error = {lineNumber, DealFileProblem::Repeated, "[" + name + "] is given twice in this deal"};
      return false;
    }
  }
  if (raws.empty()) {
    error = {0, DealFileProblem::NoDeal,
             "no deal: the file has no [Game \"" + std::string(kDealFileGame) + "\"] line"};
    return false;
  }
  // The rule checks run only after the whole file parses, so a malformed line anywhere is reported
  // before a rule problem in an earlier deal.
  for (const RawDeal& raw : raws) {
    DealFileEntry entry;
    if (!DealChecker(raw, error).Build(entry)) {
      // No partial result: the caller gets no deals when any deal fails.
      deals.clear();
      return false;
    }
    deals.push_back(std::move(entry));
  }
  return true;
}

}  // namespace orv
