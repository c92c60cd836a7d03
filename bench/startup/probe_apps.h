// The two programs that the benchmark starts and measures: the utility, and an empty frame as the
// toolkit's own baseline. Each reports "shown <rows>" on standard output once its window is on
// the screen, then ends.
#pragma once

class wxApp;

wxApp* NewUtilityProbe();
wxApp* NewEmptyFrameProbe();
