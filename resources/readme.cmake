# The readme document shown by the readme window.
qt_add_resources(tarvikcore "readme"
    PREFIX "/"
    BASE "${CMAKE_CURRENT_LIST_DIR}"
    FILES ${CMAKE_CURRENT_LIST_DIR}/readme/readme.html)
