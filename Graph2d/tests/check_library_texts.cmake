# cmake -DCZECH=graph2d_cs.ts -DENGLISH=graph2d_en.ts -P check_library_texts.cmake
# The library's texts are written in both of its programs' languages: the
# English as the catalogues' source, the Czech as its comment, which a
# program shows when no language is chosen.  The catalogues must say the same:
# the Czech catalogue gives the comment, the English one the source, so a
# Czech program reads the same texts with or without its catalogue.
set(failures "")
foreach(pair "CZECH;comment" "ENGLISH;source")
  list(GET pair 0 which)
  list(GET pair 1 expected)
  file(READ ${${which}} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<comment>[^<]*</comment>[ \n]*<translation>[^<]*</translation>"
         messages "${text}")
  list(LENGTH messages count)
  if(count EQUAL 0)
    string(APPEND failures "${${which}}: no bilingual texts found\n")
  endif()
  foreach(message IN LISTS messages)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" source "${message}")
    string(REGEX REPLACE "^.*<comment>([^<]*)</comment>.*$" "\\1" comment "${message}")
    string(REGEX REPLACE "^.*<translation>([^<]*)</translation>$" "\\1" translation "${message}")
    if(NOT translation STREQUAL ${expected})
      string(APPEND failures "${${which}}: '${source}' is translated '${translation}', not '${${expected}}'\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the library's bilingual texts agree with their catalogues")
