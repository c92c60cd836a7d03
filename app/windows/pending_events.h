// Letting the toolkit handle what is pending in the middle of a long operation.
#pragma once

// While the application reports pending events, dispatches the next one: every handler of every
// window may run meanwhile.
void DispatchPendingEvents();
