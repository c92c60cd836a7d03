// The six encryption rows of a radio card that takes keys: the template table, one window's own
// copy of it, and the class-wide scratch rows that a display is stored into only to be compared.
#pragma once

#include <array>

#include "model/rows/row_tables.h"
#include "rmp/quor_config.h"

inline constexpr int kEncryptConfigSize = 6;

// Whether encryption is on, the transmit key (1 to 4) and the four keys. From the first
// EncryptConfig on, also the scratch rows that all windows share.
extern std::array<quor_config, kEncryptConfigSize> encrypt_empty_config;
// None until the first EncryptConfig is built, then the template table for the rest of the run.
extern quor_config* static_encrypt_config;

class EncryptConfig {
 public:
  // The first construction makes the template the scratch rows; every one copies the template.
  EncryptConfig();
  EncryptConfig(const EncryptConfig&) = delete;
  EncryptConfig& operator=(const EncryptConfig&) = delete;

  // The values last read from the device or written to it.
  quor_config* ConfigArray() { return rows_.data(); }

 private:
  std::array<QualifierBuffer, kEncryptConfigSize> qualifiers_{};
  std::array<quor_config, kEncryptConfigSize> rows_;
};
