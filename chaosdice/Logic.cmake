# chaosdice's logic, free of Qt: the game, the presets, and custom iterated
# function systems (the model, its drawing, the classic IFS files, the
# gallery, zoom's arithmetic), and the picture options that the command line
# and a page's address share.  The desktop build and the browser edition
# (web/) both compile these.
set(chaosdice_logic_sources ChaosGame.cpp ChaosGame.h ChaosRandom.h IfsPresets.cpp PointLoop.h AffineMap.h
    IfsModel.cpp IfsModel.h IfsRender.cpp IfsRender.h IfsFile.cpp IfsFile.h IfsGallery.cpp IfsGallery.h
    PresetByMap.cpp PresetByMap.h IfsZoom.cpp IfsZoom.h Options.cpp Options.h)
# The maps as shapes: the editor's view and --show-maps.
list(APPEND chaosdice_logic_sources MapShapes.cpp MapShapes.h)
list(TRANSFORM chaosdice_logic_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
