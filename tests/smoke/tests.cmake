add_test(NAME smoke_window COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:tempora>)
set_tests_properties(smoke_window PROPERTIES TIMEOUT 120
  ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
# The same through OpenGL, as on a machine with a GPU: without one the window draws in software.
add_test(NAME smoke_window_opengl
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:tempora> opengl)
set_tests_properties(smoke_window_opengl PROPERTIES TIMEOUT 120
  ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache;SDL_RENDER_DRIVER=opengl")
