# The navigation layers of every scene in the build list, built once here so that no run of the
# program (a player's first start, a fresh test machine) has to voxelize its ground. The program
# checks each file against its ground and builds afresh when the data has changed since.
include(GNUInstallDirs)
set(FL_NAV_LAYERS ${PROJECT_BINARY_DIR}/nav-layers)
file(GLOB_RECURSE scene_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.json)
add_custom_command(
  OUTPUT ${FL_NAV_LAYERS}/baked
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:frontline> -DDATA=${PROJECT_SOURCE_DIR}/data
          -DOUT=${FL_NAV_LAYERS} -P ${PROJECT_SOURCE_DIR}/cmake/bake_nav_layers.cmake
  DEPENDS frontline ${scene_data} ${PROJECT_SOURCE_DIR}/cmake/bake_nav_layers.cmake
  COMMENT "Baking the navigation layers of the build list's scenes"
  VERBATIM)
add_custom_target(nav-layers ALL DEPENDS ${FL_NAV_LAYERS}/baked)
install(DIRECTORY ${FL_NAV_LAYERS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/frontline44/nav-layers
        FILES_MATCHING PATTERN "*.navlayers")
