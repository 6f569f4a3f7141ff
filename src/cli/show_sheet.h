#pragma once
// A table printed by `tornelio-cli show`: a title, columns and typed cells,
// written as aligned text or as JSON from the same data.

#include <string>
#include <string_view>
#include <vector>

#include "cli/record_json.h"

namespace tornelio::cli {

enum class Align { kLeft, kRight };

struct SheetColumn {
  std::string_view title;  // the text header
  std::string_view key;    // the JSON key
  Align align = Align::kLeft;
  std::string_view suffix = {};  // appended in text only ("º" after a position)
};

struct Sheet {
  std::string title;
  std::vector<SheetColumn> columns;
  std::vector<std::vector<Json>> rows;  // one string or number per column
};

inline constexpr std::string_view kNoRows = "(nenhum registro)";

// The title, the header, a rule and one line per row; columns padded to
// their widest cell (counted in characters, not bytes), two blanks apart.
std::string SheetText(const Sheet& sheet);

// {"titulo": title, "linhas": [{key: cell, ...}, ...]}.
Json SheetJson(const Sheet& sheet);

}  // namespace tornelio::cli
