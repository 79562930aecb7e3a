# binomgrid: residue and parity pictures, picture decoding.
if(TARGET binomgrid_logic)
  add_executable(binomgrid_bench ${CMAKE_CURRENT_LIST_DIR}/binomgrid_bench.cpp)
  target_link_libraries(binomgrid_bench PRIVATE binomgrid_logic benchmark::benchmark)
  # The decoding benchmark reads a picture generated beside the program.
  target_compile_definitions(binomgrid_bench PRIVATE BINOMGRID_PROGRAM_FOLDER="${PROJECT_BINARY_DIR}/binomgrid/")
  add_dependencies(binomgrid_bench binomgrid_data)
endif()
