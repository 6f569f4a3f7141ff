#pragma once
// What every fuzz target shares: the entry libFuzzer calls, the check that
// stops the run on a broken contract, and a world with known content to
// read into.
//
// Each target is a plain function of the input's bytes. Built with
// TORNELIO_LIBFUZZER it also becomes the program's LLVMFuzzerTestOneInput;
// the test build calls the same functions directly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/world.h"

namespace tornelio::fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

int SavedGameTarget(const std::uint8_t* data, std::size_t size);
int TeamFileTarget(const std::uint8_t* data, std::size_t size);
int SettingsTarget(const std::uint8_t* data, std::size_t size);
// Loads whole folders through the new game and the editor, so it sees the
// whole core, unlike the readers above.
int TeamFolderTarget(const std::uint8_t* data, std::size_t size);

// The club the folder target's coach asks for; the seed folder holds it.
inline constexpr const char* kFolderSeedClub = "Semente 19";

// Prints `what` and aborts when `holds` is false, so that both libFuzzer and
// a test run stop on the input that broke the contract.
void Require(bool holds, const char* what);

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A small world with records of known bytes in every table, saved or not.
// Built once; each call returns a copy.
World KnownWorld();

// Everything of a world that a reader could change, to compare a world
// before and after a refused input.
struct WorldSnapshot {
  std::string bytes;
  Rng rng;

  bool operator==(const WorldSnapshot&) const = default;
};

WorldSnapshot Snapshot(const World& w);

}  // namespace tornelio::fuzz

#ifdef TORNELIO_LIBFUZZER
#define TORNELIO_FUZZ_ENTRY(target)                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return target(data, size);                                                        \
  }
#else
#define TORNELIO_FUZZ_ENTRY(target)
#endif
