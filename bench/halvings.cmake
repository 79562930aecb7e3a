# halvings: one frame of a phase (reload of the background file, the two
# pastes, 729 triangles), its parts, the figure M, and a whole presentation,
# all headless.
if(TARGET halvings_logic AND TARGET halvings_explanation)
  get_target_property(halvings_bench_explanation halvings_explanation BMP_FILE)
  add_executable(halvings_bench ${CMAKE_CURRENT_LIST_DIR}/halvings_bench.cpp)
  target_link_libraries(halvings_bench PRIVATE halvings_logic benchmark::benchmark)
  target_compile_definitions(halvings_bench PRIVATE HALVINGS_EXPLANATION_BMP="${halvings_bench_explanation}")
  add_dependencies(halvings_bench halvings_explanation)
  set_target_properties(halvings_bench PROPERTIES AUTOMOC OFF)
endif()
