// The logo page: its tab icon, the logo, the branding lines, the firmware version, the device's IP
// address and the utility line, one above the other.
#include <wx/imaglist.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "model/rows/unit_row_indexes.h"
#include "pages/big_logo.h"
#include "pages/branding.h"
#include "pages/config_rows.h"
#include "pages/layout.h"
#include "pages/logo_texts.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"
#include "pages/small_logo.h"

namespace {

constexpr int kTextIndent = 70;
constexpr int kLineGap = 10;
// Room for an address until the first read fills the line.
constexpr int kIpLineBlanks = 34;

wxStaticText* AddLine(wxSizer& column, wxWindow* panel, const wxString& text) {
  auto* line = new wxStaticText(panel, wxID_ANY, text);
  column.Add(line, 0, wxLEFT, kTextIndent);
  AddStretch(column, 0, kLineGap);
  return line;
}

}  // namespace

void QuorvelNotebook::AddLogoPage() {
  auto* icons = new wxImageList(kSmallLogoWidth, kSmallLogoHeight, true);
  icons->Add(SmallLogo());
  AssignImageList(icons);
  logo_panel_ = NewPagePanel(this);
  AddPage(logo_panel_, wxString(), false, 0);

  auto* column = new wxBoxSizer(wxVERTICAL);
  AddStretch(*column, 0, kLineGap);
  column->Add(new wxStaticBitmap(logo_panel_, wxID_ANY, BigLogo()), 0, wxALIGN_CENTER_HORIZONTAL);
  AddStretch(*column, 0, kLineGap);
  for (const wxString* branding : {&companyName, &companyURL})
    if (!branding->empty()) AddLine(*column, logo_panel_, *branding);
  AddLine(*column, logo_panel_,
          "Firmware version : " +
              FirmwareVersionText(window_.FirmwareMajor(), window_.FirmwareMinor()));
  ip_line_ = AddLine(*column, logo_panel_,
                     "IP address :" + wxString(' ', kIpLineBlanks) +
                         RowValueText(window_.UnitConfigArray()[IP_VAL]));
  AddLine(*column, logo_panel_, UtilityLineText());
  SetPageSizer(logo_panel_, column, SizeHints::taken);
}

void QuorvelNotebook::UpdateIpLabel() {
  const wxString label = "IP address : " + RowValueText(window_.UnitConfigArray()[IP_VAL]);
  ip_line_->SetLabel(label);
  // Its natural size: the line gives up the room that its blanks kept.
  ip_line_->SetSize(ip_line_->GetBestSize());
}
