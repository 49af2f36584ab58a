# The chart of accounts report on a generated chart of 10,000 accounts: rows, pagination, preview.
add_executable(acclist_bench ${CMAKE_CURRENT_LIST_DIR}/acclist_bench.cpp)
target_link_libraries(acclist_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
