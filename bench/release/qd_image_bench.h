// The QD image reader against a plain read loop over the same 16 MiB file.
#pragma once

// Prints the figures; whether the goal is met.
bool QdImageFile();
