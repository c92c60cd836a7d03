// Image files next to the journal.
#include "peer/image_keeper.h"

#include <fstream>

#include "peer/json_fields.h"

namespace peer {

// Without a directory this returns nothing and leaves `error` untouched, so an empty result means
// failure only when `error` was set. An existing file of the same name is truncated.
std::optional<std::filesystem::path> ImageKeeper::Keep(const KeptImage& image,
                                                       std::string& error) const {
  if (!directory_) return std::nullopt;
  const std::filesystem::path path =
      *directory_ / (DottedQuad(image.device) + "-" + std::to_string(image.sequence) + ".img");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(image.bytes.data()),
             static_cast<std::streamsize>(image.bytes.size()));
  // A file that failed to open turns the write into a no-op and makes the flush fail, so both
  // cases end here.
  if (!file.flush()) {
    error = path.string() + ": cannot be written";
    return std::nullopt;
  }
  return path;
}

}  // namespace peer
