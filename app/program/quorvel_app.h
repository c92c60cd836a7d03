// The application object: start-up in its fixed order, the branding file, the unit-row indexes and
// the nested event pump that long operations use.
#pragma once

#include <wx/app.h>

class QuorvelListFrame;

class QuorvelApp : public wxApp {
 public:
  // Opens the transport, sets the indexes, registers the image readers, applies custom.txt and
  // builds, fits and shows the device list window. Without a transport the program ends with 1.
  bool OnInit() override;

  static void ScanCustomStrings();
  static void InitConfigArrayIndexes();
  // Lets the toolkit dispatch every event that is pending now.
  void Flush();

 private:
  QuorvelListFrame* list_frame_ = nullptr;
};

wxDECLARE_APP(QuorvelApp);
