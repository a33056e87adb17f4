# fl_layer(NAME DEPS ...) makes the static library fl_NAME from the .cpp files of the
# calling folder. Each layer folder holds one CMakeLists.txt with one such call.
function(fl_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(fl_${name} STATIC ${sources})
  target_include_directories(fl_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(fl_${name} PUBLIC fl_options ${L_DEPS})
  fl_precompiled_headers(fl_${name} libraries)
  set_property(GLOBAL APPEND PROPERTY FL_LAYERS fl_${name})
endfunction()
