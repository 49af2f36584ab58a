# The day book and the voucher search on the synthetic book (100,000 vouchers, 300,000 lines in a year):
# the day book of a month and of the whole year (query, and the window's Display with its painted grid),
# the GJ report's pagination, and the search of each kind's year.
add_executable(daybook_bench ${CMAKE_CURRENT_LIST_DIR}/daybook_bench.cpp)
target_link_libraries(daybook_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
