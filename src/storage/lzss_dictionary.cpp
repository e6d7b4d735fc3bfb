#include "storage/lzss_dictionary.h"

namespace orv::lh5 {

LzssDictionary::LzssDictionary()
    : text(kTextSize, 0),
      level(kDictionarySize + 256, 0),
      position(kDictionarySize + 256, 0),
      childCount(kDictionarySize + 256, 0),
      parent(2 * kDictionarySize, kNone),
      prev(2 * kDictionarySize, 0),
      next(kHashEnd, kNone) {
  for (int c = 0; c < 256; ++c) level[kRootBase + c] = 1;
  for (int i = 1; i < kDictionarySize - 1; ++i) next[i] = static_cast<std::uint16_t>(i + 1);
  next[kDictionarySize - 1] = kNone;
}

int LzssDictionary::Child(int node, int byte) {
  int r = next[Hash(node, byte)];
  parent[kNone] = static_cast<std::uint16_t>(node);  // stops the walk at the chain's end
  while (parent[r] != node) r = next[r];
  return r;
}

void LzssDictionary::MakeChild(int node, int byte, int child) {
  const int head = Hash(node, byte);
  const int first = next[head];
  next[head] = static_cast<std::uint16_t>(child);
  next[child] = static_cast<std::uint16_t>(first);
  prev[first] = static_cast<std::uint16_t>(child);
  prev[child] = static_cast<std::uint16_t>(head);
  parent[child] = static_cast<std::uint16_t>(node);
  ++childCount[node];
}

// Puts a new node for the first matchLength bytes above `old`, where the string at pos
// parts from it.
void LzssDictionary::Split(int old, int pos) {
  const int fresh = freeNodes;
  freeNodes = next[fresh];
  childCount[fresh] = 0;
  const int before = prev[old];
  prev[fresh] = static_cast<std::uint16_t>(before);
  next[before] = static_cast<std::uint16_t>(fresh);
  const int after = next[old];
  next[fresh] = static_cast<std::uint16_t>(after);
  prev[after] = static_cast<std::uint16_t>(fresh);
  parent[fresh] = parent[old];
  level[fresh] = static_cast<std::uint16_t>(matchLength);
  position[fresh] = static_cast<std::uint16_t>(pos);
  MakeChild(fresh, text[matchPosition + matchLength], old);
  MakeChild(fresh, text[pos + matchLength], pos);
}

// A search that entered the tree below `node` did not pass the nodes above it; they learn
// of pos one level per search instead of all at once.
void LzssDictionary::PassPositionUp(int node, int pos) {
  int t = node;
  while (position[t] & kPendingFlag) {
    position[t] = static_cast<std::uint16_t>(pos);
    t = parent[t];
  }
  if (t < kDictionarySize) position[t] = static_cast<std::uint16_t>(pos | kPendingFlag);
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
    while ((node = parent[r]) == kNone) r = next[r];
    while (level[node] >= matchLength) {
      r = node;
      node = parent[node];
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
  for (;;) {
    int limit;
    if (r >= kDictionarySize) {
      limit = kMaxMatch;
      matchPosition = r;
    } else {
      limit = level[r];
      matchPosition = position[r] & ~kPendingFlag;
    }
    if (matchPosition >= pos) matchPosition -= kDictionarySize;
    const std::uint8_t* a = &text[pos + matchLength];
    const std::uint8_t* b = &text[matchPosition + matchLength];
    for (; matchLength < limit; ++matchLength, ++a, ++b) {
      if (*a != *b) {
        Split(r, pos);
        return;
      }
    }
    if (matchLength >= kMaxMatch) break;
    position[r] = static_cast<std::uint16_t>(pos);
    node = r;
    r = Child(node, *a);
    if (r == kNone) {
      MakeChild(node, *a, pos);
      return;
    }
    ++matchLength;
  }
  // A full-length match: pos takes the place of leaf r, whose string it repeats.
  const int before = prev[r];
  prev[pos] = static_cast<std::uint16_t>(before);
  next[before] = static_cast<std::uint16_t>(pos);
  const int after = next[r];
  next[pos] = static_cast<std::uint16_t>(after);
  prev[after] = static_cast<std::uint16_t>(pos);
  parent[pos] = static_cast<std::uint16_t>(node);
  parent[r] = kNone;
  next[r] = static_cast<std::uint16_t>(pos);  // where a shortcut from r finds its successor
}

void LzssDictionary::Delete(int pos) {
  if (parent[pos] == kNone) return;
  int before = prev[pos];
  int after = next[pos];
  next[before] = static_cast<std::uint16_t>(after);
  prev[after] = static_cast<std::uint16_t>(before);
  const int r = parent[pos];
  parent[pos] = kNone;
  if (r >= kDictionarySize || --childCount[r] > 1) return;

  // r is left with one child: take r out, give the child to r's parent, and let the
  // ancestors keep the most recent of their own and r's positions.
  const int t = Recency(position[r] & ~kPendingFlag, pos);
  int newest = t;
  int q = parent[r];
  int u;
  while ((u = position[q]) & kPendingFlag) {
    u = Recency(u & ~kPendingFlag, pos);
    if (u > newest) newest = u;
    position[q] = static_cast<std::uint16_t>(newest | kDictionarySize);
    q = parent[q];
  }
  if (q < kDictionarySize) {
    u = Recency(u, pos);
    if (u > newest) newest = u;
    position[q] = static_cast<std::uint16_t>(newest | kDictionarySize | kPendingFlag);
  }
  const int s = Child(r, text[t + level[r]]);
  before = prev[s];
  after = next[s];
  next[before] = static_cast<std::uint16_t>(after);
  prev[after] = static_cast<std::uint16_t>(before);
  before = prev[r];
  next[before] = static_cast<std::uint16_t>(s);
  prev[s] = static_cast<std::uint16_t>(before);
  after = next[r];
  prev[after] = static_cast<std::uint16_t>(s);
  next[s] = static_cast<std::uint16_t>(after);
  parent[s] = parent[r];
  parent[r] = kNone;
  next[r] = static_cast<std::uint16_t>(freeNodes);
  freeNodes = r;
}

}  // namespace orv::lh5
