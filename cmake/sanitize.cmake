# Sanitizer builds: configure with -DGAME_SANITIZE=address (or address,undefined) into a build
# folder of its own. Every program is then built with the sanitizers, and with cmake/lsan.supp built
# in, so that the build steps that run tools and the tests need no LSAN_OPTIONS of their own.
set(GAME_SANITIZE "" CACHE STRING "Sanitizers to build everything with, e.g. address,undefined")
if(GAME_SANITIZE)
  add_compile_options(-fsanitize=${GAME_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${GAME_SANITIZE})
  # Everything runs a few times slower: the tests' time limits grow alike.
  set(GAME_TEST_TIME_SCALE 4)
else()
  set(GAME_TEST_TIME_SCALE 1)
endif()

# Adds the suppressions to every program of the source tree; call once, at the end of the top
# CMakeLists.txt.
function(game_sanitize_programs)
  if(NOT GAME_SANITIZE)
    return()
  endif()
  # A new suppression reaches the programs on the next build, not only on a fresh configure.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/lsan.supp)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/lsan.supp lines REGEX "^[^#]")
  string(JOIN "\\n" GAME_LSAN_SUPPRESSIONS ${lines})
  set(source ${CMAKE_BINARY_DIR}/lsan_suppressions.cpp)
  file(WRITE ${source}.in
    "// Written by cmake/sanitize.cmake from cmake/lsan.supp.\n"
    "extern \"C\" const char* __lsan_default_suppressions() {\n"
    "    return \"@GAME_LSAN_SUPPRESSIONS@\";\n}\n"
    "// A suppressed leak is no finding: its report would break a program's own one-line messages.\n"
    "extern \"C\" const char* __lsan_default_options() {\n"
    "    return \"print_suppressions=0\";\n}\n")
  configure_file(${source}.in ${source} @ONLY)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${source})
      endif()
    endforeach()
  endwhile()
endfunction()
