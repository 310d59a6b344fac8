# The code keeps one vocabulary: no old name of tools/vocabulary/vocabulary.tsv may come back
# anywhere in the tracked files (a checkout without git skips it).
add_test(NAME vocabulary_guard
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/vocabulary/vocabulary.py check
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(vocabulary_guard PROPERTIES SKIP_RETURN_CODE 77)
