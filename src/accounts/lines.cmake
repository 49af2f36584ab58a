# The lines grid and the account picker. The rules, the query and the models are widget-free (corvane_core)
# so that they are tested and measured without a screen; the views are windows' parts (corvane_gui).
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccountPickerModel.cpp ${CMAKE_CURRENT_LIST_DIR}/AccountPickerModel.h
  ${CMAKE_CURRENT_LIST_DIR}/AccountPickerRules.cpp ${CMAKE_CURRENT_LIST_DIR}/AccountPickerRules.h
  ${CMAKE_CURRENT_LIST_DIR}/AccountSearch.cpp ${CMAKE_CURRENT_LIST_DIR}/AccountSearch.h
  ${CMAKE_CURRENT_LIST_DIR}/GridLine.h
  ${CMAKE_CURRENT_LIST_DIR}/LineGridModel.cpp ${CMAKE_CURRENT_LIST_DIR}/LineGridModel.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccountPicker.cpp ${CMAKE_CURRENT_LIST_DIR}/AccountPicker.h
  ${CMAKE_CURRENT_LIST_DIR}/LineGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/LineGrid.h
)
