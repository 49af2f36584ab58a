# The day book, opening a voucher from a report row, the voucher search and the voucher printing window.
# Queries and checks are widget-free (corvane_core); windows and report layouts go into corvane_gui.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DayBookQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/DayBookQuery.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DailyJournal.cpp ${CMAKE_CURRENT_LIST_DIR}/DailyJournal.h
  ${CMAKE_CURRENT_LIST_DIR}/DayBookModel.cpp ${CMAKE_CURRENT_LIST_DIR}/DayBookModel.h
  ${CMAKE_CURRENT_LIST_DIR}/GJReport.cpp ${CMAKE_CURRENT_LIST_DIR}/GJReport.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenVoucherFromLedger.cpp ${CMAKE_CURRENT_LIST_DIR}/OpenVoucherFromLedger.h
)
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VoucherSearchQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherSearchQuery.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FindVoucher.cpp ${CMAKE_CURRENT_LIST_DIR}/FindVoucher.h
  ${CMAKE_CURRENT_LIST_DIR}/VoucherSearchModel.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherSearchModel.h
)
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PrintVouchersRules.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintVouchersRules.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PrintVouchers.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintVouchers.h
)
