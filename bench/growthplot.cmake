# growthplot: rewriting against memcpy, the turtle walk headless, and a whole
# Draw in the offscreen window.
if(TARGET growthplot_form)
  add_executable(growthplot_bench ${CMAKE_CURRENT_LIST_DIR}/growthplot_bench.cpp)
  target_link_libraries(growthplot_bench PRIVATE growthplot_form benchmark::benchmark)
endif()
