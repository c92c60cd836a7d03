# Integration tests: each binary runs in its own pair of namespaces with the device peer.
function(add_rmp_integration name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE rmp rmp_test_support rmp_testnet_main)
endfunction()

add_rmp_integration(transport_it transport_it.cpp)
add_testnet_test(transport_it transport_it TIMEOUT 120)
add_rmp_integration(discovery_it discovery_it.cpp)
add_testnet_test(discovery_it discovery_it TIMEOUT 120)
add_rmp_integration(silent_device_it silent_device_it.cpp)
add_testnet_test(silent_device_it silent_device_it TIMEOUT 60)
add_rmp_integration(own_address_it own_address_it.cpp)
add_testnet_test(own_address_it own_address_it TIMEOUT 60 HARNESS_ARGS --no-own-name)
