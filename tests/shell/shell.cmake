corvane_add_test(tst_login SOURCES tst_login.cpp ShellFixture.h LIBS corvane_gui)
corvane_add_test(tst_parent SOURCES tst_parent.cpp ShellFixture.h LIBS corvane_gui)
corvane_add_test(tst_dbguard SOURCES tst_dbguard.cpp LIBS corvane_gui)
# The one table of windows, and what reads it: menus, welcome-screen links, the catalog of factories.
corvane_add_test(tst_windowtable SOURCES tst_windowtable.cpp LIBS corvane_gui)
# The areas of src/ include one another one way only.
corvane_add_test(tst_arealayers SOURCES tst_arealayers.cpp LIBS Qt6::Core)
target_compile_definitions(tst_arealayers PRIVATE CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# Every window of the table opens inside the work area of the smallest screen, its buttons in view, on a
# screen of that size.
corvane_add_test(tst_windowsizes SOURCES tst_windowsizes.cpp ShellFixture.h LIBS corvane_gui)
set_property(TEST tst_windowsizes PROPERTY ENVIRONMENT_MODIFICATION
             "QT_QPA_PLATFORM=set:offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/smallest-screen.json")
