# The lines grid and the account picker on a generated chart of 10,000 accounts (tools/synthbook).
add_executable(lines_bench ${CMAKE_CURRENT_LIST_DIR}/lines_bench.cpp)
target_link_libraries(lines_bench PRIVATE corvane_gui corvane_benchsupport Qt6::Test corvane_warnings)
