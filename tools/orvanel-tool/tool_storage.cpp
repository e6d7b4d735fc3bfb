// orvanel-tool compress / decompress / store: the results file's codec and its stream
// collection, from the command line.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>

#include "storage/durable_file.h"
#include "storage/lh5_framing.h"
#include "storage/qz_streams.h"
#include "storage/storage_errors.h"
#include "tool_command.h"

namespace orv::tool {
namespace {

// The codec's outputs are the maintainer's own files: written plainly, not forced to
// disk as the results store is when it is replaced.
void WriteBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw EFCreateError("Cannot create file \"" + fileName + "\"");
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  if (!out) throw EWriteError("Cannot write file \"" + fileName + "\"");
}

int Compress(const std::vector<std::string>& args) {
  if (args.size() != 2) return kExitUsage;
  WriteBytes(args[1], CompressBytes(ReadWholeFile(args[0])));
  return kExitOk;
}

// Streams the expanded bytes to the file as they come; a stream that turns out corrupt
// leaves no partial file behind.
int Decompress(const std::vector<std::string>& args) {
  if (args.size() != 2) return kExitUsage;
  const std::vector<std::uint8_t> packed = ReadWholeFile(args[0]);
  const std::string& fileName = args[1];
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw EFCreateError("Cannot create file \"" + fileName + "\"");
  try {
    DecompressBytes(packed, [&](std::span<const std::uint8_t> piece) {
      out.write(reinterpret_cast<const char*>(piece.data()), std::streamsize(piece.size()));
    });
    out.close();
  } catch (...) {
    out.close();
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(fileName), ignored);
    throw;
  }
  if (!out) throw EWriteError("Cannot write file \"" + fileName + "\"");
  return kExitOk;
}

int StoreList(const std::string& file) {
  TQZStreams store;
  store.LoadFromFile(file);
  for (const auto& e : store.Entries()) std::cout << e.Name << ' ' << e.Stream.Size() << '\n';
  return kExitOk;
}

int StoreGet(const std::string& file, const std::string& name) {
  TQZStreams store;
  store.LoadFromFile(file);
  const bool present =
      std::any_of(store.Entries().begin(), store.Entries().end(),
                  [&](const auto& e) { return TQZStreams::CompareNames(e.Name, name) == 0; });
  if (!present) {
    std::cerr << "orvanel-tool store: no stream named " << name << "\n";
    return kExitFailure;
  }
  MemoryStream target;
  store.GetStream(name, target);
  std::cout.write(reinterpret_cast<const char*>(target.Bytes().data()),
                  static_cast<std::streamsize>(target.Size()));
  std::cout.flush();
  return std::cout ? kExitOk : kExitFailure;
}

// Adds or replaces one stream; a missing file is started empty, a damaged one is refused
// rather than overwritten, and so is a result the reader would refuse (a source larger
// than a store's image may be, or one that packs more than a thousand times tighter).
int StorePut(const std::string& file, const std::string& name, const std::string& source) {
  TQZStreams store;
  try {
    store.LoadFromFile(file);
  } catch (const EFOpenError&) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(file), ec)) throw;
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(source, kMaxImageBytes);
  } catch (const EFileTooLarge&) {
    throw EImageTooLarge("\"" + source + "\" is larger than a store may hold (" +
                         std::to_string(kMaxImageBytes) + " bytes)");
  }
  MemoryStream data(std::move(bytes));
  store.AddStream(name, data);
  store.SaveToFile(file);
  return kExitOk;
}

int Store(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "list") return StoreList(args[1]);
  if (args.size() == 3 && args[0] == "get") return StoreGet(args[1], args[2]);
  if (args.size() == 4 && args[0] == "put") return StorePut(args[1], args[2], args[3]);
  return kExitUsage;
}

int WithUsage(int status, const char* usage) {
  if (status == kExitUsage) std::cerr << "usage: orvanel-tool " << usage << "\n";
  return status;
}

const ToolCommandRegistration kCompress{"compress", "compress IN OUT",
                                        [](const std::vector<std::string>& args) {
                                          return WithUsage(Compress(args), "compress IN OUT");
                                        }};
const ToolCommandRegistration kDecompress{"decompress", "decompress IN OUT",
                                          [](const std::vector<std::string>& args) {
                                            return WithUsage(Decompress(args), "decompress IN OUT");
                                          }};
const ToolCommandRegistration kStore{
    "store", "store list FILE | store get FILE NAME | store put FILE NAME SOURCE",
    [](const std::vector<std::string>& args) {
      return WithUsage(Store(args),
                       "store list FILE | store get FILE NAME | store put FILE NAME SOURCE");
    }};

}  // namespace
}  // namespace orv::tool
