#pragma once
// The crest chooser's list: the pictures of the crest folder of clubs
// ("teams/escudos") or national teams ("teams/selecoes").

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_database.h"

namespace tornelio::editor {

std::filesystem::path CrestFolder(const std::filesystem::path& dataRoot, TeamKind kind);

// Every "*.gif", "*.bmp" and "*.png" file name (UTF-8) of the folder, in
// name order.
std::vector<std::string> ListCrestPictures(const std::filesystem::path& dataRoot, TeamKind kind);

// The crest name of a picture: its file name with every ".png", ".gif" and
// ".bmp" removed.
std::string CrestNameOf(std::string_view pictureName);

}  // namespace tornelio::editor
