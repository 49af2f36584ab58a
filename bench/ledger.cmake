# The account ledger on the synthetic book: the ledger rule, the window's Display and the report's pagination
# for a busy account (20,000 lines in a year of 100,000 vouchers and 300,000 lines).
add_executable(ledger_bench ${CMAKE_CURRENT_LIST_DIR}/ledger_bench.cpp)
target_link_libraries(ledger_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
