# The chart of accounts: its store and browser model (no widgets) and its two windows.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChartStore.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartStore.h
  ${CMAKE_CURRENT_LIST_DIR}/ChartBrowserModel.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartBrowserModel.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModifyAccounts.cpp ${CMAKE_CURRENT_LIST_DIR}/ModifyAccounts.h
  ${CMAKE_CURRENT_LIST_DIR}/ChartofAccounts.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartofAccounts.h
)
