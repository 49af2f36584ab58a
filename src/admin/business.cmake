# Welcome screen, help, About, preferences, business details and currency: the stores are widget-free
# (corvane_core); the windows are corvane_gui's.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BusinessStore.cpp ${CMAKE_CURRENT_LIST_DIR}/BusinessStore.h
  ${CMAKE_CURRENT_LIST_DIR}/CurrencyStore.cpp ${CMAKE_CURRENT_LIST_DIR}/CurrencyStore.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpStore.cpp ${CMAKE_CURRENT_LIST_DIR}/HelpStore.h
  ${CMAKE_CURRENT_LIST_DIR}/WelcomeStore.cpp ${CMAKE_CURRENT_LIST_DIR}/WelcomeStore.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/About.cpp ${CMAKE_CURRENT_LIST_DIR}/About.h
  ${CMAKE_CURRENT_LIST_DIR}/CompanyInfo.cpp ${CMAKE_CURRENT_LIST_DIR}/CompanyInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/CurrencySettings.cpp ${CMAKE_CURRENT_LIST_DIR}/CurrencySettings.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpForm.cpp ${CMAKE_CURRENT_LIST_DIR}/HelpForm.h
  ${CMAKE_CURRENT_LIST_DIR}/Navigation.cpp ${CMAKE_CURRENT_LIST_DIR}/Navigation.h
  ${CMAKE_CURRENT_LIST_DIR}/PostingOption.cpp ${CMAKE_CURRENT_LIST_DIR}/PostingOption.h
  ${CMAKE_CURRENT_LIST_DIR}/VouchPrintOpt.cpp ${CMAKE_CURRENT_LIST_DIR}/VouchPrintOpt.h
)
