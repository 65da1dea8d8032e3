# Aircraft pictures and icons.
#
# The icons are our own drawings, made by tools/drawicons.cpp and committed
# as PNG files. The aircraft pictures are drawn from the catalogue at build
# time (tools/CMakeLists.txt, target tarvikart).
qt_add_resources(tarvikcore "icons"
    PREFIX "/"
    BASE "${CMAKE_CURRENT_LIST_DIR}"
    FILES
        ${CMAKE_CURRENT_LIST_DIR}/icons/feature_extinguisher.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/feature_gunsight.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/feature_featherprop.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/feature_canopy.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/feature_ejectorseat.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/feature_mirror.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/feature_ammocounter.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/flyable.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/ordnance.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/window.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/reference.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/reference_48.png
        ${CMAKE_CURRENT_LIST_DIR}/icons/about.png
)
