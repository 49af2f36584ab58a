# The account picker and the lines grid.
corvane_add_test(tst_accountsearch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accountsearch.cpp LIBS corvane_core)
corvane_add_test(tst_linegridmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linegridmodel.cpp LIBS corvane_core)
corvane_add_test(tst_linegrid SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linegrid.cpp LIBS corvane_gui)

# A window to look at the grid and the picker on a screen (e.g. under Xvfb); not a test and not part of Corvane.
add_executable(linegrid_host ${CMAKE_CURRENT_LIST_DIR}/linegrid_host.cpp)
target_link_libraries(linegrid_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
