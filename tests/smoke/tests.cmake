add_test(NAME smoke_window COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:tempora>)
set_tests_properties(smoke_window PROPERTIES TIMEOUT 120
  ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
