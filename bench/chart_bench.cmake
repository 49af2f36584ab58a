# Chart of accounts window, browser and search on a generated chart of 10,000 accounts.
add_executable(chart_bench ${CMAKE_CURRENT_LIST_DIR}/chart_bench.cpp)
target_link_libraries(chart_bench PRIVATE corvane_gui corvane_benchsupport Qt6::Test corvane_warnings)
