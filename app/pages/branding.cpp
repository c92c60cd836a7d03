// The branding defaults; they are in place before the program entry runs.
#include "pages/branding.h"

wxString unitListTitle = "  Client Bridge List";
wxString companyName = "Stelvan Corporation";
wxString companyURL = "http://www.stelvan.example/";
wxString utilityName = "Configuration Utility";

const wxString DefaultConfigFileName = "ZRB_Config.cfg";
const wxString DefaultRmuFileName = "ZRB.rmu";
