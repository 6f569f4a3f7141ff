#include "files/saved_game_format.h"

#include <array>
#include <cstring>
#include <vector>

#include "files/saved_game_checks.h"
#include "world/saved_tables.h"

namespace tornelio {
namespace {

// Reads from a buffer, never past its end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - pos_; }

  bool Read(void* out, std::size_t n) {
    if (n > remaining()) return false;
    // An empty table has no storage: memcpy to its null pointer is undefined.
    if (n > 0) std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }

  bool ReadInt32(int32& value) { return Read(&value, sizeof value); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

std::string_view BytesOf(const void* data, std::size_t n) {
  return {static_cast<const char*>(data), n};
}

// Hands each table to the visitor as two pieces, its count word and its
// records, straight from the table's storage.
struct TablePieces {
  const SavedPartVisitor& visit;

  template <class Table>
  void operator()(std::string_view name, const Table& table) {
    const int32 count = SavedCountWord(table);
    visit(name, BytesOf(&count, sizeof count));
    visit(name, BytesOf(table.data(), table.size() * sizeof(typename Table::value_type)));
  }
};

// Reads the tables in file order; stops at the first failure.
struct TableReader {
  ByteReader& in;
  bool ok = true;

  template <class Record>
  void operator()(std::string_view, std::vector<Record>& table) {
    int32 count = 0;
    if (!ok || !in.ReadInt32(count)) {
      ok = false;
      return;
    }
    // The count is checked against the bytes left before anything is
    // allocated, so a damaged count cannot ask for more memory than the
    // file holds.
    if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / sizeof(Record)) {
      ok = false;
      return;
    }
    table.resize(static_cast<std::size_t>(count));
    ok = in.Read(table.data(), table.size() * sizeof(Record));
  }

  template <class Record, std::size_t N>
  void operator()(std::string_view, std::array<Record, N>& table) {
    int32 word = 0;
    ok = ok && in.ReadInt32(word) && word == SavedCountWord(table) &&
         in.Read(table.data(), N * sizeof(Record));
  }
};

bool ReadHeader(ByteReader& in, GameState& gs) {
  // Always 1: a file with another marker would not save back the same.
  int32 marker = 0;
  return in.ReadInt32(marker) && marker == kSaveMarker && in.Read(&gs, sizeof gs);
}

}  // namespace

void ForEachSavedPart(const World& w, const SavedPartVisitor& visit) {
  visit(kGameStatePart, BytesOf(&kSaveMarker, sizeof kSaveMarker));
  visit(kGameStatePart, BytesOf(&w.gs, sizeof w.gs));
  ForEachSavedTable(w, TablePieces{visit});
}

std::string SerializeSavedGame(const World& w) {
  std::size_t size = 0;
  ForEachSavedPart(w, [&size](std::string_view, std::string_view bytes) { size += bytes.size(); });
  std::string out;
  out.reserve(size);
  ForEachSavedPart(w, [&out](std::string_view, std::string_view bytes) { out += bytes; });
  return out;
}

bool ParseSavedGameState(std::string_view bytes, GameState& out) {
  ByteReader in(bytes);
  return ReadHeader(in, out);
}

bool ParseSavedGame(std::string_view bytes, World& out) {
  ByteReader in(bytes);
  if (!ReadHeader(in, out.gs) || out.gs.saveVersion != kSaveVersion) return false;
  TableReader reader{in};
  ForEachSavedTable(out, reader);
  return reader.ok && in.remaining() == 0 && CheckSavedWorld(out);
}

}  // namespace tornelio
