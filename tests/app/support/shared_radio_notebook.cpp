// The radio notebook of the shared elements.
#include "shared_radio_notebook.h"

namespace guitest {

SharedRadioNotebook::SharedRadioNotebook(QuorvelNotebook* parent) : RadioTypeNotebook(parent) {
  StartBasicPage({.network_name_label = "ESSID :", .top_stretch = 10});
  FinishBasicPage();
  StartAdvancedPage();
  FinishAdvancedPage();
}

}  // namespace guitest
