# The chain of the band roads, from a new game through every band, is one of the longest tests: it
# costs the most, so ctest starts it first and runs the rest beside it. Its time limit is the other
# roads' (it took 92 s in a full run on loaded cores). Its entry comes from the test discovery of
# test_road; the properties are set after it.
set(ROAD_CHAIN_TEST "RoadChain.FromANewGameThroughEveryBandEachFromTheSlotTheOneBeforeSaved")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/road_chain_properties.cmake
  "set_tests_properties(${ROAD_CHAIN_TEST} PROPERTIES COST 100000 TIMEOUT ${TEST_E2E_TIMEOUT} LABELS \"e2e;long\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/road_chain_properties.cmake)
