# The chart of accounts report on a generated chart of 10,000 accounts: rows, pagination, preview.
# The chart generator is the synthetic book's (tools/synthbook); without the tools folder, the chart
# benchmark's fragment builds it as corvane_synthchart.
add_executable(acclist_bench ${CMAKE_CURRENT_LIST_DIR}/acclist_bench.cpp)
target_include_directories(acclist_bench PRIVATE ${CMAKE_SOURCE_DIR}/tools/synthbook)
target_compile_definitions(acclist_bench PRIVATE ACCLIST_BENCH_DB_DIR="${CMAKE_SOURCE_DIR}/db")
if(TARGET corvane_synthbook)
  target_link_libraries(acclist_bench PRIVATE corvane_gui corvane_synthbook corvane_warnings)
else()
  target_link_libraries(acclist_bench PRIVATE corvane_gui corvane_synthchart corvane_warnings)
endif()
