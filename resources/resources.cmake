# Pictures, icons and documents embedded in the program. Each concern keeps
# its own list; the target form of qt_add_resources keeps them in the link.
include(${CMAKE_CURRENT_LIST_DIR}/readme.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/artwork.cmake)
