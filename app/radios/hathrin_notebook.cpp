// The "Hathrin" radio notebook.
#include "hathrin_notebook.h"

HathrinNotebook::HathrinNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {}
