// The MAC-address group: the shown state of each mode, the device's own address, and the check
// of a manual address.
#include "pages/mac_address_group.h"

#include <array>
#include <cstdio>
#include <cstring>

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/checks/field_checks.h"
#include "model/radio_types/radio_rows.h"
#include "model/rows/row_text.h"
#include "model/vocabulary/mac_modes.h"
#include "pages/config_rows.h"
#include "pages/layout.h"
#include "pages/row_fields.h"

namespace {

constexpr std::size_t kManualAddressLength = 12;
const char label_text[] = "MAC address : ";
const char error_heading[] = "Error in MANUAL MAC ADDRESS :\n\t";

// What each mode shows: the label takes the suffix for capture and dynamic only; only a manual
// address shows the label and the field.
struct ModeView {
  bool suffixed;
  bool shown;
};
constexpr std::array<ModeView, 4> mode_views = {{
    {true, false}, {true, false}, {false, false}, {false, true}}};

// The box's entries, in the order of MacMode.
wxArrayString ModeLabels() { return TextList({"capture", "dynamic", "built-in", "manual"}); }

// A manual address as the field's check takes it: hexadecimal, and then 12 characters. A failure
// appends its message to `errors` when given.
bool IsManualAddress(const char* address, wxString* errors) {
  char reason[kReasonBufferSize] = {};
  if (IsNotInPlainBase(address, reason, 16) != 0) {
    if (errors) *errors << error_heading << reason;
    return false;
  }
  if (std::strlen(address) == kManualAddressLength) return true;
  if (errors) *errors << error_heading << "Length invalid : should be 12\n";
  return false;
}

wxString AddressText(const std::array<std::uint8_t, 6>& address) {
  char text[2 * 6 + 1] = {};
  char* end = text;
  for (std::uint8_t byte : address)
    end += std::snprintf(end, sizeof text - static_cast<std::size_t>(end - text), "%2.2x", byte);
  return text;
}

}  // namespace

MacAddressGroup::MacAddressGroup(wxWindow* page, wxSizer& column, int stretch_height)
    : sub_panel_(page, "MAC address: ", ModeLabels()),
      label_(NewLabel(sub_panel_.Panel(), label_text)),
      field_(NewField(sub_panel_.Panel(), kFieldWidth, 0, kWidestMacAddress)) {
  ModeBox()->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent& event) { OnMacSelection(event); });
  sub_panel_.AddTo(column, label_, field_, stretch_height);
}

void MacAddressGroup::OnMacSelection(wxCommandEvent&) { ShowMode(ModeBox()->GetSelection()); }

void MacAddressGroup::ShowMode(int mode) {
  const ModeView& view = mode_views.at(static_cast<std::size_t>(mode));
  label_->SetLabel(view.suffixed ? label_text + label_suffix_ : wxString(label_text));
  sub_panel_.ShowDependentRow(view.shown);
}

// A manual address that the device holds is shown as it is, so that an update writes it back
// unchanged. Any other value shows the device's own address: also a file's, which holds the
// address of the device that saved it. While the window's index names another device (a rescan
// failed part-way), the window has no address to give and the field keeps the one it showed.
void MacAddressGroup::ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) {
  const quor_config& row = rows[kMacAddressRow];
  const MacMode mode = MacModeOf(RowValue(row));
  if (mode == MacMode::kManual && !window.ShowsLoadedFile() &&
      IsManualAddress(row.value.data(), nullptr))
    field_->ChangeValue(RowValueText(row));
  else if (const auto own_address = window.DeviceMacAddress())
    field_->ChangeValue(AddressText(*own_address));
  ModeBox()->SetSelection(static_cast<int>(mode));
  ShowMode(static_cast<int>(mode));
}

void MacAddressGroup::SetConfigFromDisplay(std::span<quor_config> rows) const {
  const std::optional<std::string_view> word =
      MacModeWord(static_cast<MacMode>(ModeBox()->GetSelection()));
  StoreRowValue(rows[kMacAddressRow],
                word ? wxString(word->data(), word->size()) : field_->GetValue());
}

bool MacAddressGroup::ConfigIsValid(wxString& errors) const {
  if (static_cast<MacMode>(ModeBox()->GetSelection()) != MacMode::kManual) return true;
  return IsManualAddress(field_->GetValue().utf8_str().data(), &errors);
}
