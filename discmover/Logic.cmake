# discmover's logic, free of Qt: the move list, the towers (positions,
# optimal moves, the game, playback), the graph of all positions and its
# picture, and the options that the command line and a page's address share.
# The desktop build and the browser edition (web/) both compile these.
set(discmover_logic_sources Hanoi.cpp Hanoi.h Towers.cpp Towers.h Options.cpp Options.h
    StateGraph.cpp StateGraph.h GraphPicture.cpp GraphPicture.h)
list(TRANSFORM discmover_logic_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
