# cmake -DCATALOGUE=copy.ts -DSOURCE=translations/x.ts -P CheckCatalogue.cmake
# Fails when lupdate left an unfinished or an obsolete text in the copy of a
# catalogue: the texts in the code and the catalogue must agree.
file(READ ${CATALOGUE} text)
string(REGEX MATCHALL "type=\"(unfinished|obsolete|vanished)\"" marks "${text}")
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|obsolete|vanished)\"" bad "${text}")
list(LENGTH marks count)
if(count GREATER 0)
  set(lines "")
  foreach(entry IN LISTS bad)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "  \\2: \\1" line "${entry}")
    string(APPEND lines "${line}\n")
  endforeach()
  message(FATAL_ERROR "${SOURCE}: ${count} text(s) to finish (run the target fractals_update_translations, then "
                      "translate or delete them):\n${lines}")
endif()
