# fl_layer(NAME DEPS ...) makes the static library fl_NAME from the .cpp files of the
# calling folder; with FL_UNITY they compile as one file, which reads the headers they share
# once (names local to one file must then differ from those of the others). Each layer folder
# holds one CMakeLists.txt with one such call.
function(fl_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(fl_${name} STATIC ${sources})
  target_include_directories(fl_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(fl_${name} PUBLIC fl_options ${L_DEPS})
  fl_precompiled_headers(fl_${name} libraries)
  if(FL_UNITY)
    set_target_properties(fl_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    # g++ takes each included source for a header, where a class holding a type of the file's
    # own anonymous namespace would be a fault; in a source file it is not.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(fl_${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY FL_LAYERS fl_${name})
endfunction()
