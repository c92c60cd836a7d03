// Opening a listed device's configuration window: the password test, the window of the device's
// radio type, the password it keeps and its first reading. The list window opens through it.
#pragma once

class QuorvelListFrame;
class UnitWindow;

// The new window, read and shown from the device but not yet raised; none when the user gave up
// at the password prompt.
UnitWindow* OpenConfigWindow(QuorvelListFrame& list_window, int index);
