# The opening balances window, its save, search, export and report rows on a chart of 10,000 accounts with
# one line each, and the import of a synthetic year's closing balances.
add_executable(openings_bench ${CMAKE_CURRENT_LIST_DIR}/openings_bench.cpp)
target_link_libraries(openings_bench PRIVATE corvane_gui corvane_benchsupport Qt6::Test corvane_warnings)
