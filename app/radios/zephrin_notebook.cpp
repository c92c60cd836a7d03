// The "Zephrin" radio notebook.
#include "zephrin_notebook.h"

ZephrinNotebook::ZephrinNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {}
