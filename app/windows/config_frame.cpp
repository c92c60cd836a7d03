// Building the configuration window: its rows, the device's flags, menus, notebook and buttons.
#include "windows/config_frame.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "model/rows/row_tables.h"
#include "model/rows/row_text.h"
#include "pages/layout.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"
#include "records/component.h"
#include "rmp/device_commands.h"
#include "rmp/discovery.h"
#include "windows/device_texts.h"
#include "windows/firmware_update.h"

namespace {

constexpr std::uint8_t kProductComponentSelector = 84;
// Built this large, then fitted to the notebook and the buttons and given its working size.
const wxSize kBuildSize(800, 800);
const wxSize kWindowSize(470, 350);

}  // namespace

quor_config* QuorvelConfigFrame::static_unit_config = nullptr;

QuorvelConfigFrame::QuorvelConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : device_(index), list_window_(list_window) {
  Create(nullptr, wxID_ANY, wxString(), wxDefaultPosition, kBuildSize,
         wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLIP_CHILDREN);
  if (!static_unit_config) SetUpScratchRows();
  SetUpRows();
  SetPassword(password);

  if (const auto image = device_.Listed(QUOR_GetQDImageComponent)) {
    firmware_major_ = (*image)[2];
    firmware_minor_ = (*image)[3];
  }
  if (const auto name = device_.Listed(QUOR_GetDeviceStationName)) StoreBytes(station_name_, *name);
  TakeDeviceFlags();
  SetTitle(StationName());
  Bind(wxEVT_CLOSE_WINDOW, &QuorvelConfigFrame::OnCloseWindow, this);

  BuildMenuBar();
  Bind(wxEVT_MENU, &QuorvelConfigFrame::MenuBarProcessEvent, this);
  log_window_ = new LogViewer(*this);
  log_window_->Hide();
  // The notebook's pages read the firmware numbers, the flags, the MAC address and the log window.
  notebook_ = new QuorvelNotebook(this, *this);
  BuildButtonPanel();
  LayOut();
  Hide();
}

QuorvelConfigFrame::~QuorvelConfigFrame() {
  if (log_window_) log_window_->Destroy();
}

// The template table itself becomes the scratch copy that all windows share.
void QuorvelConfigFrame::SetUpScratchRows() { static_unit_config = MakeScratchRows(empty_config); }

void QuorvelConfigFrame::SetUpRows() { CopyTemplateRows(empty_config, unit_rows_, qualifiers_); }

void QuorvelConfigFrame::SetUpEncryptRows() { encrypt_config_ = std::make_unique<EncryptConfig>(); }

quor_config* QuorvelConfigFrame::EncryptConfigArray() {
  return encrypt_config_ ? encrypt_config_->ConfigArray() : nullptr;
}

// A refused or unanswered request leaves the record empty: no access point, a serial port. A
// device with a password refuses the empty one, and taking that as "no access point" would turn
// an access point into a client at its next update.
void QuorvelConfigFrame::TakeDeviceFlags() {
  component product;
  device_.Send([&](int index, const char* password) {
    return QUOR_GetComponent(index, password, product, kProductComponentSelector);
  });
  access_point_ = product.product() == PR_COMP_ACCESS_POINT;
  serial_port_ = (product.options() & PR_OPTN_HIDESERIAL) == 0;
}

void QuorvelConfigFrame::BuildButtonPanel() {
  button_panel_ = NewPagePanel(this);
  close_button_ = new wxButton(button_panel_, wxID_ANY, "Close");
  reload_button_ = new wxButton(button_panel_, wxID_ANY, "Reload from Unit");
  update_button_ = new wxButton(button_panel_, wxID_ANY, "Update and Reset Unit");
  update_button_->Bind(wxEVT_BUTTON, &QuorvelConfigFrame::OnSetUnit, this);
  reload_button_->Bind(wxEVT_BUTTON, &QuorvelConfigFrame::OnRevert, this);
  close_button_->Bind(wxEVT_BUTTON, &QuorvelConfigFrame::OnCloseWindow, this);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(SpacedButtonRow({close_button_, reload_button_, update_button_}), 0,
              wxEXPAND | wxALL, kControlBorder);
  SetPageSizer(button_panel_, column, SizeHints::taken);
}

void QuorvelConfigFrame::LayOut() {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(notebook_, 1, wxEXPAND);
  column->Add(button_panel_, 0, wxEXPAND);
  SetPageSizer(this, column);
  FitToPages();
}

// The window keeps its fixed frame, but never smaller than its notebook needs.
void QuorvelConfigFrame::FitToPages() {
  notebook_->SetLeastSize();
  Fit();
  wxSize size = GetSize();
  size.IncTo(kWindowSize);
  SetSize(size);
}

std::optional<std::array<std::uint8_t, 6>> QuorvelConfigFrame::DeviceMacAddress() const {
  const auto address = device_.Listed(QUOR_GetDeviceMACAddr);
  if (!address) return std::nullopt;
  std::array<std::uint8_t, 6> bytes;
  std::ranges::copy(*address, bytes.begin());
  return bytes;
}

wxString QuorvelConfigFrame::StationName() const { return BytesToText(station_name_.data()); }

// A password holds only characters that travel as one byte each (its field takes no others).
void QuorvelConfigFrame::SetPassword(const wxString& text) {
  if (const auto bytes = DeviceBytes(text.Left(kPasswordLength)))
    device_.SetPassword(*bytes);
}

void QuorvelConfigFrame::SetConfigFromDisplay(char toStatic) { notebook_->SetConfigFromDisplay(toStatic); }

void QuorvelConfigFrame::ShowConfig() {
  if (ReadConfiguration()) notebook_->ShowConfig();
}

quor_config* QuorvelConfigFrame::RadioConfigArray() { return nullptr; }
quor_config* QuorvelConfigFrame::StaticRadioConfigArray() { return nullptr; }
int QuorvelConfigFrame::RadioConfigSize() { return -1; }

void QuorvelConfigFrame::OnCloseWindow(wxEvent&) { HideWindows(); }

void QuorvelConfigFrame::HideWindows() {
  log_window_->Hide();
  Hide();
}

bool QuorvelConfigFrame::IsUnlocked() {
  if (unlocked_) return true;
  if (!ReadConfiguration()) return false;
  notebook_->ShowConfig();
  unlocked_ = true;
  return true;
}

void QuorvelConfigFrame::SetSerial(const char* text) { StoreBytes(serial_text_, text); }

void QuorvelConfigFrame::OnLog(wxCommandEvent&) { ShowLogWindow(); }

void QuorvelConfigFrame::ShowLogWindow() { log_window_->SetText(std::nullopt, true); }

FirmwareUpdate QuorvelConfigFrame::Firmware() {
  return FirmwareUpdate(device_, *log_window_, firmware_major_);
}

void QuorvelConfigFrame::UploadFirmware(const wxString& path) { Firmware().Run(path); }

void QuorvelConfigFrame::UploadRQNFirmware(const wxString& path) {
  Firmware().FromReleaseFile(path);
}

void QuorvelConfigFrame::Upload68KFirmware(const wxString& path) {
  Firmware().FromQdImageFile(path);
}
