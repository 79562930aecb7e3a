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
          -DCMAKE_BUILD_TYPE=Release -DFRACTALS_ICON_DIR=${FRACTALS_ICON_DIR} > ${FRACTALS_WEB_BUILD}-configure.log
  COMMENT "Configuring the browser edition with emscripten")
add_custom_target(web_edition ALL
  COMMAND ${web_env} ${CMAKE_COMMAND} --build ${FRACTALS_WEB_BUILD} --parallel 2
  DEPENDS ${FRACTALS_WEB_BUILD}/CMakeCache.txt
  COMMENT "Building the browser edition with emscripten"
  USES_TERMINAL)
add_dependencies(web_edition fractals_icons)

# The package carries the site; the launcher links to it.
install(DIRECTORY ${FRACTALS_WEB_BUILD}/site/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fraktaly/web
        FILES_MATCHING PATTERN "*.html")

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

# The site packed, unpacked into a scratch folder and opened from disk: the
# front page's links in Chromium, every page in Firefox.
find_program(FRACTALS_FIREFOX NAMES firefox-esr firefox)
if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER AND FRACTALS_FIREFOX)
  add_test(NAME web_site_from_disk
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/site_test.py ${FRACTALS_WEB_BUILD}/site
                   $<TARGET_FILE:growthplot> $<TARGET_FILE:chaosdice>)
  set_tests_properties(web_site_from_disk PROPERTIES LABELS browser TIMEOUT 600)
else()
  message(WARNING "firefox-esr not found: the site is not checked in Firefox")
endif()

# binomgrid's page shows the presentation's pictures as the desktop decodes
# them: decoded here by the desktop's decoder, packed without loss (see
# web/tools/PicturePack.h) and carried inside the page's module.  The web
# build finds the pack in its own folder.
add_library(picture_pack STATIC ${PROJECT_SOURCE_DIR}/web/tools/PicturePack.cpp
            ${PROJECT_SOURCE_DIR}/web/tools/PicturePack.h)
target_link_libraries(picture_pack PUBLIC graph2d_core)
set_target_properties(picture_pack PROPERTIES AUTOMOC OFF)
add_executable(binomgrid_pack ${PROJECT_SOURCE_DIR}/web/tools/binomgrid_pack.cpp)
target_link_libraries(binomgrid_pack PRIVATE picture_pack binomgrid_logic)
set_target_properties(binomgrid_pack PROPERTIES AUTOMOC OFF)
get_property(binomgrid_jpeg_files GLOBAL PROPERTY BINOMGRID_PICTURE_FILES)
set(FRACTALS_BINOMGRID_PACK ${FRACTALS_WEB_BUILD}/binomgrid-pictures.pack)
add_custom_command(OUTPUT ${FRACTALS_BINOMGRID_PACK}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FRACTALS_WEB_BUILD}
  COMMAND binomgrid_pack ${FRACTALS_BINOMGRID_PACK} ${PROJECT_BINARY_DIR}/binomgrid
  DEPENDS binomgrid_pack ${binomgrid_jpeg_files}
  COMMENT "Packing binomgrid's pictures for its page"
  VERBATIM)
# The pictures of each other language CODE (binomgrid/CODE/Data) in
# binomgrid-pictures-CODE.pack beside it.
get_property(binomgrid_picture_languages GLOBAL PROPERTY BINOMGRID_PICTURE_LANGUAGES)
set(FRACTALS_BINOMGRID_LANGUAGE_PACKS)
foreach(code IN LISTS binomgrid_picture_languages)
  get_property(binomgrid_language_jpeg_files GLOBAL PROPERTY BINOMGRID_PICTURE_FILES_${code})
  set(pack ${FRACTALS_WEB_BUILD}/binomgrid-pictures-${code}.pack)
  add_custom_command(OUTPUT ${pack}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FRACTALS_WEB_BUILD}
    COMMAND binomgrid_pack ${pack} ${PROJECT_BINARY_DIR}/binomgrid/${code}
    DEPENDS binomgrid_pack ${binomgrid_language_jpeg_files}
    COMMENT "Packing binomgrid's pictures in ${code} for its page"
    VERBATIM)
  list(APPEND FRACTALS_BINOMGRID_LANGUAGE_PACKS ${pack})
endforeach()
add_custom_target(binomgrid_page_pictures DEPENDS ${FRACTALS_BINOMGRID_PACK} ${FRACTALS_BINOMGRID_LANGUAGE_PACKS})
add_dependencies(binomgrid_page_pictures binomgrid_data)
add_dependencies(web_edition binomgrid_page_pictures)

add_executable(picture_pack_test ${PROJECT_SOURCE_DIR}/web/tests/PicturePackTest.cpp)
target_link_libraries(picture_pack_test PRIVATE picture_pack GTest::gtest_main)
set_target_properties(picture_pack_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(picture_pack_test TEST_PREFIX web. DISCOVERY_TIMEOUT 60)
if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_binomgrid_page_in_chromium
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/binomgrid_browser_test.py
                   $<TARGET_FILE:binomgrid> $<TARGET_FILE:binomgrid_pack> ${PROJECT_BINARY_DIR}/binomgrid
                   ${FRACTALS_WEB_BUILD}/site/binomgrid.html)
  set_tests_properties(web_binomgrid_page_in_chromium PROPERTIES LABELS browser TIMEOUT 600)
  # The page in English: no Czech letter, the core's messages and the
  # presentation's pictures in English.
  add_test(NAME web_binomgrid_page_in_english
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/binomgrid_language_test.py
                   $<TARGET_FILE:binomgrid> $<TARGET_FILE:binomgrid_pack> ${PROJECT_BINARY_DIR}/binomgrid
                   ${FRACTALS_WEB_BUILD}/site/binomgrid.html)
  set_tests_properties(web_binomgrid_page_in_english PROPERTIES LABELS browser TIMEOUT 600)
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

# The pages' own texts (the front page, common.js) in the catalogue "web";
# every page carries it with its program's and the library's (see the end of
# web/CMakeLists.txt).
fractals_translations(NAME web
                      SOURCES ${PROJECT_SOURCE_DIR}/web/site/common.js ${PROJECT_SOURCE_DIR}/web/site/index.js
                      HTML ${PROJECT_SOURCE_DIR}/web/site/index.html)
add_dependencies(web_edition fractals_catalogues)
add_test(NAME web_page_text_tools
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/web/tests/page_text_tools_test.py ${FRACTALS_LUPDATE})
if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_languages_in_chromium
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/language_test.py
                   ${FRACTALS_WEB_BUILD}/site ${FRACTALS_WEB_BUILD}/test/language.html ${PROJECT_SOURCE_DIR}/translations)
  set_tests_properties(web_languages_in_chromium PROPERTIES LABELS browser TIMEOUT 300)
endif()

# chaosdice's page in English: no Czech letter, the command line's messages.
if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_chaosdice_page_in_english
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/chaosdice_language_test.py
                   $<TARGET_FILE:chaosdice> ${FRACTALS_WEB_BUILD}/site/chaosdice.html)
  set_tests_properties(web_chaosdice_page_in_english PROPERTIES LABELS browser TIMEOUT 300)
endif()

# halvings' page in English: no Czech letter in what it shows, and the
# command line's English message for a bad address option.
if(TARGET halvings AND FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_halvings_page_in_english
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/halvings_language_page_test.py
                   $<TARGET_FILE:halvings> ${FRACTALS_WEB_BUILD}/site/halvings.html)
  set_tests_properties(web_halvings_page_in_english PROPERTIES LABELS browser TIMEOUT 300)
endif()

# discmover's page in English: no Czech letter in what it shows through the
# list, the player and play mode, the move list's English lines and the
# command line's English message for a bad address option.
if(TARGET discmover AND FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_discmover_page_in_english
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/discmover_language_page_test.py
                   $<TARGET_FILE:discmover> ${FRACTALS_WEB_BUILD}/site/discmover.html)
  set_tests_properties(web_discmover_page_in_english PROPERTIES LABELS browser TIMEOUT 300)
endif()

# growthplot's page in Czech: no English caption left, the program's messages
# and the status line in Czech.
if(FRACTALS_SYSTEM_PYTHON AND FRACTALS_CHROMEDRIVER)
  add_test(NAME web_growthplot_page_czech
           COMMAND ${FRACTALS_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/growthplot_language_page_test.py
                   ${FRACTALS_WEB_BUILD}/site)
  set_tests_properties(web_growthplot_page_czech PROPERTIES LABELS browser TIMEOUT 300)
endif()
