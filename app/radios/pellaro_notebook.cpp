// The "Pellaro" radio notebook.
#include "pellaro_notebook.h"

PellaroNotebook::PellaroNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {}
