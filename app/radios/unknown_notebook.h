// The radio notebook of a radio card that the utility does not support: one page with a notice.
#pragma once

#include "pages/radio_notebook.h"

class wxPanel;

class UnknownNotebook : public RadioNotebook {
 public:
  explicit UnknownNotebook(QuorvelNotebook* parent);

  void CreateDummyPage();

 private:
  wxPanel* notice_page_ = nullptr;
};
