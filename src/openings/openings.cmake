# Opening balances: the store, the line search, the balance import, the report's rows and the export's
# layout are widget-free (corvane_core); the two windows and the report layout are corvane_gui's.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OpeningBalanceStore.cpp ${CMAKE_CURRENT_LIST_DIR}/OpeningBalanceStore.h
  ${CMAKE_CURRENT_LIST_DIR}/LineSearch.cpp ${CMAKE_CURRENT_LIST_DIR}/LineSearch.h
  ${CMAKE_CURRENT_LIST_DIR}/ClosingBalanceImport.cpp ${CMAKE_CURRENT_LIST_DIR}/ClosingBalanceImport.h
  ${CMAKE_CURRENT_LIST_DIR}/OpeningBalancesQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/OpeningBalancesQuery.h
  ${CMAKE_CURRENT_LIST_DIR}/OpeningBalancesSheet.cpp ${CMAKE_CURRENT_LIST_DIR}/OpeningBalancesSheet.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccOBReport.cpp ${CMAKE_CURRENT_LIST_DIR}/AccOBReport.h
  ${CMAKE_CURRENT_LIST_DIR}/OpeningBalancesAcc.cpp ${CMAKE_CURRENT_LIST_DIR}/OpeningBalancesAcc.h
  ${CMAKE_CURRENT_LIST_DIR}/OpeningFYAcc.cpp ${CMAKE_CURRENT_LIST_DIR}/OpeningFYAcc.h
)
