#pragma once
// Where each generated file goes in the data folder the game reads.

#include <filesystem>
#include <string>
#include <string_view>

#include "model.h"

namespace tornelio::gendb {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // Creates every folder (with an empty "sav") and removes the files an
  // earlier run generated, so no stale club is left behind. Saved games
  // and anything else are kept.
  void Prepare() const;

  std::filesystem::path ClubFile(const std::string& fileBase) const;
  std::filesystem::path NationalTeamFile(int country) const;
  std::filesystem::path Crest(const std::string& fileBase, CrestFormat format) const;
  std::filesystem::path Shirt(const std::string& fileBase) const;
  std::filesystem::path MiniCrest(const std::string& fileBase) const;
  std::filesystem::path NationalCrest(const std::string& imageName) const;
  std::filesystem::path NationalShirt(const std::string& imageName) const;
  // Pictures for the screens' image lists, named by country code and by
  // state index: "img/bandeiras/29.png", "img/estados/25.png".
  std::filesystem::path CountryFlag(int country) const;
  std::filesystem::path StateFlag(int state) const;
  std::filesystem::path Image(std::string_view fileName) const;
  std::filesystem::path Sound(std::string_view fileName) const;

 private:
  std::filesystem::path root_;
};

}  // namespace tornelio::gendb
