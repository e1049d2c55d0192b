# The archive reader and unpacker under AddressSanitizer and UBSan: a seeded mutation run that CI
# keeps short. The real coverage-guided fuzzer needs clang: configure with -DGAME_BUILD_FUZZ=ON and
# run build/archive_fuzzer for a few minutes after changing the reader or the unpacker.
set(ARCHIVE_FUZZ_SOURCES
  ${CMAKE_SOURCE_DIR}/src/archive/archive_format.cpp
  ${CMAKE_SOURCE_DIR}/src/archive/archive_reader.cpp
  ${CMAKE_SOURCE_DIR}/src/archive/archive_stream.cpp
  ${CMAKE_SOURCE_DIR}/src/archive/archive_writer.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/file_stream.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/safe_file.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/archive_fuzz.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/scratch_dir.cpp)
add_executable(archive_fuzz_smoke ${ARCHIVE_FUZZ_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_driver.cpp)
target_include_directories(archive_fuzz_smoke PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(archive_fuzz_smoke PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -O1)
target_link_options(archive_fuzz_smoke PRIVATE -fsanitize=address,undefined)
add_test(NAME archive_fuzz_smoke COMMAND archive_fuzz_smoke 1000)
set_tests_properties(archive_fuzz_smoke PROPERTIES LABELS fuzz
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=halt_on_error=1")

if(GAME_BUILD_FUZZ)
  find_program(CLANGXX NAMES clang++ clang++-14 REQUIRED)
  add_custom_target(archive_fuzzer ALL
    COMMAND ${CLANGXX} -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
            -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_CURRENT_SOURCE_DIR} ${ARCHIVE_FUZZ_SOURCES} -o ${CMAKE_BINARY_DIR}/archive_fuzzer
    DEPENDS ${ARCHIVE_FUZZ_SOURCES}
    COMMENT "Building the archive fuzzer with libFuzzer")
endif()
