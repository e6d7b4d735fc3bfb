/*
 * Builds length-limited Huffman codes from symbol frequencies, and the tables that decode them.
 * MakeTree puts the used symbols in a min-heap and repeatedly merges the two lightest entries into
 * a new node. It records the order in which symbols leave the heap, counts leaf depths with
 * anything deeper than 16 pinned at 16, and repairs those counts with LimitLengths. It then gives
 * the longest lengths to the symbols that left first, and CanonicalCodes numbers them.
 * DecodingTable::Build checks the lengths with IsCompleteCode, derives the same canonical values
 * and spreads each code over a primary table, with second-level tables for longer codes.
 */
#include "storage/huffman.h"

#include <array>

#include "storage/lh5_format.h"
#include "storage/storage_errors.h"

namespace orv::lh5 {

namespace {

// The reference encoder's heap: places 1..size hold symbols (below n) and tree nodes
// (n and up), smallest weight at place 1.
struct WeightHeap {
  // Place 0 is unused, so the children of place i are 2i and 2i + 1.
  std::vector<int> items;
  int size = 0;
  // Refers to MakeTree's weight vector, which also holds merged nodes' weights at indices n and
  // up.
  const std::vector<std::uint32_t>& weight;

  void SiftDown(int i) {
    const int moving = items[i];
    while (2 * i <= size) {
      int j = 2 * i;
      // On equal weights the left child is chosen, and below an equal weight stops the sift, so
      // ties keep their places; this decides which of equal symbols gets the longer code.
      if (j < size && weight[items[j]] > weight[items[j + 1]]) ++j;
      if (weight[moving] <= weight[items[j]]) break;
      items[i] = items[j];
      i = j;
    }
    items[i] = moving;
  }
};

using LengthCounts = std::array<int, kMaxCodeLength + 1>;

// Number of symbols at each depth below root; everything deeper than 16 counts as 16.
LengthCounts CountDepths(int root, int n, const std::vector<int>& left,
                         const std::vector<int>& right) {
  LengthCounts counts{};
  struct Visit {
    int node, depth;
  };
  std::vector<Visit> stack{{root, 0}};
  while (!stack.empty()) {
    const Visit v = stack.back();
    stack.pop_back();
    if (v.node < n) {
      ++counts[v.depth < kMaxCodeLength ? v.depth : kMaxCodeLength];
    } else {
      stack.push_back({right[v.node], v.depth + 1});
      stack.push_back({left[v.node], v.depth + 1});
    }
  }
  return counts;
}

// Brings the counts back to a complete code after depths were cut at 16: each step takes
// one code off length 16 and splits the longest shorter code into two one bit longer.
void LimitLengths(LengthCounts& counts) {
  // Pinning deeper leaves at 16 can only raise the sum above 2^16. Each step lowers it by exactly
  // one, because dropping a 16-bit code removes 1 and splitting a code into two one bit longer
  // keeps the sum. Example: two leaves at depth 17 counted as 16 give 2^16 + 1, which takes one
  // step.
  std::uint32_t kraft = 0;
  for (int len = kMaxCodeLength; len > 0; --len) {
    kraft += static_cast<std::uint32_t>(counts[len]) << (kMaxCodeLength - len);
  }
  for (; kraft != (1u << kMaxCodeLength); --kraft) {
    --counts[kMaxCodeLength];
    for (int len = kMaxCodeLength - 1; len > 0; --len) {
      if (counts[len] != 0) {
        --counts[len];
        counts[len + 1] += 2;
        break;
      }
    }
  }
}

}  // namespace

HuffmanCode MakeTree(std::span<const std::uint32_t> freq) {
  const int n = static_cast<int>(freq.size());
  HuffmanCode code;
  code.Lengths.assign(n, 0);
  code.Codes.assign(n, 0);

  std::vector<std::uint32_t> weight(freq.begin(), freq.end());
  weight.resize(2 * n);
  WeightHeap heap{std::vector<int>(n + 1, 0), 0, weight};
  for (int i = 0; i < n; ++i) {
    if (freq[i] != 0) heap.items[++heap.size] = i;
  }
  // With no nonzero frequency, items[1] is still 0, so symbol 0 is sent.
  if (heap.size < 2) {
    code.Single = true;
    code.SingleSymbol = heap.items[1];
    return code;
  }
  for (int i = heap.size / 2; i >= 1; --i) heap.SiftDown(i);

  // Symbols in the order they leave the heap: the first ones get the longest codes.
  std::vector<int> order;
  order.reserve(n);
  std::vector<int> left(2 * n), right(2 * n);
  int node = n;
  do {
    const int first = heap.items[1];
    if (first < n) order.push_back(first);
    // The last item moves to the top so that the first is popped.
    heap.items[1] = heap.items[heap.size--];
    heap.SiftDown(1);
    const int second = heap.items[1];
    if (second < n) order.push_back(second);
    weight[node] = weight[first] + weight[second];
    left[node] = first;
    right[node] = second;
    // The merged node takes the second item's place at the top, which serves as both a pop and a
    // push.
    heap.items[1] = node;
    heap.SiftDown(1);
    ++node;
  } while (heap.size > 1);
  const int root = node - 1;

  LengthCounts counts = CountDepths(root, n, left, right);
  LimitLengths(counts);
  auto next = order.begin();
  // order holds exactly as many symbols as the counts total, so each used symbol gets one length.
  for (int len = kMaxCodeLength; len > 0; --len) {
    for (int k = 0; k < counts[len]; ++k) code.Lengths[*next++] = static_cast<std::uint8_t>(len);
  }
  code.Codes = CanonicalCodes(code.Lengths);
  return code;
}

std::vector<std::uint16_t> CanonicalCodes(std::span<const std::uint8_t> lengths) {
  std::array<std::uint32_t, kMaxCodeLength + 2> start{};
  std::array<std::uint32_t, kMaxCodeLength + 1> counts{};
  for (auto len : lengths) ++counts[len];
  for (int len = 1; len <= kMaxCodeLength; ++len) {
    // Each length's first code follows the last code of the next shorter length, shifted one bit.
    // Lengths {1,2,2} give starts 0 and 2, so the codes are 0, 10 and 11.
    start[len + 1] = (start[len] + counts[len]) << 1;
  }
  std::vector<std::uint16_t> codes(lengths.size(), 0);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (lengths[i] != 0) codes[i] = static_cast<std::uint16_t>(start[lengths[i]]++);
  }
  return codes;
}

bool IsCompleteCode(std::span<const std::uint8_t> lengths) {
  std::uint32_t kraft = 0;
  for (auto len : lengths) {
    if (len > kMaxCodeLength) return false;
    if (len != 0) kraft += 1u << (kMaxCodeLength - len);
  }
  return kraft == (1u << kMaxCodeLength);
}

void DecodingTable::Build(std::span<const std::uint8_t> lengths) {
  if (!IsCompleteCode(lengths)) throw ECorruptFile(kCompressedCorruptMessage);
  single = -1;
  const std::vector<std::uint16_t> codes = CanonicalCodes(lengths);
  const int subBits = kMaxCodeLength - primaryBits;
  primary.assign(std::size_t{1} << primaryBits, 0);
  secondary.clear();
  for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
    const int len = lengths[symbol];
    if (len == 0) continue;
    const std::uint32_t entry = (static_cast<std::uint32_t>(len) << 16) | symbol;
    const std::uint32_t code = codes[symbol];
    if (len <= primaryBits) {
      // A code no longer than primaryBits fills every slot that shares its prefix: with 8 primary
      // bits, the length 3 code 101 fills slots 160 to 191.
      const std::uint32_t first = code << (primaryBits - len);
      for (std::uint32_t k = 0; k < (1u << (primaryBits - len)); ++k) primary[first + k] = entry;
      continue;
    }
    // Longer codes share one sub-table per value of their top primaryBits bits. The entry stores
    // the full length, so Decode skips all of the code's bits.
    std::uint32_t& slot = primary[code >> (len - primaryBits)];
    if ((slot & kSubtableFlag) == 0) {
      slot = kSubtableFlag | static_cast<std::uint32_t>(secondary.size());
      secondary.resize(secondary.size() + (std::size_t{1} << subBits), 0);
    }
    const std::uint32_t base = slot & 0xFFFFu;
    // The code's remaining bits, padded on the right to 16 - primaryBits bits, index into the
    // sub-table.
    const std::uint32_t first = (code & ((1u << (len - primaryBits)) - 1))
                                << (kMaxCodeLength - len);
    for (std::uint32_t k = 0; k < (1u << (kMaxCodeLength - len)); ++k) {
      secondary[base + first + k] = entry;
    }
  }
}

}  // namespace orv::lh5
