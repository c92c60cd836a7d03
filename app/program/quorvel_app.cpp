// Start-up of the utility.
#include "program/quorvel_app.h"

#include <wx/image.h>
#include <wx/msgdlg.h>

#include "model/rows/unit_row_indexes.h"
#include "program/config_window_opener.h"
#include "program/custom_strings.h"
#include "rmp/discovery.h"
#include "windows/list_frame.h"
#include "windows/pending_events.h"
#include "windows/program_exit.h"

namespace {

// Shown when the transport cannot be opened.
const char no_communication_text[] =
    "Unable to open communication \n to devices.  Check that the Windows TCP/IP \n stack is "
    "installed and that another instance of this program \n is not already running.\n";

}  // namespace

bool QuorvelApp::OnInit() {
  // The transport is opened before anything else. When it fails, nothing is set up and
  // ExitProgram(1) runs before OnInit returns false.
  if (QUOR_OpenCommunication() != QUOR_OK) {
    wxMessageBox(no_communication_text, "Message", wxOK | wxCENTRE, nullptr);
    ExitProgram(1);
    return false;
  }
  // The row indexes are set before any window that uses them is built.
  InitConfigArrayIndexes();
  // Readers for PNG, JPEG and GIF are registered before any window loads a picture. wxWidgets
  // reads BMP without a registered handler.
  wxImage::AddHandler(new wxPNGHandler);
  wxImage::AddHandler(new wxJPEGHandler);
  wxImage::AddHandler(new wxGIFHandler);
  ScanCustomStrings();
  list_frame_ = new QuorvelListFrame();
  // The list window opens each device's window through OpenConfigWindow, with its own pointer
  // captured.
  list_frame_->SetUnitWindowOpener([list = list_frame_](int index) { OpenConfigWindow(*list, index); });
  list_frame_->Fit();
  list_frame_->Show(true);
  return true;
}

void QuorvelApp::Flush() { DispatchPendingEvents(); }

void QuorvelApp::InitConfigArrayIndexes() { AssignUnitRowIndexes(); }

// The file name has no directory, so it is looked up in the working directory.
void QuorvelApp::ScanCustomStrings() { ApplyCustomStrings("custom.txt"); }
