// The configuration window fixture.
#include "config_window_fixture.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "model/rows/unit_row_indexes.h"
#include "rmp/discovery.h"

namespace guitest {

using nlohmann::json;

// nlohmann's update replaces any key that extra shares with the base, so extra can override the
// address fields or the station.
json Device(const std::string& address, const std::string& station, json extra) {
  json device = {{"rmp_address", address}, {"ip", address}, {"station", station}};
  device.update(extra);
  return device;
}

// The peer reads such an entry as an override of the one default row named by interface, section
// and key.
json UnitRowValue(const char* interface, const char* section, const char* key,
                  const std::string& value) {
  return {{"interface", interface}, {"section", section}, {"key", key}, {"value", value}};
}

// Records what the dialog asked with before it is cancelled, and lets the chooser settle first so
// that closing it at once does not disturb it.
int ExpectFileSelectorCancelled::OnInvoked(wxFileDialog* dialog) const {
  *seen_ = {dialog->GetMessage(), dialog->GetFilename(), dialog->GetWildcard(),
            dialog->GetWindowStyle()};
  LetFileChooserSettle(dialog);
  return wxID_CANCEL;
}

ConfigWindowTest::ConfigWindowTest() { AssignUnitRowIndexes(); }

// Clears the device scan so that the next test starts with no devices listed.
ConfigWindowTest::~ConfigWindowTest() { QUOR_ClearScan(); }

// The transport opens after the peer starts so that the peer does not inherit its socket; the list
// window scans on creation, and pending events are run so the scan finishes before the count is
// checked.
void ConfigWindowTest::ListDevices(const std::vector<json>& devices) {
  peer_ = std::make_unique<testsupport::PeerProcess>(json{{"devices", devices}});
  transport_.emplace();
  if (!transport_->ok()) throw SetUpFailed("the transport did not open");
  list_ = new QuorvelListFrame;
  ProcessPendingEvents();
  if (QUOR_GetScannedCount() != static_cast<int>(devices.size()))
    throw SetUpFailed("the scan listed " + std::to_string(QUOR_GetScannedCount()) + " of " +
                      std::to_string(devices.size()) + " devices");
}

// Pending events are run so that the window's queued start-up work, such as reading the device, is
// done before the caller looks at it.
QuorvelConfigFrame* ConfigWindowTest::OpenWindow(int index) {
  auto* window = new QuorvelConfigFrame(index, list_);
  ProcessPendingEvents();
  return window;
}

// opened_ is cleared first, so when ConfigureUnit opens no window the returned reference is empty;
// the list adopts the window it opens, so later rescans can move or destroy it.
wxWeakRef<QuorvelConfigFrame> ConfigWindowTest::ConfigureThroughList(int index) {
  list_->SetUnitWindowOpener([this](int row) {
    opened_ = OpenWindow(row);
    list_->AdoptUnitWindow(row, opened_.get());
  });
  opened_ = nullptr;
  list_->ConfigureUnit(index);
  return opened_;
}

TestRadioWindow* ConfigWindowTest::OpenRadioWindow(int index, bool with_encryption) {
  auto* window = new TestRadioWindow(index, list_, with_encryption);
  ProcessPendingEvents();
  return window;
}

// A request without a command code counts as -1, which matches none of the command constants.
std::vector<json> ConfigWindowTest::Requests(int command) const {
  std::vector<json> requests;
  for (const json& line : peer_->FirstTries())
    if (line.contains("request") && line["request"].value("command", -1) == command)
      requests.push_back(line["request"]);
  return requests;
}

std::vector<std::size_t> ConfigWindowTest::RowCounts(int command) const {
  std::vector<std::size_t> counts;
  // at() throws when a request of the command carries no rows.
  for (const json& request : Requests(command)) counts.push_back(request.at("rows").size());
  return counts;
}

std::vector<int> ConfigWindowTest::CommandOrder() const {
  std::vector<int> order;
  for (const json& line : peer_->FirstTries())
    if (line.contains("request")) order.push_back(line["request"].value("command", -1));
  return order;
}

// Sends the click event straight to the button found by its label under window; the test stops
// here if there is no such button.
void ConfigWindowTest::Click(wxWindow* window, const wxString& label) {
  auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel(label, window));
  ASSERT_NE(button, nullptr) << label;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->HandleWindowEvent(click);
}

void ConfigWindowTest::Menu(QuorvelConfigFrame& window, int id) {
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(&window);
  window.HandleWindowEvent(command);
}

std::string ConfigWindowTest::Log(const QuorvelConfigFrame& window) {
  return window.LogWindow().MessageLog().utf8_string();
}

// Returns the first text field among the log window's children.
std::string ConfigWindowTest::LogDisplay(const QuorvelConfigFrame& window) {
  for (const wxWindow* child : window.LogWindow().GetChildren())
    if (const auto* field = dynamic_cast<const wxTextCtrl*>(child))
      return field->GetValue().utf8_string();
  ADD_FAILURE() << "the log window has no text field";
  return {};
}

// Text fields give their value, and any other control gives its label.
std::string ConfigWindowTest::Text(const wxWindow* control) {
  if (const auto* field = dynamic_cast<const wxTextCtrl*>(control))
    return field->GetValue().utf8_string();
  return control->GetLabel().utf8_string();
}

}  // namespace guitest
