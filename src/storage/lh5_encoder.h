// The -lh5- encoder: lazy LZSS parsing over the tree dictionary, symbols gathered into
// blocks, each block sent with Huffman codes built for it. Step for step the reference
// encoder (ar002), so the bytes are the same as the Windows version writes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orv::lh5 {

// Appends the bit stream for input (without the 4-byte length) to out.
void EncodeLh5(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out);

}  // namespace orv::lh5
