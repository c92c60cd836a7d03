// The encryption rows and their template.
#include "pages/encrypt_config.h"

namespace {

constexpr quor_config EncryptRow(const char* section, const char* key) {
  // Every row is on "lan0" with an empty qualifier and an empty value. Their order gives the
  // enable row first, then the transmit key, then keys 1 to 4.
  return {.interface = "lan0", .section = section, .qualifier = "", .key = key, .value = {}};
}

}  // namespace

std::array<quor_config, kEncryptConfigSize> encrypt_empty_config = {
    EncryptRow("hardware", "enable encryption"), EncryptRow("encryption", "transmit key"),
    EncryptRow("encryption", "encryption key 1"), EncryptRow("encryption", "encryption key 2"),
    EncryptRow("encryption", "encryption key 3"), EncryptRow("encryption", "encryption key 4"),
};

// This stays null until the first EncryptConfig is built.
quor_config* static_encrypt_config = nullptr;

EncryptConfig::EncryptConfig() {
  // Only the first construction sets the shared pointer. Each construction copies the template
  // into its own rows and qualifier buffers.
  if (!static_encrypt_config) static_encrypt_config = MakeScratchRows(encrypt_empty_config);
  CopyTemplateRows(encrypt_empty_config, rows_, qualifiers_);
}
