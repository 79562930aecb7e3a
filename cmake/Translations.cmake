# The catalogues of the texts a person reads: translations/NAME_LANG.ts, one
# per catalogue and language (Qt Linguist's format).  Every build reads the
# sources again with lupdate into a copy of each catalogue and fails when the
# copy holds an unfinished text (new in the code, not yet translated) or an
# obsolete one (gone from the code); the checked copy is then compiled
# (lrelease) and built into the program as :/i18n/NAME_LANG.qm.
#
#   fractals_translations([TARGET target] NAME name SOURCES file... [HTML page.html...])
#
# The pages' texts go into the same catalogues: SOURCES may list the pages'
# scripts (their qsTranslate calls), HTML their pages (the elements marked
# data-tr and the attributes title, aria-label, placeholder and alt, in the
# context "PAGE page"); web/tools/page_texts.py gathers both for lupdate.
# Each checked catalogue is also written as catalogues/NAME_LANG.json in the
# build folder, which the browser edition builds into its pages (the target
# fractals_catalogues makes them all).  Without TARGET the catalogue is
# checked and written out but built into no program (the pages' own).
#
# A third language is a new translations/NAME_LANG.ts for each NAME (copy the
# English ones and translate them); nothing else changes.  The target
# fractals_update_translations writes what the sources hold into the .ts
# files (new texts unfinished), for a translator to finish.

# Debian's qt6-l10n-tools: the tools alone, without Qt's CMake package for them.
find_program(FRACTALS_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
             /usr/lib/qt6/bin REQUIRED)
find_program(FRACTALS_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
             /usr/lib/qt6/bin REQUIRED)

set(FRACTALS_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
# The calls that mark a text, besides Qt's tr() and translate(): the Qt-free
# core's g2d::Translate, the Qt layer's g2d::QtTranslate before the
# application exists and the library's bilingual g2d::LibraryText.
# The include path lets lupdate follow "program/Header.h" to the classes'
# namespaces, so that a context is the class's full name, as tr() uses it.
set(FRACTALS_LUPDATE_OPTIONS -locations none -I ${PROJECT_SOURCE_DIR}
    -tr-function-alias translate+=Translate,translate+=QtTranslate,translate+=LibraryText,QT_TRANSLATE_NOOP+=G2D_TEXT_NOOP)
if(NOT TARGET fractals_update_translations)
  add_custom_target(fractals_update_translations)
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(FRACTALS_CATALOGUE_JSON_DIR ${PROJECT_BINARY_DIR}/catalogues)
file(MAKE_DIRECTORY ${FRACTALS_CATALOGUE_JSON_DIR})
if(NOT TARGET fractals_catalogues)
  add_custom_target(fractals_catalogues)
endif()

function(fractals_translations)
  cmake_parse_arguments(TR "" "TARGET;NAME" "SOURCES;HTML" ${ARGN})
  file(GLOB ts_files CONFIGURE_DEPENDS ${FRACTALS_TRANSLATIONS_DIR}/${TR_NAME}_*.ts)
  if(NOT ts_files)
    message(FATAL_ERROR "no catalogue translations/${TR_NAME}_*.ts")
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  file(MAKE_DIRECTORY ${work})
  # The pages' HTML and scripts reach lupdate as the texts gathered from
  # them (lupdate's own script reader stops at async functions).
  set(lupdate_sources)
  set(page_texts)
  set(page_texts_tool ${PROJECT_SOURCE_DIR}/web/tools/page_texts.py)
  foreach(source IN LISTS TR_SOURCES TR_HTML)
    if(source MATCHES "\\.(js|html)$")
      get_filename_component(file_name ${source} NAME)
      set(texts ${work}/${TR_NAME}_texts/${file_name}.js)
      add_custom_command(OUTPUT ${texts}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${work}/${TR_NAME}_texts
        COMMAND ${Python3_EXECUTABLE} ${page_texts_tool} ${source} ${texts}
        DEPENDS ${source} ${page_texts_tool}
        COMMENT "Gathering the texts of ${file_name}"
        VERBATIM)
      list(APPEND lupdate_sources ${texts})
      list(APPEND page_texts ${texts})
    else()
      list(APPEND lupdate_sources ${source})
    endif()
  endforeach()
  # lupdate reads its source list from a file: the list may be long.
  set(list_file ${work}/${TR_NAME}_sources.lst)
  string(REPLACE ";" "\n" list_text "${lupdate_sources}")
  file(GENERATE OUTPUT ${list_file} CONTENT "${list_text}\n")
  set(qm_files)
  set(json_files)
  set(json_tool ${PROJECT_SOURCE_DIR}/web/tools/catalogue_json.py)
  foreach(ts IN LISTS ts_files)
    get_filename_component(base ${ts} NAME_WE)
    set(copy ${work}/${base}.ts)
    set(qm ${work}/${base}.qm)
    set(json ${FRACTALS_CATALOGUE_JSON_DIR}/${base}.json)
    add_custom_command(OUTPUT ${qm} ${json}
      COMMAND ${CMAKE_COMMAND} -E copy ${ts} ${copy}
      COMMAND ${FRACTALS_LUPDATE} -silent ${FRACTALS_LUPDATE_OPTIONS} @${list_file} -ts ${copy}
      COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${copy} -DSOURCE=${ts} -P ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake
      COMMAND ${FRACTALS_LRELEASE} -silent ${copy} -qm ${qm}
      COMMAND ${Python3_EXECUTABLE} ${json_tool} convert ${copy} ${json}
      DEPENDS ${ts} ${lupdate_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake ${json_tool}
      COMMENT "Checking and compiling the catalogue ${base}"
      VERBATIM)
    list(APPEND qm_files ${qm})
    list(APPEND json_files ${json})
  endforeach()
  add_custom_target(fractals_update_translations_${TR_NAME}
    COMMAND ${FRACTALS_LUPDATE} -silent ${FRACTALS_LUPDATE_OPTIONS} @${list_file} -ts ${ts_files}
    DEPENDS ${page_texts}
    VERBATIM)
  add_dependencies(fractals_update_translations fractals_update_translations_${TR_NAME})
  # One target makes the catalogues (the programs that carry them wait for
  # it), so that the pages can have them without building any program.
  set(all)
  if(NOT TR_TARGET)
    set(all ALL)
  endif()
  add_custom_target(fractals_catalogue_${TR_NAME} ${all} DEPENDS ${qm_files} ${json_files})
  add_dependencies(fractals_catalogues fractals_catalogue_${TR_NAME})
  set_property(GLOBAL APPEND PROPERTY FRACTALS_CATALOGUES ${qm_files})
  if(TR_TARGET)
    add_dependencies(${TR_TARGET} fractals_catalogue_${TR_NAME})
    set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
    qt_add_resources(${TR_TARGET} ${TR_NAME}_catalogues PREFIX /i18n BASE ${work} FILES ${qm_files})
  endif()
endfunction()
