// The utility's own start-up, and an empty frame's, each reporting the moment its window shows.
#include "probe_apps.h"

#include <cstdio>

#include <wx/frame.h>
#include <wx/listctrl.h>

#include "quorvel_app.h"

namespace {

// Reports once `window` is on the screen, with the rows of its device list if it has one.
void ReportWhenShown(wxApp& app, wxWindow* window) {
  app.Bind(wxEVT_IDLE, [window, &app](wxIdleEvent& idle) {
    if (!window->IsShownOnScreen()) {
      idle.RequestMore();
      return;
    }
    const auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowByName("listctrl", window));
    std::printf("shown %d\n", list ? list->GetItemCount() : 0);
    std::fflush(stdout);
    app.ExitMainLoop();
  });
}

class UtilityProbe : public QuorvelApp {
 public:
  bool OnInit() override {
    if (!QuorvelApp::OnInit()) return false;
    ReportWhenShown(*this, wxTopLevelWindows.GetFirst()->GetData());
    return true;
  }
};

class EmptyFrameProbe : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "empty");
    frame->Show();
    ReportWhenShown(*this, frame);
    return true;
  }
};

}  // namespace

wxApp* NewUtilityProbe() { return new UtilityProbe; }
wxApp* NewEmptyFrameProbe() { return new EmptyFrameProbe; }

// Product code reaches the application through wxGetApp(); in this program it is the probe.
QuorvelApp& wxGetApp() { return *static_cast<QuorvelApp*>(wxApp::GetInstance()); }
