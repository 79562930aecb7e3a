# growthplot's logic, free of Qt: rewriting, turtle, the Draw action, fit,
# gallery, definition files.  The desktop build and the browser edition
# (web/) both compile these.
set(growthplot_logic_sources Definition.cpp Definition.h LSystem.cpp LSystem.h AvailableMemory.cpp AvailableMemory.h
    Turtle.cpp Turtle.h Plotter.cpp Plotter.h Fit.cpp Fit.h Gallery.cpp Gallery.h LSystemFile.cpp LSystemFile.h Options.cpp Options.h
    SvgPicture.cpp SvgPicture.h ClassicFile.cpp ClassicFile.h)
list(TRANSFORM growthplot_logic_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
