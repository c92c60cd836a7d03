// What the windows of the four supported radio types share: the radio rows copied from the type's
// template table, the class-wide scratch rows made of that table, the type's radio notebook as the
// "Radio" page, the encryption rows and page of a card that takes keys, and the radio-type name.
// A type's window is this template given its notebook, its table and its name.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "model/radio_types/radio_rows.h"
#include "model/rows/row_tables.h"
#include "model/rows/row_text.h"
#include "pages/encrypt_page.h"
#include "pages/quorvel_notebook.h"
#include "pages/radio_type_notebook.h"
#include "radios/encryption_level.h"
#include "windows/config_frame.h"

// The radio type's name exactly as its card reports it, as a template argument.
template <std::size_t kSize>
struct RadioTypeName {
  consteval RadioTypeName(const char (&name)[kSize]) { std::copy_n(name, kSize, text); }
  char text[kSize];
};

// `kEmptyConfig` is the type's template table; the first window of the type makes it the scratch
// rows that all its windows share.
template <class TypeNotebook, auto& kEmptyConfig, RadioTypeName kName>
class RadioTypeFrame : public QuorvelConfigFrame {
 public:
  static constexpr const char* kRadioTypeName = kName.text;
  static constexpr std::size_t kRows =
      std::tuple_size_v<std::remove_reference_t<decltype(kEmptyConfig)>>;

  // The requests made while the window is built carry `password`, the one the device took.
  RadioTypeFrame(int index, UnitListWindow* list_window, const wxString& password = wxString())
      : QuorvelConfigFrame(index, list_window, password) {
    if (!static_radio_config) static_radio_config = MakeScratchRows(kEmptyConfig);
    CopyTemplateRows(kEmptyConfig, radio_rows_, qualifiers_);
    radio_page_ = new TypeNotebook(Notebook(), *this);
    Notebook()->SetRadioNotebook(radio_page_);
    // With the password the window was built with: a device that has one refuses the empty one.
    encryption_level_ = CardEncryptionLevel(Device());
    // After the radio notebook's own pages, so that its tab comes last.
    if (encryption_level_ != 0) {
      SetUpEncryptRows();
      new EncryptPage(radio_page_, static_cast<char>(encryption_level_));
    }
    StoreBytes(radio_type_name_, kRadioTypeName);
    FitToPages();
  }

  quor_config* RadioConfigArray() override { return radio_rows_.data(); }
  quor_config* StaticRadioConfigArray() override { return static_radio_config; }
  int RadioConfigSize() override { return static_cast<int>(kRows); }

  RadioTypeNotebook* RadioPage() const { return radio_page_; }
  // The level of a card that takes keys, as it answered while the window was built; 0 when it
  // takes none or did not answer.
  std::uint8_t EncryptionLevel() const { return encryption_level_; }

 private:
  static inline quor_config* static_radio_config = nullptr;

  RadioRowTable<kRows> radio_rows_;
  std::array<QualifierBuffer, kRows> qualifiers_{};
  RadioTypeNotebook* radio_page_ = nullptr;
  std::uint8_t encryption_level_ = 0;
};
