// The encoder's match finder: a tree over the strings that start at the positions of the
// sliding window, the one the reference encoder uses. Among several equally long matches
// it picks the same one the reference does, which our files depend on to be identical.
//
// Each internal node stands for a common prefix (its `level` is the prefix's length) and
// keeps a recent position whose string has that prefix; children are found through a
// hash of (node, next byte). The leaves are the window positions themselves.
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
  static constexpr int kHashBase = 2 * kDictionarySize;
  static constexpr int kHashEnd = 3 * kDictionarySize + (kDictionarySize / 512 + 1) * 255 + 1;
  // Set in a node's position while its parent has not yet been told of that position.
  static constexpr std::uint16_t kPendingFlag = 0x8000;

  static int Hash(int node, int byte) { return node + (byte << (kDictionaryBits - 9)) + kHashBase; }
  int Child(int node, int byte);
  void MakeChild(int node, int byte, int child);
  void Split(int old, int pos);
  void PassPositionUp(int node, int pos);
  int Recency(int position, int pos) const {
    return position >= pos ? position - kDictionarySize : position;
  }

  std::vector<std::uint8_t> text;
  std::vector<std::uint16_t> level, position, childCount;  // internal nodes and roots
  std::vector<std::uint16_t> parent, prev;                 // internal nodes and leaves
  std::vector<std::uint16_t> next;  // hash chains (and, for a replaced leaf, its successor)
  int freeNodes = 1;
  int matchLength = 0;
  int matchPosition = 0;
};

}  // namespace orv::lh5
