# The job ledger of a job with 10,000 lines on the synthetic book: the query, the window's Display and the
# report's pagination.
add_executable(jobledger_bench ${CMAKE_CURRENT_LIST_DIR}/jobledger_bench.cpp)
target_link_libraries(jobledger_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
