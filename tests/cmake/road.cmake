# The chain of the band roads, from a new game through every band, is the longest test: it costs
# the most, so ctest starts it first and runs the rest beside it. Its limit is its own, between five
# and six times its time alone (108 s; 334 s with two whole suites side by side on a loaded machine).
# Its entry comes from the test discovery of test_road; the properties are set after it.
set(ROAD_CHAIN_TEST "RoadChain.FromANewGameThroughEveryBandEachFromTheSlotTheOneBeforeSaved")
math(EXPR ROAD_CHAIN_TIMEOUT "600 * ${GAME_TEST_TIME_SCALE}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/road_chain_properties.cmake
  "set_tests_properties(${ROAD_CHAIN_TEST} PROPERTIES COST 100000 TIMEOUT ${ROAD_CHAIN_TIMEOUT} LABELS \"e2e;long\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/road_chain_properties.cmake)
