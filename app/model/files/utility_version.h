// The utility's own version: shown on the logo page after the utility name and written into
// configuration files as the major number, a point and the minor text.
#pragma once

inline constexpr int kUtilityMajorVersion = 2;
inline constexpr char kUtilityMinorVersion[] = "31 ";
