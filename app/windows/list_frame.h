// The device list window: the main window, which lists the discovered devices and owns at most
// one configuration window per listed device.
#pragma once

#include <vector>

#include <wx/frame.h>

#include "windows/help_command.h"
#include "windows/unit_list_window.h"
#include "windows/unit_rows.h"
#include "windows/unit_window.h"

class QuorvelListCtrl;
class wxButton;
class wxListEvent;
class wxSizer;

class QuorvelListFrame : public wxFrame, public UnitListWindow {
 public:
  // Builds the window and runs the first scan (a failure ends the program with 1 after a
  // message).
  QuorvelListFrame();

  // Clears the device list, discovers three times (within one bound of 30 s for the three) and
  // re-matches the rows: 0, or 1 when a discovery run failed, with the rows and windows left as
  // they were.
  int Scan() override;
  // The user guide, as the Help button opens it; the first one looks up its open command.
  void DisplayHelp() override;
  // Raises the row's configuration window, or has one opened when the row has none and the row's
  // device is still listed at its index.
  void ConfigureUnit(int index);
  // Sets the row's window entry to none.
  void RemoveUnitConfigurator(int index);
  // Where ConfigureUnit gets a new configuration window from; without one it opens nothing.
  void SetUnitWindowOpener(UnitWindowOpener opener);
  // The one hand-over of a window that an opener has just built: into the row's window entry,
  // before the opener processes pending events, so that a rescan or an exit during its first
  // read already finds it.
  void AdoptUnitWindow(int index, UnitWindow* window);

  void OnUnitActivated(wxListEvent& event);
  void OnButtonConfig(wxCommandEvent& event);
  void OnButtonScan(wxCommandEvent& event);
  void OnButtonHelp(wxCommandEvent& event);
  void OnButtonCloseWindow(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);

 private:
  wxSizer* ButtonRow(wxWindow* logo);
  // Keeps the least client size, and the client area at least that large, whatever frame the
  // window manager has given the window by now.
  void OnSize(wxSizeEvent& event);
  bool AllUnitsUpToDate() const;
  // The window the opener built and adopted, while a row still holds it; none otherwise.
  UnitWindow* OpenUnitWindow(int index);

  QuorvelListCtrl* list_;
  wxButton* exit_button_;
  wxButton* scan_button_;
  wxButton* help_button_;
  wxButton* configure_button_;
  std::vector<UnitRow> rows_;
  // The window is fitted to its contents after its first scan only; later scans keep the size
  // that the user gave it. There is one list window per run.
  bool fitted_ = false;
  // What the buttons and the list need at least, and the frame the least size last counted.
  wxSize least_client_size_;
  wxSize frame_extents_;
  UnitWindowOpener open_unit_window_;
  // Opening a window asks the device and processes pending events meanwhile: a second activation
  // arriving then must not open a second window for the same device.
  bool opening_unit_window_ = false;
  UnitWindow* adopted_window_ = nullptr;
  HelpCommand help_command_;
};
