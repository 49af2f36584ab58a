# Financial years and clearing a year on the synthetic book (100,000 vouchers, 300,000 lines in a year).
add_executable(admin_bench ${CMAKE_CURRENT_LIST_DIR}/admin_bench.cpp)
target_link_libraries(admin_bench PRIVATE corvane_core corvane_benchsupport corvane_warnings)
