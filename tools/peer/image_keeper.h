// Writes the firmware images that devices finished receiving into files, one per image, named
// <RMP address>-<sequence>.img (e.g. 10.0.0.2-1.img) in one directory: the journal's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "peer/kept_image.h"

namespace peer {

class ImageKeeper {
 public:
  ImageKeeper() = default;  // keeps nothing
  explicit ImageKeeper(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // The file written, or none: when keeping nothing, or when writing failed (`error` says why).
  std::optional<std::filesystem::path> Keep(const KeptImage& image, std::string& error) const;

 private:
  std::optional<std::filesystem::path> directory_;
};

}  // namespace peer
