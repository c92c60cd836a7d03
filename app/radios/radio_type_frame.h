// What the windows of the four supported radio types share: the radio rows copied from the type's
// template table, the class-wide scratch rows made of that table, the type's radio notebook as the
// "Radio" page, the encryption rows and page of a card that takes keys, and the radio-type name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "config_frame.h"
#include "encrypt_page.h"
#include "encryption_level.h"
#include "quorvel_notebook.h"
#include "radio_rows.h"
#include "row_tables.h"
#include "row_text.h"

template <class TypeNotebook, std::size_t kRows>
class RadioTypeFrame : public QuorvelConfigFrame {
 public:
  using RowTable = RadioRowTable<kRows>;

  quor_config* RadioConfigArray() override { return radio_rows_.data(); }
  quor_config* StaticRadioConfigArray() override { return static_radio_config; }
  int RadioConfigSize() override { return static_cast<int>(kRows); }

  TypeNotebook* RadioPage() const { return radio_page_; }
  // The level of a card that takes keys, as it answered while the window was built; 0 when it
  // takes none or did not answer.
  std::uint8_t EncryptionLevel() const { return encryption_level_; }

 protected:
  // `empty_config` is the type's template table; the first window of the type makes it the
  // scratch rows that all its windows share.
  RadioTypeFrame(int index, UnitListWindow* list_window, const wxString& password,
                 RowTable& empty_config, const char* radio_type_name)
      : QuorvelConfigFrame(index, list_window, password) {
    if (!static_radio_config) static_radio_config = MakeScratchRows(empty_config);
    CopyTemplateRows(empty_config, radio_rows_, qualifiers_);
    radio_page_ = new TypeNotebook(Notebook());
    Notebook()->SetRadioNotebook(radio_page_);
    // With the password the window was built with: a device that has one refuses the empty one.
    if (NamesItsDevice()) encryption_level_ = CardEncryptionLevel(GetIndex(), Password());
    // After the radio notebook's own pages, so that its tab comes last.
    if (encryption_level_ != 0) {
      SetUpEncryptRows();
      new EncryptPage(radio_page_, static_cast<char>(encryption_level_));
    }
    StoreBytes(radio_type_name_, radio_type_name);
    FitToPages();
  }

 private:
  static inline quor_config* static_radio_config = nullptr;

  RowTable radio_rows_;
  std::array<QualifierBuffer, kRows> qualifiers_{};
  TypeNotebook* radio_page_ = nullptr;
  std::uint8_t encryption_level_ = 0;
};
