# chaosdice: the presets' million points against a bare loop, and the
# automatic run, all headless.
if(TARGET chaosdice_logic)
  add_executable(chaosdice_bench ${CMAKE_CURRENT_LIST_DIR}/chaosdice_bench.cpp)
  target_link_libraries(chaosdice_bench PRIVATE chaosdice_logic benchmark::benchmark)
  set_target_properties(chaosdice_bench PROPERTIES AUTOMOC OFF)
endif()
