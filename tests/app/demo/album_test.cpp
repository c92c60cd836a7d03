// The demo's album: every configuration window of the demo LAN opened as a user opens it, and a
// picture of each of its pages, of a page again after each choice that shows or hides a row on it
// (the MAC address for "manual", the channel for an ad-hoc mode), of the serial pages for each
// protocol, of its message log window and of the password dialog. scripts/demo --headless shows
// where the pictures are; the suite keeps the album working, and checks that every demo device
// holds a configuration its pages pass.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/toplevel.h>

#include "config_window_fixture.h"
#include "pages/quorvel_notebook.h"
#include "pages/serial_notebook.h"
#include "password_answer.h"
#include "program/config_window_opener.h"
#include "rmp/discovery.h"
#include "run_command.h"
#include "user_actions.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr int kShowLogWindowMenu = 4;

// The pictures go to DEMO_ALBUM_DIR when the demo asks, else beside the other screenshots.
std::string AlbumDir() {
  const char* dir = std::getenv("DEMO_ALBUM_DIR");
  return dir ? dir : std::string(SCREENSHOT_DIR) + "/album";
}

// "Dravlin radio" / "Serial" / "Packets" → "dravlin-radio-serial-packets".
std::string PictureName(const std::vector<std::string>& parts) {
  std::string name;
  for (const std::string& part : parts) {
    for (const char c : part) {
      if (std::isalnum(static_cast<unsigned char>(c)))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      else if (!name.empty() && name.back() != '-')
        name += '-';
    }
    if (!name.empty() && name.back() != '-') name += '-';
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

class DemoLanTest : public ConfigWindowTest {
 protected:
  std::vector<json> DemoLan() const {
    std::ifstream file(DEMO_LAN_FILE);
    return json::parse(file).at("devices").get<std::vector<json>>();
  }
  std::vector<json> ListDemoLan();
  QuorvelConfigFrame* OpenWindowOf(const json& device, int row);
};

class DemoAlbum : public DemoLanTest {
 protected:
  void Photograph(wxTopLevelWindow& window, const std::vector<std::string>& parts) {
    ProcessPendingEvents();
    const wxRect area = window.GetScreenRect();
    const std::string path = SaveScreenshotOf(AlbumDir(), PictureName(parts), area.x, area.y,
                                              area.width, area.height);
    EXPECT_FALSE(path.empty()) << PictureName(parts);
    pictures_.push_back(path);
  }

  void Select(wxNotebook& notebook, std::size_t page) {
    notebook.SetSelection(page);
    ProcessEventsUntil([&] { return notebook.GetPage(page)->IsShownOnScreen(); });
  }

  // Each page, each page of a notebook on it, and the serial pages of each protocol.
  void PhotographPages(QuorvelConfigFrame& window, wxNotebook& notebook,
                       std::vector<std::string> parts) {
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) {
      Select(notebook, i);
      std::vector<std::string> page_parts = parts;
      page_parts.push_back(i == 0 && notebook.GetPageText(i).empty()
                               ? "logo"
                               : notebook.GetPageText(i).utf8_string());
      wxWindow* page = notebook.GetPage(i);
      if (auto* serial = dynamic_cast<SerialNotebook*>(page)) {
        PhotographSerial(window, *serial, page_parts);
      } else if (auto* inner = dynamic_cast<wxNotebook*>(page)) {
        PhotographPages(window, *inner, page_parts);
      } else {
        Photograph(window, page_parts);
        if (!dynamic_cast<SerialNotebook*>(&notebook)) PhotographChoices(window, *page, page_parts);
      }
    }
  }

  // Whether each control on `parent` and its panels is shown, in the order they were made.
  static void CollectShown(const wxWindow& parent, std::vector<bool>& shown) {
    for (const wxWindow* child : parent.GetChildren()) {
      if (child->IsTopLevel()) continue;
      shown.push_back(child->IsShown());
      if (!dynamic_cast<const wxNotebook*>(child)) CollectShown(*child, shown);
    }
  }
  static std::vector<bool> ShownControls(const wxWindow& page) {
    std::vector<bool> shown;
    CollectShown(page, shown);
    return shown;
  }

  // The page again after each choice of its radio boxes that shows or hides a control of the
  // state it opened in; every box is given back the choice it showed.
  void PhotographChoices(QuorvelConfigFrame& window, wxWindow& page,
                         const std::vector<std::string>& parts) {
    const std::vector<bool> opened = ShownControls(page);
    for (wxRadioBox* box : RadioBoxesOn(page)) {
      if (!box->IsEnabled()) continue;
      const int shown = box->GetSelection();
      for (unsigned choice = 0; choice < box->GetCount(); ++choice) {
        if (static_cast<int>(choice) == shown) continue;
        Pick(*box, static_cast<int>(choice));
        if (ShownControls(page) == opened) continue;
        std::vector<std::string> choice_parts = parts;
        choice_parts.push_back(box->GetLabel().utf8_string());
        choice_parts.push_back(box->GetString(choice).utf8_string());
        Photograph(window, choice_parts);
      }
      Pick(*box, shown);
    }
  }

  void PhotographSerial(QuorvelConfigFrame& window, SerialNotebook& serial,
                        const std::vector<std::string>& parts) {
    wxRadioBox& protocol = *serial.PageControls().protocol;
    for (unsigned choice = 0; choice < protocol.GetCount(); ++choice) {
      Pick(protocol, static_cast<int>(choice));
      std::vector<std::string> protocol_parts = parts;
      protocol_parts.push_back(protocol.GetString(choice).utf8_string());
      // Every page once with the first protocol; then the page of each other one.
      if (choice == 0) {
        PhotographPages(window, serial, protocol_parts);
      } else if (wxWindow* socket_page = serial.CurrentSocketPage()) {
        Select(serial, static_cast<std::size_t>(serial.FindPage(socket_page)));
        Photograph(window, protocol_parts);
      }
    }
  }

  std::vector<std::string> pictures_;
};

// The demo LAN listed in the list window, on the screen; answers its devices.
std::vector<json> DemoLanTest::ListDemoLan() {
  const std::vector<json> lan = DemoLan();
  ListDevices(lan);
  list_->SetUnitWindowOpener([list = list_](int index) { OpenConfigWindow(*list, index); });
  list_->Show();
  EXPECT_TRUE(ProcessEventsUntil([&] { return list_->IsShownOnScreen(); }));
  return lan;
}

// The configuration window of a listed device, opened as a user opens it and on the screen.
QuorvelConfigFrame* DemoLanTest::OpenWindowOf(const json& device, int row) {
  const std::string type = device.value("radio_type", "Dravlin");
  const bool supported = type == "Dravlin" || type == "Zephrin" || type == "Pellaro" ||
                         type == "Hathrin";
  const std::string password = device.value("password", "");
  if (!password.empty()) {
    wxTEST_DIALOG(list_->ConfigureUnit(row),
                  EnterPassword(password).WithScreenshot("password-dialog", AlbumDir()));
  } else if (!supported) {
    wxTEST_DIALOG(list_->ConfigureUnit(row),
                  ExpectMessageBox("Unknown radio !",
                                   "Warning: your radio type is not supported.\nOnly non radio "
                                   "parameters can be edited.",
                                   wxID_OK));
  } else {
    list_->ConfigureUnit(row);
  }
  QuorvelConfigFrame* window = nullptr;
  for (wxWindow* candidate : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<QuorvelConfigFrame*>(candidate);
        frame && frame->Device().Index() == row)
      window = frame;
  if (window == nullptr) return nullptr;
  window->Move(20, 20);
  window->Raise();
  EXPECT_TRUE(ProcessEventsUntil([&] { return window->IsShownOnScreen(); }));
  return window;
}

TEST_F(DemoAlbum, PhotographsEveryWindowOfTheDemoLan) {
  const std::vector<json> lan = ListDemoLan();
  Photograph(*list_, {"device list"});
  for (int row = 0; row < static_cast<int>(lan.size()); ++row) {
    const std::string station = QUOR_GetDeviceStationName(row);
    SCOPED_TRACE(station);
    QuorvelConfigFrame* window = OpenWindowOf(lan[static_cast<std::size_t>(row)], row);
    ASSERT_NE(window, nullptr);
    PhotographPages(*window, *window->Notebook(), {station});
    Menu(*window, kShowLogWindowMenu);
    LogViewer& log = window->LogWindow();
    log.Move(40, 40);
    ASSERT_TRUE(ProcessEventsUntil([&] { return log.IsShownOnScreen(); }));
    Photograph(log, {station, "log window"});
    log.Hide();
    window->Hide();
  }
  std::printf("%zu pictures in %s\n", pictures_.size(), AlbumDir().c_str());
}

// A newcomer's first "Update and Reset Unit" on a demo device must not fail on a field that
// nobody touched: every device of the demo LAN holds a configuration that its pages pass.
TEST_F(DemoLanTest, EveryWindowPassesItsChecksAsItOpens) {
  const std::vector<json> lan = ListDemoLan();
  for (int row = 0; row < static_cast<int>(lan.size()); ++row) {
    SCOPED_TRACE(QUOR_GetDeviceStationName(row));
    QuorvelConfigFrame* window = OpenWindowOf(lan[static_cast<std::size_t>(row)], row);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Notebook()->ConfigIsValid()) << window->LogWindow().MessageLog();
    window->Hide();
  }
}

}  // namespace
}  // namespace guitest
