// What the windows of the four supported radio types share: the radio rows copied from the type's
// template table, the class-wide scratch rows made of that table, the type's radio notebook as the
// "Radio" page, the encryption level of the card and the radio-type name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "config_frame.h"
#include "encryption_level.h"
#include "quorvel_notebook.h"
#include "radio_rows.h"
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
  RadioTypeFrame(int index, UnitListWindow* list_window, RowTable& empty_config,
                 const char* radio_type_name)
      : QuorvelConfigFrame(index, list_window) {
    if (!static_radio_config) {
      for (quor_config& row : empty_config) row.value = {};
      static_radio_config = empty_config.data();
    }
    radio_rows_ = empty_config;
    for (std::size_t i = 0; i < kRows; ++i) {
      radio_rows_[i].qualifier = qualifiers_[i].data();
      radio_rows_[i].value = {};
    }
    radio_page_ = new TypeNotebook(Notebook());
    Notebook()->SetRadioNotebook(radio_page_);
    // The password is still the empty one: the opener hands the window its password later. The
    // level is what the card's keys are judged by, on the encryption page of a card that has one.
    if (NamesItsDevice()) encryption_level_ = CardEncryptionLevel(GetIndex(), Password());
    StoreBytes(radio_type_name_, radio_type_name);
    FitToPages();
  }

 private:
  static constexpr std::size_t kQualifierSize = 1024;
  static inline quor_config* static_radio_config = nullptr;

  RowTable radio_rows_;
  // Empty for the window's whole life: no radio row is written with a qualifier.
  std::array<std::array<char, kQualifierSize>, kRows> qualifiers_{};
  TypeNotebook* radio_page_ = nullptr;
  std::uint8_t encryption_level_ = 0;
};
