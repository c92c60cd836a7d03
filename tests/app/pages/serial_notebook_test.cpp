// The serial notebook as built and as the user drives it: its pages and controls, the socket page
// that follows the protocol choice and the Telnet fields that follow the connect mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui_harness.h"
#include "serial_pages_fixture.h"

namespace {

using guitest::ProcessPendingEvents;
using guitest::TabTitles;
using Titles = std::vector<std::string>;

// The base fixture supplies the serial notebook, its Controls and Pages, and the PickProtocol and
// Pick helpers that drive the radio boxes as a user would.
class SerialNotebookTest : public guitest::SerialPagesTest {
 protected:
  // The five socket pages in the protocol box's order, then none for LPD.
  std::vector<wxPanel*> SocketPageOfChoice() const {
    // Index i holds the socket page for protocol choice i; the nullptr at index 5 means LPD shows
    // no socket page.
    return {Pages().rmp_pipe,     Pages().tcp_pipe, Pages().listen_port,
            Pages().connect_port, Pages().telnet,   nullptr};
  }

  static std::vector<std::string> Strings(const wxRadioBox& box) {
    std::vector<std::string> strings;
    // The choices are gathered in index order and converted to UTF-8 so that they compare against
    // plain std::string lists.
    for (unsigned i = 0; i < box.GetCount(); ++i) strings.push_back(box.GetString(i).utf8_string());
    return strings;
  }

  // The labels of a page's static texts, in the order they were made.
  static std::vector<std::string> Labels(const wxWindow& page) {
    std::vector<std::string> labels;
    // GetChildren keeps creation order, so the labels come out in the order they were made;
    // children that are not static texts are skipped.
    for (const wxWindow* child : page.GetChildren())
      if (auto* label = dynamic_cast<const wxStaticText*>(child))
        labels.push_back(label->GetLabel().utf8_string());
    return labels;
  }
};

// The tabs shown whenever no socket page is in the notebook.
const Titles kFourTabs{"UART", "Flow Control", "Protocol", "Packets"};

TEST_F(SerialNotebookTest, BuiltWithFourTabsAndTheSocketPagesHidden) {
  EXPECT_EQ(TabTitles(Notebook()), kFourTabs);
  EXPECT_EQ(Notebook().GetPageCount(), 4u);
  for (wxPanel* page : SocketPageOfChoice()) {
    if (!page) continue;
    EXPECT_EQ(Notebook().FindPage(page), wxNOT_FOUND);
    // Pages without a tab must still be children of the serial notebook, so their controls exist
    // and can be read.
    EXPECT_EQ(page->GetParent(), &Notebook());
  }
  // The protocol box starts at choice 0, yet no socket page is shown, so the built state differs
  // from what picking choice 0 gives.
  EXPECT_EQ(Notebook().CurrentSocketPage(), nullptr);
  EXPECT_EQ(Controls().protocol->GetSelection(), 0);
  EXPECT_EQ(Notebook().GetParent(), device_notebook_);
  // None of the left, right or bottom style flags is set, so the tabs are on top.
  EXPECT_EQ(Notebook().GetWindowStyleFlag() & (wxNB_LEFT | wxNB_RIGHT | wxNB_BOTTOM), 0);
}

TEST_F(SerialNotebookTest, EachProtocolShowsItsSocketPageBeforePackets) {
  const Titles tabs_of_choice[] = {
      {"UART", "Flow Control", "Protocol", "Rmp Pipe", "Packets"},
      {"UART", "Flow Control", "Protocol", "TCP Pipe", "Packets"},
      {"UART", "Flow Control", "Protocol", "Listen Port", "Packets"},
      {"UART", "Flow Control", "Protocol", "Connect Port", "Packets"},
      {"UART", "Flow Control", "Protocol", "Telnet", "Packets"},
      kFourTabs,
  };
  // Every choice after every other, so that each page is left for each other one.
  for (int before = 0; before < 6; ++before) {
    // Going through all 36 pairs also picks each choice twice in a row and covers every move
    // between two socket pages.
    for (int choice = 0; choice < 6; ++choice) {
      SCOPED_TRACE(testing::Message() << "choice " << before << " then " << choice);
      PickProtocol(before);
      PickProtocol(choice);
      EXPECT_EQ(TabTitles(Notebook()), tabs_of_choice[choice]);
      wxPanel* page = SocketPageOfChoice()[static_cast<std::size_t>(choice)];
      EXPECT_EQ(Notebook().CurrentSocketPage(), page);
      if (page) {
        // A shown socket page always takes index 3, between Protocol and Packets.
        EXPECT_EQ(Notebook().FindPage(page), 3);
      }
    }
  }
}

TEST_F(SerialNotebookTest, PickingTheShownProtocolAgainKeepsItsPageSelected) {
  PickProtocol(3);
  // Selects the Connect Port tab itself, so the check below shows whether picking again keeps the
  // selection.
  Notebook().SetSelection(3);
  ProcessPendingEvents();
  // Picking the protocol that is already shown must leave its page in place; taking the page out
  // and putting it back would lose the selection checked below.
  PickProtocol(3);
  ProcessPendingEvents();
  EXPECT_EQ(Notebook().CurrentSocketPage(), Pages().connect_port);
  EXPECT_EQ(Notebook().GetSelection(), 3);
  EXPECT_EQ(Notebook().GetCurrentPage(), Pages().connect_port);
}

TEST_F(SerialNotebookTest, LpdHidesTheShownPageAndTelnetAfterItShowsTelnet) {
  // LPD picked first has nothing to hide; picked after RMP it removes the RMP page; picked twice
  // it changes nothing; and Telnet picked after it gets its page back.
  PickProtocol(5);
  EXPECT_EQ(TabTitles(Notebook()), kFourTabs);
  PickProtocol(0);
  PickProtocol(5);
  EXPECT_EQ(TabTitles(Notebook()), kFourTabs);
  EXPECT_EQ(Notebook().CurrentSocketPage(), nullptr);
  PickProtocol(5);
  EXPECT_EQ(TabTitles(Notebook()), kFourTabs);
  PickProtocol(4);
  EXPECT_EQ(TabTitles(Notebook()),
            (Titles{"UART", "Flow Control", "Protocol", "Telnet", "Packets"}));
  EXPECT_EQ(Notebook().CurrentSocketPage(), Pages().telnet);
}

TEST_F(SerialNotebookTest, FieldContentsSurviveSwitching) {
  const std::vector<wxTextCtrl*> fields{
      Controls().source_address,    Controls().transmit_retry_interval,
      Controls().listen_port,       Controls().connect_ip,
      Controls().pipe_connect_port, Controls().telnet_ip,
      Controls().line_length,       Controls().delimiters};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->ChangeValue(wxString::Format("v%zu", i));
  Controls().listen_reconnect->SetValue(true);
  Controls().io_control->SetSelection(2);
  // The sequence shows and hides every socket page at least once, including LPD in the middle,
  // before the values are read back.
  for (int choice : {0, 1, 2, 3, 4, 5, 2, 0}) PickProtocol(choice);
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(fields[i]->GetValue(), wxString::Format("v%zu", i)) << i;
  EXPECT_TRUE(Controls().listen_reconnect->GetValue());
  EXPECT_EQ(Controls().io_control->GetSelection(), 2);
}

TEST_F(SerialNotebookTest, CommandPromptDisablesTheTelnetFieldsWithoutClearingThem) {
  const auto& c = Controls();
  c.telnet_ip->ChangeValue("10.1.1.1");
  c.telnet_port->ChangeValue("23");
  c.telnet_reconnect->SetValue(true);
  const std::vector<wxWindow*> fields{c.telnet_ip, c.telnet_port, c.telnet_reconnect};
  for (wxWindow* field : fields) EXPECT_TRUE(field->IsEnabled());
  // Choice 1 is "command prompt", which disables the three Telnet controls; choice 0 enables them
  // again with their contents untouched.
  Pick(*c.telnet_connect_mode, 1);
  for (wxWindow* field : fields) EXPECT_FALSE(field->IsEnabled());
  EXPECT_EQ(c.telnet_ip->GetValue(), "10.1.1.1");
  Pick(*c.telnet_connect_mode, 0);
  for (wxWindow* field : fields) EXPECT_TRUE(field->IsEnabled());
  EXPECT_EQ(c.telnet_ip->GetValue(), "10.1.1.1");
  EXPECT_EQ(c.telnet_port->GetValue(), "23");
  EXPECT_TRUE(c.telnet_reconnect->GetValue());
}

TEST_F(SerialNotebookTest, TheBaudBoxOffersNineRatesAndTakesTypedText) {
  wxComboBox& baud = *Controls().baud;
  std::vector<std::string> rates;
  for (unsigned i = 0; i < baud.GetCount(); ++i) rates.push_back(baud.GetString(i).utf8_string());
  EXPECT_EQ(rates, (std::vector<std::string>{"300", "1200", "2400", "4800", "9600", "19200",
                                             "38400", "57600", "115200"}));
  // The box starts empty, with no rate chosen, and is not read-only, so free text such as "31250
  // midi" stays exactly as typed.
  EXPECT_EQ(baud.GetValue(), "");
  EXPECT_FALSE(baud.HasFlag(wxCB_READONLY));
  baud.SetFocus();
  baud.ChangeValue("31250 midi");
  EXPECT_EQ(baud.GetValue(), "31250 midi");
  // Choosing index 4 from the list replaces the typed text with "9600".
  baud.SetSelection(4);
  EXPECT_EQ(baud.GetValue(), "9600");
}

TEST_F(SerialNotebookTest, RadioBoxesHaveTheirTitlesChoicesAndColumns) {
  const auto& c = Controls();
  const struct {
    wxRadioBox* box;
    const char* title;
    std::vector<std::string> choices;
    unsigned columns;
  } boxes[] = {
      {c.data_bits, "Data bits", {"7 bits", "8 bits"}, 1},
      {c.parity, "Parity", {"none", "even", "odd"}, 1},
      {c.stop_bits, "Stop bits", {"1 bit", "2 bits"}, 1},
      {c.hardware_flow, "Hardware flow control", {"none", "rts/cts", "dtr/dsr"}, 3},
      {c.software_incoming_flow, "Software incoming flow control", {"no", "yes"}, 2},
      {c.software_outgoing_flow, "Software outgoing flow control", {"no", "yes"}, 2},
      {c.protocol,
       "Protocol :",
       {"RMP Pipe", "TCP Pipe", "TCP Listen Port", "TCP Connect Port", "Telnet", "LPD"},
       1},
      {c.io_control, "I/O control", {"none", "rts/cts", "dtr/dsr"}, 3},
      {c.telnet_connect_mode, "Connect mode", {"wait for keystroke", "command prompt"}, 2},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.title);
    EXPECT_EQ(b.box->GetLabel(), b.title);
    EXPECT_EQ(Strings(*b.box), b.choices);
    // The flow and I/O boxes spread their two or three choices over that many columns, in one row;
    // the others stack their choices in one column.
    EXPECT_EQ(b.box->GetColumnCount(), b.columns);
    // Every box starts at its first choice.
    EXPECT_EQ(b.box->GetSelection(), 0);
  }
}

TEST_F(SerialNotebookTest, EachPageHasItsLabelsFieldsAndReconnectBoxes) {
  const auto& c = Controls();
  const struct {
    wxPanel* page;
    std::vector<std::string> labels;
    std::vector<std::pair<wxTextCtrl*, int>> field_widths;
    std::vector<wxCheckBox*> reconnect_boxes;
  } pages[] = {
      {Pages().uart, {"Baud : "}, {}, {}},
      {Pages().flow_control, {}, {}, {}},
      {Pages().protocol, {}, {}, {}},
      {Pages().rmp_pipe,
       {"Source address :", "Source address filter:", "Destination address :",
        "Transmit try count :", "Transmit retry interval :", " ms"},
       {{c.source_address, 100},
        {c.source_address_filter, 100},
        {c.destination_address, 100},
        {c.transmit_try_count, 100},
        {c.transmit_retry_interval, 100}},
       {}},
      {Pages().listen_port, {"Listen on port :"}, {{c.listen_port, 50}}, {c.listen_reconnect}},
      {Pages().connect_port,
       {"Connect to IP :", "Connect to port :"},
       {{c.connect_ip, 100}, {c.connect_port, 50}},
       {c.connect_reconnect}},
      {Pages().tcp_pipe,
       {"Listen on port :", "Connect to IP :", "Connect to port"},
       {{c.pipe_listen_port, 50}, {c.pipe_connect_ip, 100}, {c.pipe_connect_port, 50}},
       {c.pipe_listen_reconnect, c.pipe_connect_reconnect}},
      {Pages().telnet,
       {"Connect to IP :", "Connect to port :"},
       {{c.telnet_ip, 100}, {c.telnet_port, 50}},
       {c.telnet_reconnect}},
      {Pages().packets,
       {"Input timeout : ", "Line length : ", " bytes", " ms", "Delimiters : "},
       {{c.input_timeout, 45}, {c.line_length, 45}, {c.delimiters, 160}},
       {}},
  };
  for (const auto& p : pages) {
    // The index into the table tells the entries apart in the trace, whatever names the panels
    // have.
    SCOPED_TRACE(p.page->GetName().utf8_string() + " " + std::to_string(&p - pages));
    EXPECT_EQ(Labels(*p.page), p.labels);
    for (const auto& [field, width] : p.field_widths) {
      EXPECT_EQ(field->GetParent(), p.page);
      // Every field starts empty and single-line, and Enter is not given to it as an event of its
      // own.
      EXPECT_EQ(field->GetValue(), "");
      EXPECT_FALSE(field->IsMultiLine());
      EXPECT_FALSE(field->HasFlag(wxTE_PROCESS_ENTER));
      EXPECT_GE(field->GetSize().x, width) << "the width given is the least width";
    }
    for (wxCheckBox* box : p.reconnect_boxes) {
      EXPECT_EQ(box->GetParent(), p.page);
      EXPECT_EQ(box->GetLabel(), "Reconnect after shutdown");
      EXPECT_FALSE(box->GetValue());
    }
  }
}

TEST_F(SerialNotebookTest, BoxesAndRowsStandInTheirScreenOrder) {
  const auto& c = Controls();
  // Screen order can differ from creation order: stop bits stands between data bits and parity,
  // and line length stands above input timeout although the Packets labels were made with input
  // timeout first.
  EXPECT_LT(c.data_bits->GetPosition().x, c.stop_bits->GetPosition().x);
  EXPECT_LT(c.stop_bits->GetPosition().x, c.parity->GetPosition().x);
  EXPECT_LT(c.line_length->GetPosition().y, c.input_timeout->GetPosition().y);
  EXPECT_LT(c.input_timeout->GetPosition().y, c.delimiters->GetPosition().y);
  EXPECT_LT(c.hardware_flow->GetPosition().y, c.software_incoming_flow->GetPosition().y);
  EXPECT_LT(c.software_incoming_flow->GetPosition().y, c.software_outgoing_flow->GetPosition().y);
  // Only the vertical positions are compared here.
  EXPECT_LT(c.transmit_retry_interval->GetPosition().y, c.io_control->GetPosition().y);
}


}  // namespace
