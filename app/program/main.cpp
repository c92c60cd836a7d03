// The program entry: registers the application factory, which the toolkit's entry calls.
#include "program/quorvel_app.h"

wxIMPLEMENT_APP(QuorvelApp);
