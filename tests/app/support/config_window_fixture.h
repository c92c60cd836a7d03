// Configuration windows built against the device peer, with the list window that they rescan,
// and the steps the configuration-window tests take on them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <type_traits>  // wx/weakref.h uses it without including it
#include <wx/weakref.h>

#include "gui_harness.h"
#include "peer_process.h"
#include "test_radio_window.h"
#include "testnet_support.h"
#include "windows/config_frame.h"
#include "windows/list_frame.h"

namespace guitest {

inline constexpr int kResetCommand = 0;
inline constexpr int kReadConfigCommand = 16;
inline constexpr int kWriteConfigCommand = 17;
inline constexpr int kGetComponentCommand = 80;

// A device for the peer at `address` with its station name, and any further fields of the
// devices file (config, password, components, words, faults).
nlohmann::json Device(const std::string& address, const std::string& station,
                      nlohmann::json extra = nlohmann::json::object());
// A "config" entry that overrides one unit row of the peer's defaults.
nlohmann::json UnitRowValue(const char* interface, const char* section, const char* key,
                            const std::string& value);

// What a file selector asked the user with.
struct FileSelectorSeen {
  wxString title;
  wxString name;
  wxString wildcard;
  long style = -1;
};

// A file selector, noted into `seen` and cancelled.
class ExpectFileSelectorCancelled
    : public wxExpectModalBase<wxFileDialog, ExpectFileSelectorCancelled> {
 public:
  explicit ExpectFileSelectorCancelled(FileSelectorSeen& seen) : seen_(&seen) {}

 protected:
  int OnInvoked(wxFileDialog* dialog) const override;

 private:
  FileSelectorSeen* seen_;
};

class ConfigWindowTest : public testing::Test {
 protected:
  // The unit-row indexes, as start-up sets them.
  ConfigWindowTest();
  ~ConfigWindowTest() override;

  // Starts the peer, opens the transport (after the peer, so that it does not inherit the
  // socket) and builds the device list window, which scans the devices. Throws SetUpFailed when
  // the transport does not open or not every device is listed.
  void ListDevices(const std::vector<nlohmann::json>& devices);
  QuorvelConfigFrame* OpenWindow(int index = 0);
  // The window of the listed device at `index` opened through the list window, as Configure
  // opens it, so that the list's rescans move and destroy it; empty once it is destroyed.
  wxWeakRef<QuorvelConfigFrame> ConfigureThroughList(int index = 0);
  TestRadioWindow* OpenRadioWindow(int index = 0, bool with_encryption = false);

  // The requests of one command that reached the peer, as the journal decodes them, each once
  // however often the transport tried it.
  std::vector<nlohmann::json> Requests(int command) const;
  // The number of rows each configuration request of `command` carried, in order.
  std::vector<std::size_t> RowCounts(int command) const;
  // Every request's command code, in the order they arrived, each once.
  std::vector<int> CommandOrder() const;

  static void Click(wxWindow* window, const wxString& label);
  static void Menu(QuorvelConfigFrame& window, int id);
  static std::string Log(const QuorvelConfigFrame& window);
  // What the message log window's text field displays.
  static std::string LogDisplay(const QuorvelConfigFrame& window);
  static std::string Text(const wxWindow* control);

  std::unique_ptr<testsupport::PeerProcess> peer_;
  std::optional<OpenTransport> transport_;
  QuorvelListFrame* list_ = nullptr;

 private:
  wxWeakRef<QuorvelConfigFrame> opened_;  // by the opener that ConfigureThroughList gives the list
};

}  // namespace guitest
