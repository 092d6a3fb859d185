# Runs cross-built programs through a wrapper that gives wine a prefix of
# this build's own, made on first use; no debug output, no sound drivers.
set(QUILLOR_WINE ${CMAKE_CROSSCOMPILING_EMULATOR})
set(QUILLOR_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
