#pragma once
// The name files of tools/gendb/names, built into the binary so the
// generator runs from any folder.

#include <span>
#include <string_view>

namespace tornelio::gendb {

struct EmbeddedFile {
  std::string_view name;  // file name without folder and extension
  std::string_view text;  // UTF-8
};

std::span<const EmbeddedFile> EmbeddedNameFiles();

}  // namespace tornelio::gendb
