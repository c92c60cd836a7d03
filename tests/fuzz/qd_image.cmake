add_rmp_fuzzer(fuzz_qd_image ${CMAKE_CURRENT_LIST_DIR}/fuzz_qd_image.cpp rmp)
