# The generator writes the same bytes on every run, whatever the thread count.
if(TARGET assetgen)
  add_test(NAME assets_generator_deterministic
    COMMAND bash -c "rm -rf \"$1\" \"$2\" && \"$0\" \"$1\" && ASSETGEN_THREADS=1 \"$0\" \"$2\" && diff -r \"$1\" \"$2\""
            $<TARGET_FILE:assetgen> ${CMAKE_CURRENT_BINARY_DIR}/assets_run1 ${CMAKE_CURRENT_BINARY_DIR}/assets_run2)
  set_tests_properties(assets_generator_deterministic PROPERTIES LABELS tool TIMEOUT 120)
endif()
