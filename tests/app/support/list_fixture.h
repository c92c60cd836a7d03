// A device list window built against a peer, with the steps that the list tests take on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/button.h>

#include "gui_harness.h"
#include "stand_in_window.h"
#include "testnet_support.h"
#include "windows/list_ctrl.h"
#include "windows/list_frame.h"

namespace guitest {

class ListFrameTest : public testing::Test {
 protected:
  void StartPeerWith(const std::vector<PeerDevice>& devices);
  // Opens the transport, as start-up does, and builds the window. The transport opens only now:
  // its socket would otherwise be inherited by the peers started before.
  QuorvelListFrame* BuildFrame();
  // Opener that builds stand-in windows and records the rows asked for.
  void UseStandInOpener(bool display_up_to_date = true);

  wxButton* Button(const char* label) const;
  void Click(const char* label) const;
  QuorvelListCtrl* List() const;
  // Every row's four column texts.
  std::vector<std::vector<std::string>> ListedRows() const;
  void ActivateRow(int row) const;

  std::optional<OpenTransport> transport_;
  std::unique_ptr<testsupport::PeerProcess> peer_;
  QuorvelListFrame* frame_ = nullptr;
  std::vector<int> opened_rows_;
  std::vector<StandInUnitWindow*> opened_windows_;
};

// Three devices whose sorted order differs from their order here; texts with leading zeros.
std::vector<PeerDevice> ThreeDevices();

}  // namespace guitest
