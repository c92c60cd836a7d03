// The baseline of the start-up benchmark: the toolkit's own start-up, one empty frame titled
// "empty frame" shown, and nothing else until the program is ended.
#include <wx/app.h>
#include <wx/frame.h>

namespace {

class EmptyFrameApp : public wxApp {
 public:
  bool OnInit() override {
    (new wxFrame(nullptr, wxID_ANY, "empty frame"))->Show();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP(EmptyFrameApp);
