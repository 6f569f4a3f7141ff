/*
 * Renders a Sheet either as padded plain text or as a JSON object, both from the same columns and
 * rows. SheetText first turns every cell into text and finds each column's width, counted in
 * characters. It then lays out the header, a dash rule as wide as the whole table, and the rows.
 * SheetJson instead pairs each cell with its column's key and leaves out the text-only suffix.
 */
#include "cli/show_sheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace tornelio::cli {
namespace {

// Characters of a UTF-8 text: every byte but the continuation bytes.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string CellText(const Json& cell, const SheetColumn& column) {
  // String cells are used raw, without quotes; numbers and any other JSON go through dump(), so 12
  // becomes "12".
  std::string text = cell.is_string() ? cell.get<std::string>() : cell.dump();
  return text + std::string(column.suffix);
}

std::string Padded(const std::string& text, std::size_t width, Align align) {
  // The width is never smaller than the text here, because SheetText takes each width as the
  // maximum over the title and every cell of that column.
  const std::string fill(width - Width(text), ' ');
  return align == Align::kLeft ? text + fill : fill + text;
}

std::string Line(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths,
                 const std::vector<SheetColumn>& columns) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += "  ";
    line += Padded(cells[i], widths[i], columns[i].align);
  }
  // Trailing blanks are removed, so a left-aligned last column leaves no padding. An all-blank
  // line gives npos + 1 = 0 and is emptied.
  line.erase(line.find_last_not_of(' ') + 1);
  return line + '\n';
}

}  // namespace

std::string SheetText(const Sheet& sheet) {
  std::vector<std::vector<std::string>> lines(1);
  std::vector<std::size_t> widths;
  for (const SheetColumn& column : sheet.columns) {
    lines[0].emplace_back(column.title);
    widths.push_back(Width(column.title));
  }
  for (const std::vector<Json>& row : sheet.rows) {
    std::vector<std::string>& cells = lines.emplace_back();
    for (std::size_t i = 0; i < sheet.columns.size(); ++i) {
      // at() requires every row to have at least as many cells as there are columns; extra cells
      // are ignored.
      cells.push_back(CellText(row.at(i), sheet.columns[i]));
      widths[i] = std::max(widths[i], Width(cells.back()));
    }
  }
  std::size_t total = 0;
  for (std::size_t width : widths)
    total += width;
  // Adds the two-blank gaps between columns. For example, widths 4, 10 and 3 give 17 + 2·2 = 21
  // dashes.
  total += 2 * (widths.empty() ? 0 : widths.size() - 1);

  std::string text = sheet.title.empty() ? "" : sheet.title + "\n\n";
  text += Line(lines[0], widths, sheet.columns);
  text += fmt::format("{:-<{}}\n", "", total);
  for (std::size_t i = 1; i < lines.size(); ++i)
    text += Line(lines[i], widths, sheet.columns);
  // With no rows, the placeholder goes under the rule so the header still shows.
  if (sheet.rows.empty()) text += std::string(kNoRows) + '\n';
  return text;
}

Json SheetJson(const Sheet& sheet) {
  Json rows = Json::array();
  for (const std::vector<Json>& row : sheet.rows) {
    Json object = Json::object();
    for (std::size_t i = 0; i < sheet.columns.size(); ++i)
      object[std::string(sheet.columns[i].key)] = row.at(i);
    rows.push_back(std::move(object));
  }
  return {{"titulo", sheet.title}, {"linhas", std::move(rows)}};
}

}  // namespace tornelio::cli
