// The logo page: the logo, the branding lines (left out when empty), the firmware version from the
// device's image component, the IP line that each read rewrites, and the utility line.
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "config_window_fixture.h"
#include "pages/branding.h"
#include "pages/quorvel_notebook.h"

namespace guitest {
namespace {

using nlohmann::json;

// The poll words of a device whose image component says major.minor.
json FirmwareWords(int major, int minor) {
  // Only the two middle arguments vary between devices: major and minor go at positions six and
  // seven, and the other words stay the same.
  return {0x1002, 0x2000, 0x3002, 0, 0x8801, 0x9800, major, minor, 20, 1, 1, 2, 0, 20, 1, 1, 2, 0};
}

// Returns the labels of the static texts on page 0, in child order. The logo bitmap and any other
// windows are skipped.
std::vector<std::string> LogoLines(QuorvelConfigFrame& window) {
  std::vector<std::string> lines;
  for (wxWindow* child : window.Notebook()->GetPage(0)->GetChildren())
    if (dynamic_cast<wxStaticText*>(child)) lines.push_back(child->GetLabel().utf8_string());
  return lines;
}

// Restores the branding texts that a test changes.
class BrandingKept {
 public:
  // Writes back the branding globals captured when the object was built. A test that clears them
  // leaves the defaults for later tests even when an ASSERT ends it early.
  ~BrandingKept() {
    companyName = company_;
    companyURL = url_;
  }

 private:
  wxString company_ = companyName;
  wxString url_ = companyURL;
};

// The minor number is printed with two digits. Minors 5, 10 and 0 show as "05", "10" and "00".
TEST_F(ConfigWindowTest, FirmwareVersionComesFromTheImageComponentWithTwoMinorDigits) {
  ListDevices({Device("10.0.0.5", "One oh five", {{"words", FirmwareWords(1, 5)}}),
               Device("10.0.0.6", "One ten", {{"words", FirmwareWords(1, 10)}}),
               Device("10.0.0.7", "One oh oh", {{"words", FirmwareWords(1, 0)}})});
  const char* shown[] = {"Firmware version : 1.05", "Firmware version : 1.10",
                         "Firmware version : 1.00"};
  for (int index = 0; index < 3; ++index) {
    // One window is opened per listed device, by index, and each shows its own device's version
    // line.
    QuorvelConfigFrame* window = OpenWindow(index);
    EXPECT_EQ(window->FirmwareMajor(), 1);
    const std::vector<std::string> lines = LogoLines(*window);
    EXPECT_NE(std::find(lines.begin(), lines.end(), shown[index]), lines.end()) << shown[index];
  }
}

// Before any read, the IP line is its label followed by 34 blanks.
TEST_F(ConfigWindowTest, LogoPageLinesWithTheDefaultBranding) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  EXPECT_EQ(LogoLines(*window),
            (std::vector<std::string>{"Stelvan Corporation", "http://www.stelvan.example/",
                                      "Firmware version : 2.31",
                                      "IP address :" + std::string(34, ' '),
                                      "Configuration Utility 2.31 "}));
  wxWindow* page = window->Notebook()->GetPage(0);
  wxStaticBitmap* logo = nullptr;
  for (wxWindow* child : page->GetChildren())
    if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child)) logo = bitmap;
  ASSERT_NE(logo, nullptr);
  // The logo bitmap is checked at 229 by 164 pixels.
  EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(229, 164));
  // Logo, company, URL, firmware, IP and utility lines, each followed by its gap, below a gap.
  EXPECT_EQ(page->GetSizer()->GetItemCount(), 13u);
}

// Both branding lines go, together with the gap after each. That takes the sizer from 13 items
// down to 9.
TEST_F(ConfigWindowTest, EmptyCompanyNameAndUrlLeaveOutTheirLinesAndGaps) {
  const BrandingKept kept;
  companyName.clear();
  companyURL.clear();
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  EXPECT_EQ(LogoLines(*window), (std::vector<std::string>{"Firmware version : 2.31",
                                                          "IP address :" + std::string(34, ' '),
                                                          "Configuration Utility 2.31 "}));
  EXPECT_EQ(window->Notebook()->GetPage(0)->GetSizer()->GetItemCount(), 9u);
}

TEST_F(ConfigWindowTest, AfterAReadTheIpLineShowsTheDevicesAddressAndShrinksToIt) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // The window is shown and its events run, so the IP line has a laid-out width to compare
  // against.
  window->Show();
  ProcessPendingEvents();
  wxStaticText* line = window->Notebook()->IpLine();
  const int initial_width = line->GetSize().GetWidth();
  window->ShowConfig();
  EXPECT_EQ(line->GetLabel(), "IP address : 10.0.0.5");
  EXPECT_LT(line->GetSize().GetWidth(), initial_width);
  EXPECT_EQ(line->GetSize(), line->GetBestSize());
}


}  // namespace
}  // namespace guitest
