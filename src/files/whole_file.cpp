#include "files/whole_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace tornelio {
namespace {

// Files are written in pieces of this size, so that a disk filling up
// stops a write part of the way through, as it does on a real disk.
constexpr std::size_t kWritePiece = 64 * 1024;

thread_local DiskFullAfter* gFullDisk = nullptr;

// Passes bytes on to `target` until the disk's space is used up, then
// writes short.
class SpaceLimitedBuffer : public std::streambuf {
 public:
  SpaceLimitedBuffer(std::streambuf& target, std::size_t& left) : target_(target), left_(left) {}

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    const auto allowed =
        static_cast<std::streamsize>(std::min(static_cast<std::size_t>(count), left_));
    const std::streamsize written = target_.sputn(bytes, allowed);
    left_ -= static_cast<std::size_t>(written);
    return written;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override { return target_.pubsync(); }

 private:
  std::streambuf& target_;
  std::size_t& left_;
};

// Every byte of `bytes` into `out`, without a flush; false on a short write.
bool PutAll(std::streambuf& out, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto piece = static_cast<std::streamsize>(std::min(bytes.size(), kWritePiece));
    if (out.sputn(bytes.data(), piece) != piece) return false;
    bytes.remove_prefix(static_cast<std::size_t>(piece));
  }
  return true;
}

// Every piece `write` gives into `out`, then a flush; false as soon as a
// piece was written short.
bool WritePieces(std::streambuf& out, const FileContentWriter& write) {
  bool written = true;
  write([&](std::string_view piece) { written = written && PutAll(out, piece); });
  return written && out.pubsync() == 0;
}

bool WriteNewFile(const std::filesystem::path& file, const FileContentWriter& write) {
  std::filebuf out;
  if (!out.open(file, std::ios::out | std::ios::binary | std::ios::trunc)) return false;
  bool written = true;
  if (DiskFullAfter* disk = gFullDisk) {
    SpaceLimitedBuffer limited(out, disk->left());
    written = WritePieces(limited, write);
  } else {
    written = WritePieces(out, write);
  }
  return out.close() != nullptr && written;
}

}  // namespace

std::optional<std::string> ReadExactly(std::streambuf& in, std::size_t size) {
  std::string bytes(size, '\0');
  const auto wanted = static_cast<std::streamsize>(size);
  if (in.sgetn(bytes.data(), wanted) != wanted) return std::nullopt;
  if (!std::streambuf::traits_type::eq_int_type(in.sgetc(), std::streambuf::traits_type::eof()))
    return std::nullopt;
  return bytes;
}

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes) {
  return ReplaceFileContents(file, [bytes](const FilePieceSink& put) { put(bytes); });
}

bool ReplaceFileContents(const std::filesystem::path& file, const FileContentWriter& write) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::error_code error;
  if (WriteNewFile(temporary, write)) {
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
  }
  std::filesystem::remove(temporary, error);
  return false;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::filebuf in;
  if (!in.open(file, std::ios::in | std::ios::binary)) return std::nullopt;
  const std::streamoff size = in.pubseekoff(0, std::ios::end, std::ios::in);
  if (size < 0 || in.pubseekpos(0, std::ios::in) != 0) return std::nullopt;
  return ReadExactly(in, static_cast<std::size_t>(size));
}

DiskFullAfter::DiskFullAfter(std::size_t capacity) : left_(capacity), outer_(gFullDisk) {
  gFullDisk = this;
}

DiskFullAfter::~DiskFullAfter() {
  if (gFullDisk == this) gFullDisk = outer_;
}

}  // namespace tornelio
