# Accounts balances and the trial balance, their printed reports, and the ledger and balances spreadsheet
# exports: widget-free code into corvane_core, windows and layouts into corvane_gui.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccountBalancesQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/AccountBalancesQuery.h
  ${CMAKE_CURRENT_LIST_DIR}/BalancesRows.cpp ${CMAKE_CURRENT_LIST_DIR}/BalancesRows.h
  ${CMAKE_CURRENT_LIST_DIR}/LedgerSheets.cpp ${CMAKE_CURRENT_LIST_DIR}/LedgerSheets.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccBalances.cpp ${CMAKE_CURRENT_LIST_DIR}/AccBalances.h
  ${CMAKE_CURRENT_LIST_DIR}/BalancesModel.cpp ${CMAKE_CURRENT_LIST_DIR}/BalancesModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BalancesReport.cpp ${CMAKE_CURRENT_LIST_DIR}/BalancesReport.h
)
