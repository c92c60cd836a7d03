// The "Dravlin" radio notebook.
#include "vaskel_notebook.h"

VaskelNotebook::VaskelNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {}
