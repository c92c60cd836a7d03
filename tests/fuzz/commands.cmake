add_rmp_fuzzer(fuzz_config_reply ${CMAKE_CURRENT_LIST_DIR}/fuzz_config_reply.cpp rmp)
add_rmp_fuzzer(fuzz_reply_copies ${CMAKE_CURRENT_LIST_DIR}/fuzz_reply_copies.cpp rmp)
