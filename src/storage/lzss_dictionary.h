// The encoder's match finder: a tree over the strings that start at the positions of the
// sliding window, the one the reference encoder uses. Among several equally long matches
// it picks the same one the reference does, which our files depend on to be identical.
//
// Each internal node stands for a common prefix (its `level` is the prefix's length) and
// keeps a recent position whose string has that prefix; children are found through a
// hash of (node, next byte). The leaves are the window positions themselves.
//
// Which child a lookup finds does not depend on the hash (a node has one child per byte),
// only how long the chains are; the hash spreads the nodes over many heads, and all a
// search reads about a node sits together in one small struct.
#pragma once

#include <cstdint>
#include <vector>

#include "storage/lh5_format.h"

namespace orv::lh5 {

class LzssDictionary {
 public:
  // The input buffer: the window below the current position, the current half, and the
  // look-ahead. Positions run from kDictionarySize to 2 * kDictionarySize - 1.
  static constexpr int kTextSize = 2 * kDictionarySize + kMaxMatch;

  LzssDictionary();

  std::uint8_t* Text() { return text.data(); }

  // Files the string at pos and leaves the longest earlier match in MatchLength() and
  // MatchPosition(). A MatchLength() of 4 or more on entry is taken as the match of
  // pos - 1 and used as a shortcut into the tree, as the reference does: callers that
  // cut the match length (at the end of the input) change where the next search starts.
  void Insert(int pos);
  // Removes the string that leaves the window when pos is about to be filed again.
  void Delete(int pos);

  int MatchLength() const { return matchLength; }
  void SetMatchLength(int length) { matchLength = length; }
  int MatchPosition() const { return matchPosition; }

 private:
  // Node numbers: 0 none; 1 .. kDictionarySize - 1 internal nodes; kDictionarySize + c the
  // root of the strings starting with byte c; kDictionarySize .. 2 * kDictionarySize - 1
  // the leaves (positions). Roots and leaves share numbers but not the fields they use.
  static constexpr int kNone = 0;
  static constexpr int kRootBase = kDictionarySize;
  static constexpr int kNodes = 2 * kDictionarySize;
  // Hash heads are numbered from kHeadBase on, where a chain's first node names its head.
  static constexpr int kHeadBits = 15;
  static constexpr int kHeads = 1 << kHeadBits;
  static constexpr int kHeadBase = kNodes;
  // Set in a node's position while its parent has not yet been told of that position.
  static constexpr std::uint16_t kPendingFlag = 0x8000;

  // Any two bytes under one node go to different heads: the walk only checks the parent.
  static int Hash(int node, int byte) {
    return static_cast<int>((static_cast<std::uint32_t>(node) * 0x9E3779B1u) >> (32 - kHeadBits)) ^
           byte;
  }
  int Child(int node, int byte);
  void MakeChild(int node, int byte, int child);
  void Split(int old, int pos);
  void PassPositionUp(int node, int pos);
  // The first mismatch of the strings at a and b from `from` on, or limit.
  static int MatchEnd(const std::uint8_t* a, const std::uint8_t* b, int from, int limit);
  void SetNext(int at, int value) {
    if (at >= kHeadBase) {
      heads[at - kHeadBase] = static_cast<std::uint16_t>(value);
    } else {
      nodes[at].next = static_cast<std::uint16_t>(value);
    }
  }
  int Recency(int position, int pos) const {
    return position >= pos ? position - kDictionarySize : position;
  }

  // Everything a search reads about one node, in one place. Internal nodes and leaves use
  // parent and the hash chain's neighbours (prev may name a head; next of a leaf that a
  // repeat replaced names its successor, of a free node the next free one). Internal
  // nodes and roots use children, level and position. Roots and leaves share numbers
  // but not fields.
  struct Node {
    std::uint16_t parent = kNone;
    std::uint16_t prev = 0;
    std::uint16_t next = kNone;
    std::uint16_t children = 0;
    std::uint16_t level = 0;
    std::uint16_t position = 0;
  };

  std::vector<std::uint8_t> text;
  std::vector<Node> nodes;  // by node number
  std::vector<std::uint16_t> heads;
  int freeNodes = 1;
  int matchLength = 0;
  int matchPosition = 0;
};

}  // namespace orv::lh5
