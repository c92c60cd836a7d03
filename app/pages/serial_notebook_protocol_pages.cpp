// The Protocol page, whose choice picks the socket page, and the Rmp Pipe page of "RMP Pipe".
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/vocabulary/serial_vocabulary.h"
#include "pages/layout.h"
#include "pages/serial_notebook.h"

namespace {

// The protocol box stands this far below the top of its page.
constexpr int kProtocolTop = 30;
// The widest of the Rmp Pipe values: an RMP address, and no word is wider.
constexpr char kWidestRmpNumber[] = "2147483647";

// A label, a stretching gap and its field (and its unit), with a border above and below.
void AddRmpRow(wxSizer& column, wxWindow* label, wxWindow* field, wxWindow* unit = nullptr) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(label);
  AddStretch(*row, kControlBorder, 0);
  row->Add(field);
  if (unit) row->Add(unit);
  column.Add(row, 0, wxEXPAND | wxTOP | wxBOTTOM, kRowBorder);
}

}  // namespace

void SerialNotebook::AddProtocolPage() {
  wxPanel* page = pages_.protocol = NewPagePanel(this);
  controls_.protocol = NewRadioBox(page, "Protocol :", ChoiceLabels(protocol_choices), 1);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(0, kProtocolTop);
  column->Add(controls_.protocol, 0, wxLEFT, kIndentWidth);
  AddSerialPage(page, column, "Protocol");
  controls_.protocol->Bind(wxEVT_RADIOBOX, &SerialNotebook::OnSocketSelection, this);
}

void SerialNotebook::CreateRmpPage() {
  wxPanel* page = pages_.rmp_pipe = NewPagePanel(this);
  wxStaticText* source_label = NewLabel(page, "Source address :");
  controls_.source_address = NewField(page, kFieldWidth, 0, kWidestRmpNumber);
  wxStaticText* filter_label = NewLabel(page, "Source address filter:");
  controls_.source_address_filter = NewField(page, kFieldWidth, 0, kWidestRmpNumber);
  wxStaticText* destination_label = NewLabel(page, "Destination address :");
  controls_.destination_address = NewField(page, kFieldWidth, 0, kWidestRmpNumber);
  wxStaticText* try_label = NewLabel(page, "Transmit try count :");
  controls_.transmit_try_count = NewField(page, kFieldWidth, 0, kWidestRmpNumber);
  wxStaticText* retry_label = NewLabel(page, "Transmit retry interval :");
  wxStaticText* milliseconds = NewLabel(page, " ms");
  controls_.transmit_retry_interval = NewField(page, kFieldWidth, 0, kWidestRmpNumber);
  controls_.io_control = NewRadioBox(page, "I/O control", TextList(line_pair_labels), 3);

  auto* column = new wxBoxSizer(wxVERTICAL);
  AddRmpRow(*column, source_label, controls_.source_address);
  AddRmpRow(*column, filter_label, controls_.source_address_filter);
  AddRmpRow(*column, destination_label, controls_.destination_address);
  AddRmpRow(*column, try_label, controls_.transmit_try_count);
  AddRmpRow(*column, retry_label, controls_.transmit_retry_interval, milliseconds);
  AddStretch(*column, 0, kControlBorder);
  AddStretch(*column, 0, kControlBorder);
  column->Add(controls_.io_control);
  AddStretch(*column, 0, kControlBorder);
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  outer->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, kIndentWidth);
  AddSocketPage(page, outer, "Rmp Pipe");
}
