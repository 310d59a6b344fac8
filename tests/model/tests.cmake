# The conjugation line operations under libFuzzer, with address and undefined-behaviour
# checks. The main build uses g++, so the fuzzer is compiled with clang++ on its own, from the
# few sources it needs, and run for a bounded time as one test.
find_program(TEMPORA_CLANGXX NAMES clang++ clang++-14 REQUIRED)
pkg_check_modules(FUZZ_UTF8PROC REQUIRED libutf8proc)

get_filename_component(fuzz_root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR}/fuzz)
set(fuzz_sources
  ${fuzz_dir}/ConjugationLineFuzzer.cpp
  ${fuzz_root}/src/model/ConjugationLine.cpp
  ${fuzz_root}/src/model/Tense.cpp
  ${fuzz_root}/src/model/Nfc.cpp
  ${fuzz_root}/src/model/AnswerMarking.cpp
  ${fuzz_root}/src/platform/Composition.cpp
  ${fuzz_root}/src/platform/TextCase.cpp
  ${fuzz_root}/src/platform/Utf8.cpp)
set(fuzz_binary ${CMAKE_CURRENT_BINARY_DIR}/conjugation_line_fuzzer)
add_custom_command(
  OUTPUT ${fuzz_binary}
  COMMAND ${TEMPORA_CLANGXX} -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
          -fno-sanitize-recover=all -I${fuzz_root}/src ${fuzz_sources}
          ${FUZZ_UTF8PROC_LDFLAGS} -o ${fuzz_binary}
  DEPENDS ${fuzz_sources}
          ${fuzz_root}/src/model/ConjugationLine.h
          ${fuzz_root}/src/model/AnswerMarking.h
          ${fuzz_root}/src/model/Nfc.h
          ${fuzz_root}/src/platform/Composition.h
          ${fuzz_root}/src/platform/TextCase.h
          ${fuzz_root}/src/platform/Utf8.h
  COMMENT "Building the conjugation line fuzzer with clang++"
  VERBATIM)
add_custom_target(model_fuzzer_build ALL DEPENDS ${fuzz_binary})

# New inputs go to a corpus in the build tree; the committed seeds are only read. The test
# command runs a short session; `cmake --build build --target fuzz_long` runs a long one (CI
# runs it after the suite), both over the same corpus.
set(TEMPORA_FUZZ_SECONDS 3 CACHE STRING "Seconds of fuzzing in the test suite")
set(TEMPORA_FUZZ_LONG_SECONDS 300 CACHE STRING "Seconds of fuzzing in the fuzz_long target")
set(fuzz_command
  sh -c "mkdir -p corpus && exec \"$0\" -max_total_time=$1 -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 corpus \"$2\""
  ${fuzz_binary})
add_test(NAME model_conjugation_line_fuzz
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
          ${fuzz_command} ${TEMPORA_FUZZ_SECONDS} ${fuzz_dir}/seeds
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(model_conjugation_line_fuzz PROPERTIES TIMEOUT 120)
add_custom_target(fuzz_long
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
          ${fuzz_command} ${TEMPORA_FUZZ_LONG_SECONDS} ${fuzz_dir}/seeds
  DEPENDS ${fuzz_binary}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  USES_TERMINAL
  VERBATIM)
