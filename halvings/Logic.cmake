# halvings' logic, free of Qt and of files: the figure, the presentation, the
# explanatory picture's table and the depth option that the command line and
# a page's address share.  The desktop build and the browser edition (web/)
# both compile these.
set(halvings_logic_sources Homothety.cpp Homothety.h Explanation.h FigurePicture.cpp FigurePicture.h
    Options.cpp Options.h)
list(TRANSFORM halvings_logic_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
