# Financial years, clearing a year, user logins, passwords and user rights: the stores and the rights grid's
# model are widget-free (corvane_core); the windows are corvane_gui's.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/YearStore.cpp ${CMAKE_CURRENT_LIST_DIR}/YearStore.h
  ${CMAKE_CURRENT_LIST_DIR}/UserStore.cpp ${CMAKE_CURRENT_LIST_DIR}/UserStore.h
  ${CMAKE_CURRENT_LIST_DIR}/RightsStore.cpp ${CMAKE_CURRENT_LIST_DIR}/RightsStore.h
  ${CMAKE_CURRENT_LIST_DIR}/RightsModel.cpp ${CMAKE_CURRENT_LIST_DIR}/RightsModel.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FinancialYears.cpp ${CMAKE_CURRENT_LIST_DIR}/FinancialYears.h
  ${CMAKE_CURRENT_LIST_DIR}/ClearTransactions.cpp ${CMAKE_CURRENT_LIST_DIR}/ClearTransactions.h
  ${CMAKE_CURRENT_LIST_DIR}/UserLogins.cpp ${CMAKE_CURRENT_LIST_DIR}/UserLogins.h
  ${CMAKE_CURRENT_LIST_DIR}/Password.cpp ${CMAKE_CURRENT_LIST_DIR}/Password.h
  ${CMAKE_CURRENT_LIST_DIR}/UserRights.cpp ${CMAKE_CURRENT_LIST_DIR}/UserRights.h
)
