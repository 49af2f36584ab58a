# The balance sheet and the income statement: their figures, the scratch table TempBS and the period
# rules are widget-free (corvane_core); the two windows and their report layouts are corvane_gui's.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StatementQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/StatementQuery.h
  ${CMAKE_CURRENT_LIST_DIR}/BalanceSheetStore.cpp ${CMAKE_CURRENT_LIST_DIR}/BalanceSheetStore.h
  ${CMAKE_CURRENT_LIST_DIR}/IncomeStatementQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/IncomeStatementQuery.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StatementReportParts.cpp ${CMAKE_CURRENT_LIST_DIR}/StatementReportParts.h
  ${CMAKE_CURRENT_LIST_DIR}/BalSheetReport.cpp ${CMAKE_CURRENT_LIST_DIR}/BalSheetReport.h
  ${CMAKE_CURRENT_LIST_DIR}/BalanceSheet.cpp ${CMAKE_CURRENT_LIST_DIR}/BalanceSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/IncStatementReport.cpp ${CMAKE_CURRENT_LIST_DIR}/IncStatementReport.h
  ${CMAKE_CURRENT_LIST_DIR}/IncomeStatement.cpp ${CMAKE_CURRENT_LIST_DIR}/IncomeStatement.h
)
