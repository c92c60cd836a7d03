// The Protocol page, whose choice picks the socket page, and the Rmp Pipe page of "RMP Pipe".
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "page_layout.h"
#include "serial_notebook.h"
#include "serial_vocabulary.h"

namespace {

// Width in pixels of each of the five RMP text fields. The labels differ in length, so the
// stretching gap in each row takes up the difference.
constexpr int kFieldWidth = 100;

// A label, a stretching gap and its field (and its unit), with 7 pixels above and below.
void AddRmpRow(wxSizer& column, wxWindow* label, wxWindow* field, wxWindow* unit = nullptr) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(label);
  // The gap grows with the row, so each field and its unit end at the row's right and the fields
  // line up under one another.
  AddStretch(*row, 10, 0);
  row->Add(field);
  if (unit) row->Add(unit);
  // wxEXPAND makes every row as wide as the column, which is what lets the gap push the fields
  // into one line at the right.
  column.Add(row, 0, wxEXPAND | wxTOP | wxBOTTOM, 7);
}

}  // namespace

void SerialNotebook::AddProtocolPage() {
  wxPanel* page = pages_.protocol = NewPagePanel(this);
  // A single column of the protocol_choices labels. The chosen entry decides which socket page the
  // notebook uses.
  controls_.protocol = NewRadioBox(page, "Protocol :", ChoiceLabels(protocol_choices), 1);

  auto* column = new wxBoxSizer(wxVERTICAL);
  // An empty 30-pixel space above the box.
  column->Add(0, 30);
  column->Add(controls_.protocol, 0, wxLEFT, 20);
  SetPageSizer(page, column);
  AddBuiltPage(page, "Protocol");
  // Each change the user makes calls OnSocketSelection. In wxWidgets, SetSelection from code sends
  // no wxEVT_RADIOBOX, so setting the box from code does not call it.
  controls_.protocol->Bind(wxEVT_RADIOBOX, &SerialNotebook::OnSocketSelection, this);
}

void SerialNotebook::CreateRmpPage() {
  wxPanel* page = pages_.rmp_pipe = NewPagePanel(this);
  wxStaticText* source_label = NewLabel(page, "Source address :");
  controls_.source_address = NewField(page, kFieldWidth);
  wxStaticText* filter_label = NewLabel(page, "Source address filter:");
  controls_.source_address_filter = NewField(page, kFieldWidth);
  wxStaticText* destination_label = NewLabel(page, "Destination address :");
  controls_.destination_address = NewField(page, kFieldWidth);
  wxStaticText* try_label = NewLabel(page, "Transmit try count :");
  controls_.transmit_try_count = NewField(page, kFieldWidth);
  wxStaticText* retry_label = NewLabel(page, "Transmit retry interval :");
  // The unit follows only the retry-interval field. Its leading space keeps it off the field.
  wxStaticText* milliseconds = NewLabel(page, " ms");
  controls_.transmit_retry_interval = NewField(page, kFieldWidth);
  // The line_pair_labels choices, laid out in three columns.
  controls_.io_control = NewRadioBox(page, "I/O control", TextList(line_pair_labels), 3);

  auto* column = new wxBoxSizer(wxVERTICAL);
  AddRmpRow(*column, source_label, controls_.source_address);
  AddRmpRow(*column, filter_label, controls_.source_address_filter);
  AddRmpRow(*column, destination_label, controls_.destination_address);
  AddRmpRow(*column, try_label, controls_.transmit_try_count);
  AddRmpRow(*column, retry_label, controls_.transmit_retry_interval, milliseconds);
  // Two 10-pixel gaps above the I/O box and one below it set it apart from the rows.
  AddStretch(*column, 0, 10);
  AddStretch(*column, 0, 10);
  column->Add(controls_.io_control);
  AddStretch(*column, 0, 10);
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  // The 20-pixel borders keep the column off both side edges. In this horizontal sizer, wxEXPAND
  // stretches the column to the page's height.
  outer->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);
  SetPageSizer(page, outer);
  // Handed over as the socket page named "Rmp Pipe", not added as a built page like the Protocol
  // page.
  AddSocketPage(page, "Rmp Pipe");
}
