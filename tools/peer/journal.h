// The peer's journal: one JSON line per received datagram and one per event. Each line goes out
// whole in one write, so a test can read the file while the peer runs.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "peer/codec.h"
#include "peer/kept_image.h"
#include "peer/responder.h"
#include "peer/unique_fd.h"

namespace peer {

// The line for one datagram: time, length, sender, bytes, the header fields that arrived, the
// packet kind and what the devices made of it.
nlohmann::json DatagramLine(double seconds, std::string_view from, const DecodedPacket& packet,
                            const Response& response);

// The event line for a kept firmware image; `path` is where it was written, if it was.
nlohmann::json ImageLine(double seconds, const KeptImage& image,
                         const std::optional<std::filesystem::path>& path);

class Journal {
 public:
  Journal() = default;  // a journal without a file writes nothing

  // Creates or truncates the file; false with `error` set when it cannot be opened.
  static bool Open(const std::string& path, Journal& journal, std::string& error);

  void Write(const nlohmann::json& line);

 private:
  UniqueFd fd_;
  bool failed_ = false;  // a write failed; said once on standard error
};

}  // namespace peer
