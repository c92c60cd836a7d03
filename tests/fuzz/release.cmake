add_rmp_fuzzer(fuzz_release ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_release.cpp records)
