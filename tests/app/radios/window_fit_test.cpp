// Every control of every configuration window can be reached on this toolkit: the window shows
// every page of its notebook whole, every notebook shows all its tabs at once, and every shown
// control lies inside the visible area of its page, for each radio type, the unknown type, a
// device without a serial port, an access point and each protocol of the serial notebook, in the
// state each page opened in and after each choice of each of its radio boxes (the MAC mode, the
// network operation, operating and radio modes show and hide rows). The walk visits every page
// and every radio box it finds, so pages and boxes added later are held to the same.
#include <string>
#include <vector>

#include <wx/notebook.h>
#include <wx/radiobox.h>

#include "config_window_fixture.h"
#include "pages/gtk_calls.h"
#include "pages/layout.h"
#include "pages/quorvel_notebook.h"
#include "pages/serial_notebook.h"
#include "radios/hathrin_config_frame.h"
#include "radios/pellaro_config_frame.h"
#include "radios/unknown_config_frame.h"
#include "radios/vaskel_config_frame.h"
#include "radios/zephrin_config_frame.h"
#include "user_actions.h"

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

template <class Window>
QuorvelConfigFrame* NewWindow(QuorvelListFrame* list, int index) {
  return new Window(index, list);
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

  // Each choice of each radio box that the user can pick on the page, the page checked after
  // each; every box is given back the choice it showed. The serial protocol changes which pages
  // the serial notebook holds: ExpectFits walks it with each protocol.
  void PickEveryChoice(wxWindow& page, const std::string& where) {
    for (wxRadioBox* box : RadioBoxesOn(page)) {
      if (!box->IsEnabled() || box == protocol_) continue;
      const int shown = box->GetSelection();
      for (unsigned choice = 0; choice < box->GetCount(); ++choice) {
        Pick(*box, static_cast<int>(choice));
        ProcessPendingEvents();
        ExpectControlsInside(page, page,
                             where + " with " + Describe(*box) + " on \"" +
                                 box->GetString(choice).utf8_string() + "\"");
      }
      Pick(*box, shown);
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
      if (auto* inner = dynamic_cast<wxNotebook*>(&page)) {
        Walk(*inner, page_where);
      } else {
        ExpectControlsInside(page, page, page_where);
        PickEveryChoice(page, page_where);
      }
    }
  }

  void ExpectFits(QuorvelConfigFrame& window, const std::string& what) {
    ASSERT_NO_FATAL_FAILURE(Show(window));
    ExpectControlsInside(window, window, what);
    SerialNotebook& serial = *window.Notebook()->SerialPage();
    wxRadioBox& protocol = *serial.PageControls().protocol;
    protocol_ = &protocol;
    Walk(*window.Notebook(), what);
    // The serial notebook once for each protocol, as the user picks it.
    for (unsigned choice = 0; choice < protocol.GetCount(); ++choice) {
      Pick(protocol, static_cast<int>(choice));
      if (window.HasSerial()) Walk(serial, what + " / Serial with " +
                                               protocol.GetString(choice).utf8_string());
    }
  }

  const wxRadioBox* protocol_ = nullptr;
};

TEST_F(WindowFitTest, EveryWindowShowsEveryPageWholeWithAllItsTabs) {
  ListDevices({Device("10.0.0.5", "Dravlin radio"),
               Device("10.0.0.6", "Zephrin radio", {{"radio_type", "Zephrin"}}),
               Device("10.0.0.7", "Pellaro radio", {{"radio_type", "Pellaro"}}),
               Device("10.0.0.8", "Hathrin radio", {{"radio_type", "Hathrin"}}),
               Device("10.0.0.9", "Unknown radio", {{"radio_type", "Quixotic"}}),
               Device("10.0.0.10", "No serial port", {{"product", {{"options", 8}}}}),
               Device("10.0.0.11", "Dravlin access point", {{"product", {{"product", 32769}}}}),
               Device("10.0.0.12", "Hathrin access point",
                      {{"radio_type", "Hathrin"}, {"product", {{"product", 32769}}}})});
  const struct {
    const char* what;
    QuorvelConfigFrame* (*open)(QuorvelListFrame* list, int index);
    int index;
  } windows[] = {
      {"Dravlin", &NewWindow<VaskelConfigFrame>, 0},
      {"Zephrin", &NewWindow<ZephrinConfigFrame>, 1},
      {"Pellaro", &NewWindow<PellaroConfigFrame>, 2},
      {"Hathrin", &NewWindow<HathrinConfigFrame>, 3},
      {"Unknown", &NewWindow<UnknownConfigFrame>, 4},
      {"without a serial port", &NewWindow<VaskelConfigFrame>, 5},
      {"Dravlin access point", &NewWindow<VaskelConfigFrame>, 6},
      {"Hathrin access point", &NewWindow<HathrinConfigFrame>, 7},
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
