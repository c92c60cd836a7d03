// The new-password rules.
#include "model/checks/password_rules.h"

#include <optional>
#include <string>

#include "model/checks/field_checks.h"
#include "model/rows/row_text.h"

const char* NewPasswordRefusal(std::wstring_view typed) {
  // The length is counted in wide characters, before conversion. A failed CharsToBytes (an empty
  // optional) gets the same refusal as a text with other characters.
  if (typed.size() > kPasswordLength) return "Password too long.\n";
  const std::optional<std::string> bytes = CharsToBytes(typed);
  if (!bytes || IsNotAlphanumeric(bytes->c_str()) != 0) return "Invalid characters in password.\n";
  return nullptr;
}
