add_rmp_fuzzer(fuzz_open_ack ${CMAKE_CURRENT_LIST_DIR}/fuzz_open_ack.cpp rmp)
add_rmp_fuzzer(fuzz_data_reply ${CMAKE_CURRENT_LIST_DIR}/fuzz_data_reply.cpp rmp)
add_rmp_fuzzer(fuzz_poll_reply ${CMAKE_CURRENT_LIST_DIR}/fuzz_poll_reply.cpp rmp)
