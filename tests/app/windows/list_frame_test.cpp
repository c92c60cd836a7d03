// The device list window: its build, its rows, its fit and the way it opens configuration windows.
#include <cstdio>
#include <string>

#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/statbmp.h>

#include "list_fixture.h"
#include "rmp/discovery.h"
#include "run_command.h"
#include "window_manager.h"

namespace guitest {
namespace {

TEST_F(ListFrameTest, BuildsTitleListColumnsAndButtonsInOrder) {
  BuildFrame();
  EXPECT_EQ(frame_->GetTitle(), "  Client Bridge List");
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(List()->InReportView());
  EXPECT_TRUE(List()->HasFlag(wxSUNKEN_BORDER));
  // At least the width given, and wide enough for the column's widest text.
  const struct {
    const char* heading;
    int width;
    std::string widest;
  } columns[] = {{"IP address", 100, "255.255.255.255"},
                 {"Serial number", 100, std::string(12, 'W')},
                 {"MAC address", 120, "ff:ff:ff:ff:ff:ff"},
                 {"Station name", 200, std::string(32, 'W')}};
  ASSERT_EQ(List()->GetColumnCount(), 4);
  for (int i = 0; i < 4; ++i) {
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
    List()->GetColumn(i, column);
    EXPECT_EQ(column.GetText(), columns[i].heading);
    EXPECT_EQ(column.GetAlign(), wxLIST_FORMAT_LEFT);
    EXPECT_GE(List()->GetColumnWidth(i), columns[i].width);
    EXPECT_GT(List()->GetColumnWidth(i), List()->GetTextExtent(columns[i].widest).x)
        << columns[i].heading;
  }
  EXPECT_GT(List()->GetColumnWidth(2), List()->GetTextExtent("00:00:00:00:00:00").x);
  EXPECT_GE(List()->GetSize().GetWidth(), 520);
  EXPECT_GE(List()->GetSize().GetHeight(), 200);

  // Created in this order (the keyboard follows it); laid out as Scan, Exit, Configure, Help.
  wxWindow* panel = List()->GetParent();
  std::vector<wxString> created;
  for (wxWindow* child : panel->GetChildren())
    if (dynamic_cast<wxButton*>(child)) created.push_back(child->GetLabel());
  EXPECT_EQ(created, (std::vector<wxString>{"Scan", "Exit", "Help", "Configure"}));
  EXPECT_LT(Button("Scan")->GetPosition().x, Button("Exit")->GetPosition().x);
  EXPECT_LT(Button("Exit")->GetPosition().x, Button("Configure")->GetPosition().x);
  EXPECT_LT(Button("Configure")->GetPosition().x, Button("Help")->GetPosition().x);
  EXPECT_GT(Button("Scan")->GetPosition().y, List()->GetPosition().y + 199);

  wxStaticBitmap* logo = nullptr;
  for (wxWindow* child : panel->GetChildren())
    if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child)) logo = bitmap;
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(58, 30));
  EXPECT_LT(logo->GetPosition().x, Button("Scan")->GetPosition().x);
}

TEST_F(ListFrameTest, ListsTheDevicesInDeviceOrderWithTheirTexts) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  EXPECT_EQ(ListedRows(), (std::vector<std::vector<std::string>>{
                              {"10.0.0.5", "SN-0005", "00:1a:2b:3c:4d:05", "Front desk"},
                              {"10.0.0.17", "SN-0017", "00:0a:0b:0c:0d:0e", "Warehouse"},
                              {"192.168.1.2", "SN-1002", "a0:b1:c2:d3:e4:f5", "Loading bay"},
                          }));
  EXPECT_EQ(PollsReceived(*peer_), 3);
  SaveScreenshot(SCREENSHOT_DIR, "list-window-three-devices-in-process");
}

// A device's serial number and station name may hold any bytes. In the cells a control shows as
// its visible stand-in and bidirectional formatting is left out, so that a newline does not draw
// over the next row and an override does not show "evil" as "live"; the device list keeps the
// bytes as the devices sent them.
TEST_F(ListFrameTest, CellsShowControlCharactersAndLeaveOutBidirectionalFormatting) {
  StartPeerWith({{"10.0.0.5", "SN\t0005", "10.0.0.5", "00:1a:2b:3c:4d:05", "Bay\ndoor"},
                 {"10.0.0.17", "SN-0017", "10.0.0.17", "00:0a:0b:0c:0d:0e", "\u202e" "evil"}});
  BuildFrame();
  EXPECT_EQ(ListedRows(), (std::vector<std::vector<std::string>>{
                              {"10.0.0.5", "SN\u24090005", "00:1a:2b:3c:4d:05", "Bay\u240adoor"},
                              {"10.0.0.17", "SN-0017", "00:0a:0b:0c:0d:0e", "evil"},
                          }));
  ASSERT_EQ(QUOR_GetScannedCount(), 2);
  EXPECT_STREQ(QUOR_GetDeviceSerialNumber(0), "SN\t0005");
  EXPECT_STREQ(QUOR_GetDeviceStationName(0), "Bay\ndoor");
  EXPECT_STREQ(QUOR_GetDeviceStationName(1), "\u202e" "evil");
}

TEST_F(ListFrameTest, IsFittedAfterTheFirstScanOnly) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  const wxSize fitted = frame_->GetSize();
  EXPECT_NE(fitted, wxSize(300, 300));
  EXPECT_EQ(frame_->GetClientSize(), List()->GetParent()->GetBestSize());
  frame_->SetSize(900, 640);
  ProcessPendingEvents();
  Click("Scan");
  ProcessPendingEvents();
  EXPECT_EQ(frame_->GetSize(), wxSize(900, 640));
  EXPECT_EQ(PollsReceived(*peer_), 6);
}

// Made as small as it lets itself be made, the window still shows its list and its button row
// whole, every button at its own size.
TEST_F(ListFrameTest, CannotBeMadeSmallerThanItsButtonRowNeeds) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  const wxSize fitted = frame_->GetSize();
  frame_->Show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return frame_->IsShownOnScreen(); }));
  frame_->SetSize(50, 50);
  ProcessPendingEvents();
  EXPECT_EQ(frame_->GetSize(), fitted);
  const wxRect area(List()->GetParent()->GetClientSize());
  for (const char* label : {"Scan", "Exit", "Configure", "Help"}) {
    const wxButton& button = *Button(label);
    EXPECT_TRUE(area.Contains(wxRect(button.GetPosition(), button.GetSize()))) << label;
    EXPECT_GE(button.GetSize().x, button.GetBestSize().x) << label;
  }
  EXPECT_TRUE(area.Contains(wxRect(List()->GetPosition(), List()->GetSize())));
}

// A window manager's frame is known only once the window is mapped: the list keeps its own least
// height inside it, and the window cannot be made so small that it loses it.
TEST_F(ListFrameTest, UnderAWindowManagerTheListKeepsItsLeastHeight) {
  const WindowManager window_manager;
  StartPeerWith(ThreeDevices());
  BuildFrame();
  ASSERT_TRUE(ProcessEventsUntil([&] {
    return frame_->IsShownOnScreen() && frame_->GetSize() != frame_->GetClientSize();
  })) << "the window manager gave the window no frame";
  const int least = List()->GetMinSize().y;
  EXPECT_TRUE(ProcessEventsUntil([&] { return List()->GetSize().y >= least; }))
      << List()->GetSize().y << " of " << least;
  ProcessPendingEvents();
  SaveScreenshot(SCREENSHOT_DIR, "list-under-a-window-manager");
  frame_->SetSize(50, 50);
  ProcessPendingEvents();
  EXPECT_GE(List()->GetSize().y, least);
}

TEST_F(ListFrameTest, ActivationOpensAWindowOnceAndThenRaisesIt) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  UseStandInOpener();
  ActivateRow(1);
  ASSERT_EQ(opened_rows_, std::vector<int>{1});
  const auto log = opened_windows_[0]->Log();
  EXPECT_EQ(log->raised, 1);
  EXPECT_EQ(log->shown, 1);
  opened_windows_[0]->Hide();
  ActivateRow(1);
  EXPECT_EQ(opened_rows_, std::vector<int>{1}) << "nothing opens a second time";
  EXPECT_EQ(log->raised, 2);
  EXPECT_TRUE(opened_windows_[0]->IsShown());
}

TEST_F(ListFrameTest, ASecondActivationWhileOpeningOpensNoSecondWindow) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  // Opening processes pending events: a double click arriving then activates the row again.
  frame_->SetUnitWindowOpener([this](int index) {
    opened_rows_.push_back(index);
    if (opened_rows_.size() == 1) ActivateRow(index);
    opened_windows_.push_back(new StandInUnitWindow(true));
    frame_->AdoptUnitWindow(index, opened_windows_.back());
  });
  ActivateRow(1);
  EXPECT_EQ(opened_rows_, std::vector<int>{1});
  ActivateRow(1);
  EXPECT_EQ(opened_rows_, std::vector<int>{1}) << "the window opened first is raised";
}

TEST_F(ListFrameTest, AWindowAdoptedWhileOpeningIsFoundByARescanDuringItsFirstRead) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  frame_->SetUnitWindowOpener([this](int index) {
    opened_rows_.push_back(index);
    opened_windows_.push_back(new StandInUnitWindow(true));
    frame_->AdoptUnitWindow(index, opened_windows_.back());
    EXPECT_EQ(frame_->Scan(), 0);  // a Scan handled while the opener processes pending events
  });
  ActivateRow(1);
  ASSERT_EQ(opened_rows_, std::vector<int>{1});
  EXPECT_EQ(opened_windows_[0]->Log()->shown, 1);
  ActivateRow(1);
  EXPECT_EQ(opened_rows_, std::vector<int>{1}) << "the rescan kept the window on its row";
  EXPECT_EQ(opened_windows_[0]->Log()->raised, 2);
}

TEST_F(ListFrameTest, ConfigureTakesTheFirstSelectedRowAndNothingWithoutOne) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  UseStandInOpener();
  Click("Configure");
  EXPECT_TRUE(opened_rows_.empty());
  List()->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  List()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Click("Configure");
  EXPECT_EQ(opened_rows_, std::vector<int>{1});
}

TEST_F(ListFrameTest, ARescanLeavesNoRowSelectedSoConfigureThenOpensNothing) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  UseStandInOpener();
  List()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Click("Scan");
  ProcessPendingEvents();
  EXPECT_EQ(List()->GetSelectedItemCount(), 0);
  EXPECT_EQ(List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), -1);
  Click("Configure");
  EXPECT_TRUE(opened_rows_.empty());
}

// A thousand devices, listed in the reverse of their order: every row shows its own device's texts.
TEST_F(ListFrameTest, EveryRowOfALargeLanShowsItsDevicesTexts) {
  constexpr int kDevices = 1000;
  std::vector<PeerDevice> devices;
  for (int i = kDevices - 1; i >= 0; --i) {
    char mac[18];
    std::snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", i / 256, i % 256);
    const std::string ip = "10.2." + std::to_string(i / 256) + "." + std::to_string(i % 256);
    devices.push_back({"10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256),
                       "SN" + std::to_string(10000 + i), ip, mac, "Bay " + std::to_string(i)});
  }
  StartPeerWith(devices);
  BuildFrame();
  const auto rows = ListedRows();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kDevices));
  for (int i = 0; i < kDevices; ++i) {
    const PeerDevice& device = devices[static_cast<std::size_t>(kDevices - 1 - i)];
    EXPECT_EQ(rows[static_cast<std::size_t>(i)],
              (std::vector<std::string>{device.ip, device.serial, device.mac, device.station}))
        << "row " << i;
  }
}

TEST_F(ListFrameTest, WithoutAnOpenerConfigureOpensNothing) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  ActivateRow(0);
  ProcessPendingEvents();
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 1u);
}

TEST_F(ListFrameTest, RemoveUnitConfiguratorForgetsTheWindow) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  UseStandInOpener();
  ActivateRow(0);
  frame_->RemoveUnitConfigurator(0);
  ActivateRow(0);
  EXPECT_EQ(opened_rows_, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace guitest
