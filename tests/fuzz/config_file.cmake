add_rmp_fuzzer(fuzz_config_file ${CMAKE_CURRENT_LIST_DIR}/fuzz_config_file.cpp app_model)
