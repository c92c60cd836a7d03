// The pages of the serial line itself: UART settings, flow control and packet framing.
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/vocabulary/serial_vocabulary.h"
#include "pages/layout.h"
#include "pages/serial_notebook.h"

namespace {

// Shared by the line length and input timeout fields.
constexpr int kTimeoutWidth = 45;
// The widest input timeout, in milliseconds; a line length is shorter.
constexpr char kWidestPacketNumber[] = "65536";
// The delimiters field is given no widest sample text, so only this width sets its size.
constexpr int kDelimitersWidth = 160;

}  // namespace

void SerialNotebook::AddUARTPage() {
  // The panel is kept both in pages_ and in a local for building the page.
  wxPanel* page = pages_.uart = NewPagePanel(this);
  wxStaticText* baud_label = NewLabel(page, "Baud : ");
  // wxCB_DROPDOWN makes the box editable, so a rate that is not in baud_rates can be typed.
  controls_.baud =
      new wxComboBox(page, wxID_ANY, wxString(), wxDefaultPosition,
                     wxSize(kFieldWidth, kFieldHeight), TextList(baud_rates), wxCB_DROPDOWN);
  // The least width comes from kFieldWidth and the last entry of baud_rates.
  controls_.baud->SetMinSize(FieldLeastSize(*controls_.baud, kFieldWidth, baud_rates.back()));
  // Typing is limited to one-byte characters, so StoreRowValue never meets a character that a row
  // value cannot hold.
  AcceptOnlyOneByteCharacters(*controls_.baud, *controls_.baud);
  // Data bits use data_bits_choices directly, because DataBitsBinding maps them without a
  // ChoiceWords table.
  controls_.data_bits = NewRadioBox(page, "Data bits", ChoiceLabels(data_bits_choices), 1);
  controls_.parity = NewRadioBox(page, "Parity", ChoiceLabels(parity_words.choices), 1);
  controls_.stop_bits = NewRadioBox(page, "Stop bits", ChoiceLabels(stop_bits_words.choices), 1);

  // The three boxes sit side by side after an indent, kRowGap apart: data bits, stop bits, then
  // parity.
  auto* boxes = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*boxes);
  boxes->Add(controls_.data_bits);
  AddStretch(*boxes, kRowGap, 0);
  boxes->Add(controls_.stop_bits);
  AddStretch(*boxes, kRowGap, 0);
  boxes->Add(controls_.parity);

  // The kRowStretch spacers above, between and below the two rows share out any extra height.
  auto* column = new wxBoxSizer(wxVERTICAL);
  AddStretch(*column, 0, kRowStretch);
  column->Add(IndentedRow({baud_label, controls_.baud}), 0, wxEXPAND);
  AddStretch(*column, 0, kRowStretch);
  column->Add(boxes, 0, wxEXPAND);
  AddStretch(*column, 0, kRowStretch);
  // The column sits in a horizontal sizer, where it keeps its least width and is not stretched
  // across.
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  outer->Add(column, 0, wxEXPAND);
  AddSerialPage(page, outer, "UART");
}

void SerialNotebook::AddFlowControlPage() {
  wxPanel* page = pages_.flow_control = NewPagePanel(this);
  controls_.hardware_flow =
      NewRadioBox(page, "Hardware flow control", TextList(line_pair_labels), 3);
  controls_.software_incoming_flow = NewRadioBox(page, "Software incoming flow control",
                                                 ChoiceLabels(software_flow_words.choices), 2);
  controls_.software_outgoing_flow = NewRadioBox(page, "Software outgoing flow control",
                                                 ChoiceLabels(software_flow_words.choices), 2);

  auto* column = new wxBoxSizer(wxVERTICAL);
  AddStretch(*column, 0, kRowStretch);
  // Each box is indented by kIndentWidth, and the gaps between them are kRowGap.
  column->Add(controls_.hardware_flow, 0, wxLEFT, kIndentWidth);
  AddStretch(*column, 0, kRowGap);
  column->Add(controls_.software_incoming_flow, 0, wxLEFT, kIndentWidth);
  AddStretch(*column, 0, kRowGap);
  column->Add(controls_.software_outgoing_flow, 0, wxLEFT, kIndentWidth);
  AddStretch(*column, 0, kRowStretch);
  AddSerialPage(page, column, "Flow Control");
}

// The controls are made in the order of the device's packet settings; on screen the line length
// row comes first.
void SerialNotebook::AddSerialPacketPage() {
  wxPanel* page = pages_.packets = NewPagePanel(this);
  wxStaticText* timeout_label = NewLabel(page, "Input timeout : ");
  // Both packet number fields are sized for kWidestPacketNumber.
  controls_.input_timeout = NewField(page, kTimeoutWidth, 0, kWidestPacketNumber);
  wxStaticText* length_label = NewLabel(page, "Line length : ");
  controls_.line_length = NewField(page, kTimeoutWidth, 0, kWidestPacketNumber);
  wxStaticText* bytes = NewLabel(page, " bytes");
  wxStaticText* milliseconds = NewLabel(page, " ms");
  wxStaticText* delimiters_label = NewLabel(page, "Delimiters : ");
  controls_.delimiters = NewField(page, kDelimitersWidth);

  auto* column = new wxBoxSizer(wxVERTICAL);
  AddStretch(*column, 0, kRowGap);
  // The length row comes first on screen, even though its field was made second.
  column->Add(IndentedRow({length_label, controls_.line_length, bytes}));
  AddStretch(*column, 0, kRowGap);
  column->Add(IndentedRow({timeout_label, controls_.input_timeout, milliseconds}));
  AddStretch(*column, 0, kRowGap);
  column->Add(IndentedRow({delimiters_label, controls_.delimiters}));
  AddStretch(*column, 0, kRowStretch);
  // The Packets page is added after the socket pages, so it is the last tab.
  AddSerialPage(page, column, "Packets");
}
