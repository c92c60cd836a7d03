// Opening a listed device's configuration window: the password test, the window of the device's
// radio type, the password it keeps and its first reading. The list window opens through it.
#pragma once

class QuorvelListFrame;

// Builds, hands to the list window and reads the window of the device at `index`, which the list
// window then raises; builds nothing when the user gives up at the password prompt.
void OpenConfigWindow(QuorvelListFrame& list_window, int index);
