// Building the device list window, scanning into it and ending the utility from it.
#include "windows/list_frame.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "pages/branding.h"
#include "pages/layout.h"
#include "pages/small_logo.h"
#include "rmp/discovery.h"
#include "windows/help_command.h"
#include "windows/list_ctrl.h"
#include "windows/process_launch.h"
#include "windows/program_exit.h"

namespace {

// Each run must succeed for Scan to go on, and all of them share one deadline set before the
// first.
constexpr int kDiscoveryRuns = 3;
const wxPoint kListPosition(10, 10);
const wxSize kListBuildSize(300, 300);
// The stretching spacers between the buttons: wider before the first three buttons.
constexpr int kWideButtonGap = 20;
constexpr int kNarrowButtonGap = 10;

const char scan_failed_text[] = "Scanning for devices failed :\n Communication not available.\n";
const char exit_question_text[] =
    "Warning: some units are not up to date\nwith respect with the configuration tool.\n"
    "Exiting will discard your edits.\nDo you want to exit ?";
const char no_viewer_text[] =
    "Sorry, the Help file cannot be displayed. \n It doesn't seem like Acrobat Reader is "
    "installed on your system. \n Please refer to the Get_Acrobat.html file for instructions.";

}  // namespace

QuorvelListFrame::QuorvelListFrame()
    : wxFrame(nullptr, wxID_ANY, unitListTitle, kListPosition, kListBuildSize) {
  auto* panel = new wxPanel(this);
  list_ = new QuorvelListCtrl(panel);
  auto* logo = new wxStaticBitmap(panel, wxID_ANY, SmallLogo());
  scan_button_ = new wxButton(panel, wxID_ANY, "Scan");
  exit_button_ = new wxButton(panel, wxID_ANY, "Exit");
  help_button_ = new wxButton(panel, wxID_ANY, "Help");
  configure_button_ = new wxButton(panel, wxID_ANY, "Configure");

  scan_button_->Bind(wxEVT_BUTTON, &QuorvelListFrame::OnButtonScan, this);
  exit_button_->Bind(wxEVT_BUTTON, &QuorvelListFrame::OnButtonCloseWindow, this);
  help_button_->Bind(wxEVT_BUTTON, &QuorvelListFrame::OnButtonHelp, this);
  configure_button_->Bind(wxEVT_BUTTON, &QuorvelListFrame::OnButtonConfig, this);
  // Activating a row (a double-click, or Enter) configures that row, as the Configure button does
  // for the first selected row.
  list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, &QuorvelListFrame::OnUnitActivated, this);
  Bind(wxEVT_CLOSE_WINDOW, &QuorvelListFrame::OnCloseWindow, this);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(list_, 1, wxEXPAND, 0);
  column->Add(ButtonRow(logo), 0, wxEXPAND, 0);
  SetPageSizer(panel, column);
  // Made smaller than its rows need, the window would cut its buttons.
  least_client_size_ = column->GetMinSize();
  SetMinClientSize(least_client_size_);
  // The frame's size around the client area as the toolkit reports it before the window is mapped;
  // OnSize compares with it to notice the real frame.
  frame_extents_ = GetSize() - GetClientSize();
  Bind(wxEVT_SIZE, &QuorvelListFrame::OnSize, this);

  // Scan returns 1 only when a discovery run fails: finding no device still returns 0 and leaves
  // an empty list.
  if (Scan() != 0) {
    wxMessageBox(scan_failed_text, "Message", wxOK | wxCENTRE, nullptr);
    ExitProgram(1);
  }
}

// The logo, then Scan, Exit, Configure and Help, with a stretching spacer after each, so spare
// width is shared among the gaps.
wxSizer* QuorvelListFrame::ButtonRow(wxWindow* logo) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(logo, 0, wxEXPAND | wxALL, kControlBorder);
  AddStretch(*row, kWideButtonGap, 0);
  row->Add(scan_button_, 0, wxALL, kControlBorder);
  AddStretch(*row, kWideButtonGap, 0);
  row->Add(exit_button_, 0, wxALL, kControlBorder);
  AddStretch(*row, kWideButtonGap, 0);
  row->Add(configure_button_, 0, wxALL, kControlBorder);
  AddStretch(*row, kNarrowButtonGap, 0);
  row->Add(help_button_, 0, wxALL, kControlBorder);
  AddStretch(*row, kNarrowButtonGap, 0);
  return row;
}

int QuorvelListFrame::Scan() {
  // Emptied first, so the device list holds only what the runs below find.
  QUOR_ClearScan();
  // With a 30 s bound, a first run that takes 20 s leaves the second and third 10 s together.
  const QuorScanClock::time_point deadline = QuorScanClock::now() + QUOR_SCAN_BOUND;
  for (int run = 0; run < kDiscoveryRuns; ++run) {
    if (QUOR_Scan(deadline) != QUOR_OK) {
      std::fputs("Unable to scan for devices.\n", stderr);
      // Returns before the rows and the list are touched: they keep the last successful scan,
      // although the device list was already cleared.
      return 1;
    }
  }
  const int count = QUOR_GetScannedCount();
  std::vector<std::string_view> serials;
  serials.reserve(static_cast<std::size_t>(count));
  // Serial numbers in device-list order, which RematchUnitRows uses to match the rows kept from
  // the last scan to this one's devices.
  for (int i = 0; i < count; ++i) serials.emplace_back(QUOR_GetDeviceSerialNumber(i));
  rows_ = RematchUnitRows(rows_, serials);
  // The list copies its texts now, so it shows this scan's devices in device-list order.
  list_->ListScannedDevices();
  if (!fitted_) {
    Fit();
    fitted_ = true;
  }
  return 0;
}

// A window manager's frame becomes known only once the window is mapped, and the toolkit may then
// keep the window's outer size and its least size, both set for a window without a frame: the
// frame would come out of the list's least height, and the window could not be made right by hand.
void QuorvelListFrame::OnSize(wxSizeEvent& event) {
  event.Skip();
  const wxSize frame = GetSize() - GetClientSize();
  // Most size events come with the same frame and need no correction.
  if (frame == frame_extents_) return;
  frame_extents_ = frame;
  // Set again so the toolkit counts the least outer size with the frame now known, e.g. a least
  // client size of 450 by 180 and a frame of 8 by 30 give 458 by 210.
  SetMinClientSize(least_client_size_);
  const wxSize client = GetClientSize();
  // Only a short side grows: a client of 500 by 150 against a least of 450 by 180 becomes 500 by
  // 180.
  if (client.x < least_client_size_.x || client.y < least_client_size_.y)
    SetClientSize(std::max(client.x, least_client_size_.x), std::max(client.y, least_client_size_.y));
}

void QuorvelListFrame::RemoveUnitConfigurator(int index) {
  // An index outside the rows is ignored; a valid row stays in place with only its window entry
  // cleared.
  if (index >= 0 && static_cast<std::size_t>(index) < rows_.size()) rows_[index].window = nullptr;
}

void QuorvelListFrame::SetUnitWindowOpener(UnitWindowOpener opener) {
  open_unit_window_ = std::move(opener);
}

void QuorvelListFrame::OnUnitActivated(wxListEvent& event) {
  ConfigureUnit(static_cast<int>(event.GetIndex()));
}

void QuorvelListFrame::OnButtonConfig(wxCommandEvent&) {
  // GetNextItem from -1 gives the first selected row, or -1 when none is selected, in which case
  // the button does nothing.
  const long first_selected = list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (first_selected >= 0) ConfigureUnit(static_cast<int>(first_selected));
}

void QuorvelListFrame::OnButtonScan(wxCommandEvent&) {
  // Unlike the first scan, a failed rescan ends the program without a message.
  if (Scan() != 0) ExitProgram(1);
}

void QuorvelListFrame::OnButtonHelp(wxCommandEvent&) { DisplayHelp(); }

void QuorvelListFrame::DisplayHelp() {
  const wxString& command = help_command_.Get();
  // An empty command and a launch that fails both fall through to the message.
  if (!command.empty() && StartDetachedProcess(command)) return;
  wxMessageBox(no_viewer_text, "No Acrobat Reader !", wxICON_ERROR | wxOK | wxCENTRE, this);
}

void QuorvelListFrame::OnButtonCloseWindow(wxCommandEvent&) {
  // Exit goes through the same handler as closing the window, with a vetoable event so that a No
  // answer keeps the program running.
  wxCloseEvent close(wxEVT_CLOSE_WINDOW, GetId());
  close.SetEventObject(this);
  close.SetCanVeto(true);
  OnCloseWindow(close);
}

bool QuorvelListFrame::AllUnitsUpToDate() const {
  for (const UnitRow& row : rows_)
    if (row.window && !row.window->DisplayEqualsUnitValues()) return false;
  return true;
}

// No is the default answer: Enter alone must not throw the edits away.
void QuorvelListFrame::OnCloseWindow(wxCloseEvent& event) {
  // The question is asked only when some configuration window differs from its unit; otherwise the
  // program closes at once.
  if (!AllUnitsUpToDate() &&
      wxMessageBox(exit_question_text, "Non loaded changes.",
                   wxICON_ERROR | wxYES_NO | wxNO_DEFAULT | wxCENTRE, nullptr) != wxYES) {
    if (event.CanVeto()) event.Veto();
    return;
  }
  for (UnitRow& row : rows_)
    if (row.window) std::exchange(row.window, nullptr)->Destroy();
  // Communication ends only after every configuration window has been destroyed.
  QUOR_CloseCommunication();
  Destroy();
}
