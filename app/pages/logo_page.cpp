// The logo page: its tab icon, the logo, the branding lines, the firmware version, the device's IP
// address and the utility line, one above the other.
#include "logo_page.h"

#include <string>

#include <wx/imaglist.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "big_logo.h"
#include "branding.h"
#include "config_frame.h"
#include "config_indexes.h"
#include "quorvel_notebook.h"
#include "row_text.h"
#include "small_logo.h"
#include "utility_version.h"

namespace {

constexpr int kTextIndent = 70;
constexpr int kLineGap = 10;
// Room for an address until the first read fills the line.
constexpr int kIpLineBlanks = 34;

void AddGap(wxSizer& column) { column.Add(0, kLineGap, 1); }

wxStaticText* AddLine(wxSizer& column, wxWindow* panel, const wxString& text) {
  auto* line = new wxStaticText(panel, wxID_ANY, text);
  column.Add(line, 0, wxLEFT, kTextIndent);
  AddGap(column);
  return line;
}

}  // namespace

wxString FirmwareVersionText(int major, int minor) {
  return wxString::Format(minor > 9 ? "%d.%d" : "%d.0%d", major, minor);
}

wxString UtilityLineText() {
  const wxString name = utilityName.empty() ? wxString("Configuration Utility") : utilityName;
  return name + wxString::Format(" %d.%s", kUtilityMajorVersion, kUtilityMinorVersion);
}

void QuorvelNotebook::AddLogoPage() {
  auto* icons = new wxImageList(kSmallLogoWidth, kSmallLogoHeight, true);
  icons->Add(SmallLogo());
  AssignImageList(icons);
  logo_panel_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTAB_TRAVERSAL | wxNO_BORDER);
  AddPage(logo_panel_, wxString(), false, 0);

  auto* column = new wxBoxSizer(wxVERTICAL);
  AddGap(*column);
  column->Add(new wxStaticBitmap(logo_panel_, wxID_ANY, BigLogo()), 0, wxALIGN_CENTER_HORIZONTAL);
  AddGap(*column);
  for (const wxString* branding : {&companyName, &companyURL})
    if (!branding->empty()) AddLine(*column, logo_panel_, *branding);
  AddLine(*column, logo_panel_,
          "Firmware version : " +
              FirmwareVersionText(window_->FirmwareMajor(), window_->FirmwareMinor()));
  ip_line_ = AddLine(*column, logo_panel_,
                     "IP address :" + wxString(' ', kIpLineBlanks) +
                         RowValueText(window_->UnitConfigArray()[IP_VAL]));
  AddLine(*column, logo_panel_, UtilityLineText());
  logo_panel_->SetAutoLayout(true);
  logo_panel_->SetSizer(column);
  column->SetSizeHints(logo_panel_);
  column->Fit(logo_panel_);
}

void QuorvelNotebook::UpdateIpLabel() {
  const wxString label = "IP address : " + RowValueText(window_->UnitConfigArray()[IP_VAL]);
  ip_line_->SetLabel(label);
  // Its natural size: the line gives up the room that its blanks kept.
  ip_line_->SetSize(ip_line_->GetBestSize());
}
