# Device texts and the device list's cells, judged by GLib's own UTF-8 rules: GLib is linked for
# this target only.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLIB2 REQUIRED IMPORTED_TARGET glib-2.0)
add_rmp_fuzzer(fuzz_utf8_text ${CMAKE_CURRENT_LIST_DIR}/fuzz_utf8_text.cpp app_model
               PkgConfig::GLIB2)
