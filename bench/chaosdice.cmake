# chaosdice: the presets' million points against a bare loop, and the
# automatic run, all headless.
if(TARGET chaosdice_logic)
  add_executable(chaosdice_bench ${CMAKE_CURRENT_LIST_DIR}/chaosdice_bench.cpp)
  target_link_libraries(chaosdice_bench PRIVATE chaosdice_logic benchmark::benchmark)
  set_target_properties(chaosdice_bench PROPERTIES AUTOMOC OFF)
endif()

# Preset 2 at poster size from the command line: drawing and PNG encoding.
if(TARGET chaosdice_form)
  add_executable(chaosdice_poster_bench ${CMAKE_CURRENT_LIST_DIR}/chaosdice_poster_bench.cpp)
  target_link_libraries(chaosdice_poster_bench PRIVATE chaosdice_form benchmark::benchmark)
endif()

# The editor's shapes: a frame of a dragged map's attractor.
if(TARGET chaosdice_logic)
  add_executable(chaosdice_maps_bench ${CMAKE_CURRENT_LIST_DIR}/chaosdice_maps_bench.cpp)
  target_link_libraries(chaosdice_maps_bench PRIVATE chaosdice_logic benchmark::benchmark)
  set_target_properties(chaosdice_maps_bench PROPERTIES AUTOMOC OFF)
endif()
