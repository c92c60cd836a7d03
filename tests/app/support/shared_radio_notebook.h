// A radio notebook built from nothing but the elements that every radio type shares: the
// network-name and station-name fields on "Basic", the MAC-address group on "Advanced", for rows
// 0 to 2 of the window's radio rows. It tries those elements inside a real window.
#pragma once

#include "pages/radio_type_notebook.h"

namespace guitest {

class SharedRadioNotebook : public RadioTypeNotebook {
 public:
  explicit SharedRadioNotebook(QuorvelNotebook* parent);
};

}  // namespace guitest
