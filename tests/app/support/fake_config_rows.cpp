// The rows held by the test.
#include "fake_config_rows.h"

#include "model/rows/row_text.h"

namespace guitest {

// Nothing is shown; each call is recorded in `logged`, and an absent text becomes "(none)" so a
// test can tell it from an empty one.
void FakeConfigRows::SetLog(const std::optional<wxString>& text, bool show) {
  logged.emplace_back(text ? text->utf8_string() : std::string("(none)"), show);
}

void FakeConfigRows::Set(quor_config& row, const std::string& text) { StoreRowBytes(row, text); }

// The row's text is copied, so a test keeps it after the row changes.
std::string FakeConfigRows::Value(const quor_config& row) { return std::string(RowValue(row)); }

}  // namespace guitest
