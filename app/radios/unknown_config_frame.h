// The configuration window of a device whose radio card the utility does not support: its network
// and serial settings only, with no radio rows and no encryption.
#pragma once

#include <cstdio>

#include "windows/config_frame.h"

class UnknownConfigFrame : public QuorvelConfigFrame {
 public:
  static constexpr const char* kRadioTypeName = "Unknown";

  UnknownConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());

  quor_config* RadioConfigArray() override { return nullptr; }
  quor_config* StaticRadioConfigArray() override { return nullptr; }
  int RadioConfigSize() override { return 0; }
  // There are no radio rows to save.
  void SaveRadioConfig(std::FILE* file);
};
