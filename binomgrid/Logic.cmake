# binomgrid's logic, free of Qt: Pascal's rows, the residue, parity and
# number pictures, the presentation, the picture options that the
# command line and a page's address share, and what a cell holds.  The
# desktop build and the browser edition (web/) both compile these.
set(binomgrid_logic_sources PascalRows.h ResidueTriangle.cpp ResidueTriangle.h Presentation.cpp Presentation.h
    PictureFolder.cpp PictureFolder.h TrianglePicture.cpp TrianglePicture.h Options.cpp Options.h
    CellFacts.cpp CellFacts.h CellPicture.cpp CellPicture.h)
list(TRANSFORM binomgrid_logic_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
