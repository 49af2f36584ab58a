# The application shell: login, main window, menus, window catalog and the back-up program's start.
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoginForm.cpp ${CMAKE_CURRENT_LIST_DIR}/LoginForm.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuTable.cpp ${CMAKE_CURRENT_LIST_DIR}/MenuTable.h
  ${CMAKE_CURRENT_LIST_DIR}/Parent.cpp ${CMAKE_CURRENT_LIST_DIR}/Parent.h
  ${CMAKE_CURRENT_LIST_DIR}/ProductWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Startup.cpp ${CMAKE_CURRENT_LIST_DIR}/Startup.h
  ${CMAKE_CURRENT_LIST_DIR}/SterrowLauncher.cpp ${CMAKE_CURRENT_LIST_DIR}/SterrowLauncher.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowCatalog.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowCatalog.h
)
# The login's database side is widget-free, so that it is tested without a screen.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoginStore.cpp ${CMAKE_CURRENT_LIST_DIR}/LoginStore.h
)
