// Every control of every configuration window can be reached on this toolkit: the window shows
// every page of its notebook whole, every notebook shows all its tabs at once, and every shown
// control lies inside the visible area of its page, for each radio type, the unknown type, a
// device without a serial port and each protocol of the serial notebook. The walk visits every
// page it finds, so pages added later are held to the same.
#include <string>
#include <vector>

#include <wx/notebook.h>
#include <wx/radiobox.h>

#include "config_window_fixture.h"
#include "hathrin_config_frame.h"
#include "layout.h"
#include "pellaro_config_frame.h"
#include "quorvel_notebook.h"
#include "serial_notebook.h"
#include "user_actions.h"
#include "unknown_config_frame.h"
#include "vaskel_config_frame.h"
#include "zephrin_config_frame.h"

namespace guitest {
namespace {

using nlohmann::json;

// Where `control` lies in `page`'s client coordinates.
wxRect RectIn(const wxWindow& page, const wxWindow& control) {
  wxPoint origin = control.GetPosition();
  for (const wxWindow* parent = control.GetParent(); parent && parent != &page;
       parent = parent->GetParent())
    origin += parent->GetPosition();
  return wxRect(origin, control.GetSize());
}

std::string Describe(const wxWindow& control) {
  std::string text = wxString(control.GetClassInfo()->GetClassName()).utf8_string();
  if (!control.GetLabel().empty()) text += " \"" + control.GetLabel().utf8_string() + "\"";
  return text;
}

class WindowFitTest : public ConfigWindowTest {
 protected:
  void Show(QuorvelConfigFrame& window) {
    window.Show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return window.IsShownOnScreen(); }));
  }

  // Every shown control inside `page`, notebooks on it included but not their pages.
  void ExpectControlsInside(const wxWindow& page, const wxWindow& parent, const std::string& where) {
    const wxRect area(page.GetClientSize());
    for (const wxWindow* child : parent.GetChildren()) {
      if (!child->IsShown() || child->IsTopLevel()) continue;
      EXPECT_TRUE(area.Contains(RectIn(page, *child)))
          << where << ": " << Describe(*child) << " at " << RectIn(page, *child).x << ","
          << RectIn(page, *child).y << " " << child->GetSize().x << "x" << child->GetSize().y
          << " outside " << area.width << "x" << area.height;
      // A panel on the page (a sub-panel) cuts off what lies outside it as well.
      EXPECT_TRUE(wxRect(parent.GetClientSize()).Contains(wxRect(child->GetPosition(), child->GetSize())))
          << where << ": " << Describe(*child) << " cut by " << Describe(parent);
      if (!dynamic_cast<const wxNotebook*>(child)) ExpectControlsInside(page, *child, where);
    }
  }

  // Each page in turn, as the user selects it, and the notebooks on it.
  void Walk(wxNotebook& notebook, const std::string& where) {
    const wxSize tabs = TabsRoom(notebook);
    EXPECT_GE(notebook.GetSize().x, tabs.x) << where << ": the tabs do not fit their strip";
    EXPECT_GE(notebook.GetSize().y, tabs.y) << where << ": the tabs do not fit their strip";
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) {
      notebook.SetSelection(i);
      ProcessPendingEvents();
      wxWindow& page = *notebook.GetPage(i);
      const std::string page_where = where + " / " + notebook.GetPageText(i).utf8_string();
      if (auto* inner = dynamic_cast<wxNotebook*>(&page))
        Walk(*inner, page_where);
      else
        ExpectControlsInside(page, page, page_where);
    }
  }

  void ExpectFits(QuorvelConfigFrame& window, const std::string& what) {
    ASSERT_NO_FATAL_FAILURE(Show(window));
    ExpectControlsInside(window, window, what);
    Walk(*window.Notebook(), what);
    // The serial notebook once for each protocol, as the user picks it.
    SerialNotebook& serial = *window.Notebook()->SerialPage();
    wxRadioBox& protocol = *serial.PageControls().protocol;
    for (unsigned choice = 0; choice < protocol.GetCount(); ++choice) {
      Pick(protocol, static_cast<int>(choice));
      if (window.HasSerial()) Walk(serial, what + " / Serial with " +
                                               protocol.GetString(choice).utf8_string());
    }
  }
};

TEST_F(WindowFitTest, EveryWindowShowsEveryPageWholeWithAllItsTabs) {
  ListDevices({Device("10.0.0.5", "Dravlin radio"),
               Device("10.0.0.6", "Zephrin radio", {{"radio_type", "Zephrin"}}),
               Device("10.0.0.7", "Pellaro radio", {{"radio_type", "Pellaro"}}),
               Device("10.0.0.8", "Hathrin radio", {{"radio_type", "Hathrin"}}),
               Device("10.0.0.9", "Unknown radio", {{"radio_type", "Quixotic"}}),
               Device("10.0.0.10", "No serial port", {{"product", {{"options", 8}}}})});
  const struct {
    const char* what;
    QuorvelConfigFrame* (*open)(QuorvelListFrame* list, int index);
    int index;
  } windows[] = {
      {"Dravlin", [](QuorvelListFrame* l, int i) -> QuorvelConfigFrame* {
         return new VaskelConfigFrame(i, l);
       }, 0},
      {"Zephrin", [](QuorvelListFrame* l, int i) -> QuorvelConfigFrame* {
         return new ZephrinConfigFrame(i, l);
       }, 1},
      {"Pellaro", [](QuorvelListFrame* l, int i) -> QuorvelConfigFrame* {
         return new PellaroConfigFrame(i, l);
       }, 2},
      {"Hathrin", [](QuorvelListFrame* l, int i) -> QuorvelConfigFrame* {
         return new HathrinConfigFrame(i, l);
       }, 3},
      {"Unknown", [](QuorvelListFrame* l, int i) -> QuorvelConfigFrame* {
         return new UnknownConfigFrame(i, l);
       }, 4},
      {"without a serial port", [](QuorvelListFrame* l, int i) -> QuorvelConfigFrame* {
         return new VaskelConfigFrame(i, l);
       }, 5},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.what);
    QuorvelConfigFrame* window = w.open(list_, w.index);
    window->ShowConfig();
    ExpectFits(*window, w.what);
    window->Destroy();
    ProcessPendingEvents();
  }
}

}  // namespace
}  // namespace guitest
