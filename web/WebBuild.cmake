# Included by the top-level CMakeLists.txt: builds the browser edition with
# emscripten beside the desktop build (in <build>/web) and checks that the
# same C++ draws the same pixels in both.

# The desktop half of the exactness check.
add_executable(web_scene_native ${PROJECT_SOURCE_DIR}/web/tests/scene_native.cpp
               ${PROJECT_SOURCE_DIR}/web/tests/Scene.cpp ${PROJECT_SOURCE_DIR}/web/tests/Scene.h
               ${PROJECT_SOURCE_DIR}/web/tests/ProgramScenes.cpp ${PROJECT_SOURCE_DIR}/web/tests/ProgramScenes.h)
target_link_libraries(web_scene_native PRIVATE graph2d_core growthplot_logic chaosdice_logic)
set_target_properties(web_scene_native PROPERTIES AUTOMOC OFF)

# The desktop half of the web benchmark (node <build>/web/web_bench.js is the other).
add_executable(web_bench_native ${PROJECT_SOURCE_DIR}/web/bench/bench_native.cpp
               ${PROJECT_SOURCE_DIR}/web/bench/WebBench.cpp ${PROJECT_SOURCE_DIR}/web/bench/WebBench.h)
target_link_libraries(web_bench_native PRIVATE graph2d_core growthplot_logic chaosdice_logic)
set_target_properties(web_bench_native PROPERTIES AUTOMOC OFF)

find_program(FRACTALS_EMCMAKE emcmake)
find_program(FRACTALS_NODE node)
if(NOT FRACTALS_EMCMAKE OR NOT FRACTALS_NODE)
  message(WARNING "emcmake or node not found: the browser edition is not built (scripts/test installs emscripten)")
  return()
endif()

# Debian's emscripten runs its JavaScript optimizer on the system's Node,
# which does not look in Debian's own module folder, where acorn is.
find_path(FRACTALS_NODE_MODULES acorn PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH)
set(web_env ${CMAKE_COMMAND} -E env --unset=CMAKE_CXX_COMPILER_LAUNCHER --unset=CMAKE_C_COMPILER_LAUNCHER)
if(FRACTALS_NODE_MODULES)
  list(APPEND web_env NODE_PATH=${FRACTALS_NODE_MODULES})
endif()

set(FRACTALS_WEB_BUILD ${PROJECT_BINARY_DIR}/web)
# Configured once; after that the web build regenerates itself when web/'s
# CMake files change, as any CMake build does.
add_custom_command(OUTPUT ${FRACTALS_WEB_BUILD}/CMakeCache.txt
  COMMAND ${web_env} ${FRACTALS_EMCMAKE} ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/web -B ${FRACTALS_WEB_BUILD}
          -DCMAKE_BUILD_TYPE=Release > ${FRACTALS_WEB_BUILD}-configure.log
  COMMENT "Configuring the browser edition with emscripten")
add_custom_target(web_edition ALL
  COMMAND ${web_env} ${CMAKE_COMMAND} --build ${FRACTALS_WEB_BUILD} --parallel 2
  DEPENDS ${FRACTALS_WEB_BUILD}/CMakeCache.txt
  COMMENT "Building the browser edition with emscripten"
  USES_TERMINAL)

add_test(NAME web_scene_matches_desktop
         COMMAND bash ${PROJECT_SOURCE_DIR}/web/tests/scene_test.sh $<TARGET_FILE:web_scene_native>
                 ${FRACTALS_NODE} ${FRACTALS_WEB_BUILD}/web_scene.js)

# The page tests drive Debian's chromium through Debian's python3-selenium,
# which only Debian's own Python finds.
find_program(FRACTALS_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(FRACTALS_CHROMEDRIVER chromedriver)
if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_scene_in_chromium
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/scene_browser_test.py
                   $<TARGET_FILE:web_scene_native> ${FRACTALS_WEB_BUILD}/test/scene.html)
  set_tests_properties(web_scene_in_chromium PROPERTIES LABELS browser TIMEOUT 300)
  add_test(NAME web_growthplot_page
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/growthplot_page_test.py
                   $<TARGET_FILE:growthplot> ${FRACTALS_WEB_BUILD}/site)
  set_tests_properties(web_growthplot_page PROPERTIES LABELS browser TIMEOUT 600)
else()
  message(WARNING "chromium's driver or Debian's python3 not found: the page tests do not run")
endif()

# chaosdice's page module against the desktop's option reader and drawing.
add_executable(web_chaosdice_native ${PROJECT_SOURCE_DIR}/web/tests/chaosdice_native.cpp
               ${PROJECT_SOURCE_DIR}/web/tests/Scene.cpp ${PROJECT_SOURCE_DIR}/web/tests/Scene.h)
target_link_libraries(web_chaosdice_native PRIVATE graph2d_core chaosdice_logic)
set_target_properties(web_chaosdice_native PROPERTIES AUTOMOC OFF)
add_test(NAME web_chaosdice_page_matches_desktop
         COMMAND bash ${PROJECT_SOURCE_DIR}/web/tests/chaosdice_page_test.sh $<TARGET_FILE:web_chaosdice_native>
                 ${FRACTALS_NODE} ${FRACTALS_WEB_BUILD}/chaosdice_page_node.js
                 ${PROJECT_SOURCE_DIR}/web/tests/chaosdice_node.js)
if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_chaosdice_page_in_chromium
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/chaosdice_browser_test.py
                   $<TARGET_FILE:chaosdice> ${FRACTALS_WEB_BUILD}/site/chaosdice.html)
  set_tests_properties(web_chaosdice_page_in_chromium PROPERTIES LABELS browser TIMEOUT 600)
endif()

# halvings' page carries the explanatory picture that the desktop build
# draws; its test compares the page with the command line's figure and with
# the desktop's picture at the end of the presentation.
if(TARGET halvings_explanation)
  add_dependencies(web_edition halvings_explanation)
  get_target_property(halvings_explanation_bmp halvings_explanation BMP_FILE)
  add_executable(web_halvings_native ${PROJECT_SOURCE_DIR}/web/tests/halvings_native.cpp)
  target_link_libraries(web_halvings_native PRIVATE halvings_logic)
  set_target_properties(web_halvings_native PROPERTIES AUTOMOC OFF)
  if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
    add_test(NAME web_halvings_page_in_chromium
             COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/halvings_page_test.py
                     $<TARGET_FILE:halvings> $<TARGET_FILE:web_halvings_native> ${halvings_explanation_bmp}
                     ${FRACTALS_WEB_BUILD}/site/halvings.html)
    set_tests_properties(web_halvings_page_in_chromium PROPERTIES LABELS browser TIMEOUT 600)
  endif()
endif()

# discmover's page against the command line's move lists and positions.
if(TARGET discmover AND FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_discmover_page_in_chromium
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/discmover_page_test.py
                   $<TARGET_FILE:discmover> ${FRACTALS_WEB_BUILD}/site/discmover.html)
  set_tests_properties(web_discmover_page_in_chromium PROPERTIES LABELS browser TIMEOUT 600)
endif()
