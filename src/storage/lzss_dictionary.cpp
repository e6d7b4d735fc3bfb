#include "storage/lzss_dictionary.h"

#include <bit>
#include <cstring>

namespace orv::lh5 {

LzssDictionary::LzssDictionary() : text(kTextSize, 0), nodes(kNodes), heads(kHeads, kNone) {
  for (int c = 0; c < 256; ++c) nodes[kRootBase + c].level = 1;
  for (int i = 1; i < kDictionarySize - 1; ++i) nodes[i].next = static_cast<std::uint16_t>(i + 1);
  nodes[kDictionarySize - 1].next = kNone;
}

int LzssDictionary::Child(int node, int byte) {
  int r = heads[Hash(node, byte)];
  while (r != kNone && nodes[r].parent != node) r = nodes[r].next;
  return r;
}

void LzssDictionary::MakeChild(int node, int byte, int child) {
  const int head = Hash(node, byte);
  const int first = heads[head];
  heads[head] = static_cast<std::uint16_t>(child);
  Node& c = nodes[child];
  c.next = static_cast<std::uint16_t>(first);
  nodes[first].prev = static_cast<std::uint16_t>(child);
  c.prev = static_cast<std::uint16_t>(kHeadBase + head);
  c.parent = static_cast<std::uint16_t>(node);
  ++nodes[node].children;
}

// Puts a new node for the first matchLength bytes above `old`, where the string at pos
// parts from it.
void LzssDictionary::Split(int old, int pos) {
  const int fresh = freeNodes;
  Node& f = nodes[fresh];
  freeNodes = f.next;
  f.children = 0;
  const int before = nodes[old].prev;
  f.prev = static_cast<std::uint16_t>(before);
  SetNext(before, fresh);
  const int after = nodes[old].next;
  f.next = static_cast<std::uint16_t>(after);
  nodes[after].prev = static_cast<std::uint16_t>(fresh);
  f.parent = nodes[old].parent;
  nodes[fresh].level = static_cast<std::uint16_t>(matchLength);
  nodes[fresh].position = static_cast<std::uint16_t>(pos);
  MakeChild(fresh, text[matchPosition + matchLength], old);
  MakeChild(fresh, text[pos + matchLength], pos);
}

// A search that entered the tree below `node` did not pass the nodes above it; they learn
// of pos one level per search instead of all at once.
void LzssDictionary::PassPositionUp(int node, int pos) {
  int t = node;
  while (nodes[t].position & kPendingFlag) {
    nodes[t].position = static_cast<std::uint16_t>(pos);
    t = nodes[t].parent;
  }
  if (t < kDictionarySize) nodes[t].position = static_cast<std::uint16_t>(pos | kPendingFlag);
}

int LzssDictionary::MatchEnd(const std::uint8_t* a, const std::uint8_t* b, int from, int limit) {
  int n = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; n + 8 <= limit; n += 8) {
      std::uint64_t x, y;
      std::memcpy(&x, a + n, 8);
      std::memcpy(&y, b + n, 8);
      if (x != y) return n + std::countr_zero(x ^ y) / 8;
    }
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

void LzssDictionary::Insert(int pos) {
  int node;
  int r;
  if (matchLength >= 4) {
    // The string at pos is the previous one without its first byte, so it shares at least
    // matchLength - 1 bytes with the string after the previous match: start from that
    // string's leaf (or the leaf that replaced it) and climb to the right depth.
    --matchLength;
    r = (matchPosition + 1) | kDictionarySize;
    while ((node = nodes[r].parent) == kNone) r = nodes[r].next;
    while (nodes[node].level >= matchLength) {
      r = node;
      node = nodes[node].parent;
    }
    PassPositionUp(node, pos);
  } else {
    node = kRootBase + text[pos];
    r = Child(node, text[pos + 1]);
    if (r == kNone) {
      MakeChild(node, text[pos + 1], pos);
      matchLength = 1;
      return;
    }
    matchLength = 2;
  }
  const std::uint8_t* here = &text[pos];
  for (;;) {
    int limit;
    if (r >= kDictionarySize) {
      limit = kMaxMatch;
      matchPosition = r;
    } else {
      limit = nodes[r].level;
      matchPosition = nodes[r].position & ~kPendingFlag;
    }
    if (matchPosition >= pos) matchPosition -= kDictionarySize;
    if (matchLength < limit) {
      matchLength = MatchEnd(here, &text[matchPosition], matchLength, limit);
      if (matchLength < limit) {
        Split(r, pos);
        return;
      }
    }
    if (matchLength >= kMaxMatch) break;
    nodes[r].position = static_cast<std::uint16_t>(pos);
    node = r;
    r = Child(node, here[matchLength]);
    if (r == kNone) {
      MakeChild(node, here[matchLength], pos);
      return;
    }
    ++matchLength;
  }
  // A full-length match: pos takes the place of leaf r, whose string it repeats.
  const int before = nodes[r].prev;
  nodes[pos].prev = static_cast<std::uint16_t>(before);
  SetNext(before, pos);
  const int after = nodes[r].next;
  nodes[pos].next = static_cast<std::uint16_t>(after);
  nodes[after].prev = static_cast<std::uint16_t>(pos);
  nodes[pos].parent = static_cast<std::uint16_t>(node);
  nodes[r].parent = kNone;
  nodes[r].next = static_cast<std::uint16_t>(pos);  // where a shortcut from r finds its successor
}

void LzssDictionary::Delete(int pos) {
  if (nodes[pos].parent == kNone) return;
  int before = nodes[pos].prev;
  int after = nodes[pos].next;
  SetNext(before, after);
  nodes[after].prev = static_cast<std::uint16_t>(before);
  const int r = nodes[pos].parent;
  nodes[pos].parent = kNone;
  if (r >= kDictionarySize || --nodes[r].children > 1) return;

  // r is left with one child: take r out, give the child to r's parent, and let the
  // ancestors keep the most recent of their own and r's positions.
  const int t = Recency(nodes[r].position & ~kPendingFlag, pos);
  int newest = t;
  int q = nodes[r].parent;
  int u;
  while ((u = nodes[q].position) & kPendingFlag) {
    u = Recency(u & ~kPendingFlag, pos);
    if (u > newest) newest = u;
    nodes[q].position = static_cast<std::uint16_t>(newest | kDictionarySize);
    q = nodes[q].parent;
  }
  if (q < kDictionarySize) {
    u = Recency(u, pos);
    if (u > newest) newest = u;
    nodes[q].position = static_cast<std::uint16_t>(newest | kDictionarySize | kPendingFlag);
  }
  const int s = Child(r, text[t + nodes[r].level]);
  before = nodes[s].prev;
  after = nodes[s].next;
  SetNext(before, after);
  nodes[after].prev = static_cast<std::uint16_t>(before);
  before = nodes[r].prev;
  SetNext(before, s);
  nodes[s].prev = static_cast<std::uint16_t>(before);
  after = nodes[r].next;
  nodes[after].prev = static_cast<std::uint16_t>(s);
  nodes[s].next = static_cast<std::uint16_t>(after);
  nodes[s].parent = nodes[r].parent;
  nodes[r].parent = kNone;
  nodes[r].next = static_cast<std::uint16_t>(freeNodes);
  freeNodes = r;
}

}  // namespace orv::lh5
