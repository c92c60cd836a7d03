// A field shows whole the widest value it exists to show: an address, a port number, a timeout,
// a MAC address.
// GTK is asked where the field's text area is and how wide the text is laid out.
#include <gtest/gtest.h>

#include <string>

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "fake_config_rows.h"
#include "gui_harness.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"
#include "pages/serial_notebook.h"
#include "shared_radio_notebook.h"

namespace guitest {
namespace {

// Selects every notebook page on the way from the frame to `control`.
void Reveal(wxWindow& control) {
  for (wxWindow* window = &control; window->GetParent(); window = window->GetParent())
    if (auto* notebook = dynamic_cast<wxNotebook*>(window->GetParent()))
      if (const int page = notebook->FindPage(window); page != wxNOT_FOUND)
        notebook->SetSelection(static_cast<std::size_t>(page));
}

// How much of the text the field cannot show: the laid-out text's width beyond its text area.
int HiddenWidth(wxTextCtrl& field, const char* text) {
  field.ChangeValue(text);
  GtkEntry* entry = GTK_ENTRY(field.GetHandle());
  GdkRectangle area{};
  // A page put back into the tabs has its fields placed once GTK has handled it.
  ProcessEventsUntil([&] {
    gtk_entry_get_text_area(entry, &area);
    return area.width > 0;
  });
  int width = 0, height = 0;
  pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, &height);
  return width - area.width;
}

TEST(FieldFit, EachFieldShowsTheWidestValueItExistsToShow) {
  AssignUnitRowIndexes();
  FakeConfigRows window;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Field fit");
  auto* notebook = new QuorvelNotebook(frame, window);
  auto* radio_page = new SharedRadioNotebook(notebook);
  notebook->SetRadioNotebook(radio_page);
  notebook->SetLeastSize();
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(notebook, 1, wxEXPAND);
  frame->SetSizerAndFit(column);
  frame->Show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return frame->IsShownOnScreen(); }));

  SerialNotebook& serial_page = *notebook->SerialPage();
  const SerialNotebook::Controls& serial = serial_page.PageControls();
  const SerialNotebook::Pages& socket = serial_page.PagePanels();
  NetworkNotebook& network = *notebook->NetworkPage();
  const struct {
    const char* what;
    wxTextCtrl* field;
    const char* widest;
    wxPanel* socket_page;  // the socket page to show first, if the field is on one
  } fields[] = {
      {"IP address", network.IpField(), "255.255.255.255", nullptr},
      {"netmask", network.NetmaskField(), "255.255.255.255", nullptr},
      {"gateway", network.GatewayField(), "255.255.255.255", nullptr},
      {"input timeout", serial.input_timeout, "65536", nullptr},
      {"line length", serial.line_length, "1408", nullptr},
      {"source address", serial.source_address, "2147483647", socket.rmp_pipe},
      {"destination address", serial.destination_address, "broadcast", socket.rmp_pipe},
      {"listen port", serial.listen_port, "65535", socket.listen_port},
      {"connect IP", serial.connect_ip, "255.255.255.255", socket.connect_port},
      {"telnet port", serial.telnet_port, "65535", socket.telnet},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.what);
    if (f.socket_page) serial_page.SetSocketPage(f.socket_page);
    Reveal(*f.field);
    ASSERT_TRUE(ProcessEventsUntil([&] { return f.field->IsShownOnScreen(); }));
    EXPECT_LE(HiddenWidth(*f.field, f.widest), 0) << f.widest << " is cut";
  }

  // A MAC address of any twelve lower-case hexadecimal digits, as the device's own is shown.
  wxTextCtrl& mac_field = *radio_page->MacAddress().Field();
  Reveal(mac_field);
  ASSERT_TRUE(ProcessEventsUntil([&] { return mac_field.IsShownOnScreen(); }));
  for (const char digit : std::string("0123456789abcdef")) {
    const std::string address(12, digit);
    EXPECT_LE(HiddenWidth(mac_field, address.c_str()), 0) << address << " is cut";
  }
}

}  // namespace
}  // namespace guitest
