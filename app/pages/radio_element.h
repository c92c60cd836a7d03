// What a radio type's pages are made of: elements, each the controls that stand for some of the
// window's radio rows, which it finds by the positions it was built with (the type's row enum);
// and RowControl, the base of an element of one control. A radio notebook runs each page
// operation over its elements in page order.
#pragma once

#include <cstddef>
#include <span>

#include <wx/string.h>

#include "rmp/quor_config.h"

class ConfigRows;

class RadioElement {
 public:
  RadioElement(const RadioElement&) = delete;
  RadioElement& operator=(const RadioElement&) = delete;
  virtual ~RadioElement() = default;

  // The window's rows into the controls; no control's handler runs, so what depends on a
  // selection is set here as its handler would set it. `window` gives the facts of the device
  // that an element shows.
  virtual void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) = 0;
  // The controls into `rows`: the window's own, or the scratch rows its display is compared in.
  virtual void SetConfigFromDisplay(std::span<quor_config> rows) const = 0;
  // Appends one message per bad field to `errors`; most elements take whatever they show.
  virtual bool ConfigIsValid(wxString& /*errors*/) const { return true; }

 protected:
  RadioElement() = default;
};

// An element whose one control stands for one row (a label beside it shows no row).
template <class ControlType>
class RowControl : public RadioElement {
 public:
  ControlType* Control() const { return control_; }

 protected:
  RowControl(ControlType* control, std::size_t row) : control_(control), row_(row) {}

  const quor_config& RowOf(std::span<const quor_config> rows) const { return rows[row_]; }
  quor_config& RowOf(std::span<quor_config> rows) const { return rows[row_]; }

 private:
  ControlType* control_;
  std::size_t row_;
};
