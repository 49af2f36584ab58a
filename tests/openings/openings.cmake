# Opening balances: the store, search, import and report query without widgets; the two windows, the
# report and the export with them.
corvane_add_test(tst_openingbalancestore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_openingbalancestore.cpp LIBS corvane_core)
corvane_add_test(tst_openingbalancesacc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_openingbalancesacc.cpp LIBS corvane_gui)
corvane_add_test(tst_openingfyacc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_openingfyacc.cpp LIBS corvane_gui)
corvane_add_test(tst_accobreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accobreport.cpp LIBS corvane_gui)

# A program that drives the opening balances window in the real main window and saves pictures of the screen,
# AccOB as PDF and the exported workbook (e.g. under Xvfb); not a test and not part of Corvane.
add_executable(openings_host ${CMAKE_CURRENT_LIST_DIR}/openings_host.cpp)
target_link_libraries(openings_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
