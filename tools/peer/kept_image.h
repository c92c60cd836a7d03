// Firmware a device finished receiving: a component's flash records or a QD image's code blocks,
// in the order they arrived, with the totals it compared.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "peer/device_content.h"

namespace peer {

enum class ImageKind { component, qd };

struct KeptImage {
  std::uint32_t device = 0;    // RMP address
  std::uint32_t sequence = 0;  // 1, 2, ... over the device's kept images
  ImageKind kind = ImageKind::component;
  std::optional<ComponentWords> component;  // the announced one
  std::vector<std::uint8_t> bytes;
  std::uint32_t pieces = 0;          // records or blocks
  std::uint32_t summed_total = 0;    // what the device summed
  std::uint32_t received_total = 0;  // what the finishing request said

  bool Accepted() const { return summed_total == received_total; }
};

inline std::string_view ImageKindName(ImageKind kind) {
  return kind == ImageKind::component ? "component" : "qd";
}

}  // namespace peer
