# Saving and loading a 300-line voucher on the synthetic book of 100,000 vouchers: the store and the voucher window.
add_executable(voucher_bench ${CMAKE_CURRENT_LIST_DIR}/voucher_bench.cpp)
target_link_libraries(voucher_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
