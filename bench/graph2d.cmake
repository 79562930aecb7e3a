add_executable(graph2d_bench ${CMAKE_CURRENT_LIST_DIR}/graph2d_bench.cpp)
target_link_libraries(graph2d_bench PRIVATE graph2d_core benchmark::benchmark)
