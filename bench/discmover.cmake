# discmover: the graph of all positions, built and drawn as the window
# redraws it on every frame of the playback, headless.
if(TARGET discmover_logic)
  add_executable(discmover_bench ${CMAKE_CURRENT_LIST_DIR}/discmover_bench.cpp)
  target_link_libraries(discmover_bench PRIVATE discmover_logic benchmark::benchmark)
  set_target_properties(discmover_bench PROPERTIES AUTOMOC OFF)
endif()
