# Accounts balances and the trial balance on the synthetic book: the first and later Displays of all
# accounts, the eight print variants (rows and pagination), and the ledger and balances spreadsheet exports.
add_executable(balances_bench ${CMAKE_CURRENT_LIST_DIR}/balances_bench.cpp)
target_link_libraries(balances_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
