# cmake -DPROGRAM=frontline -DDATA=data -DOUT=folder -P bake_nav_layers.cmake
# Loads each scene of the build list for one headless frame, keeping the layers it builds.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(home ${OUT}/.home)
file(READ ${DATA}/scenes/build.json build_list)
string(JSON count LENGTH "${build_list}" scenes)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON scene GET "${build_list}" scenes ${i})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${home} XDG_CACHE_HOME=${home}
            ${PROGRAM} --headless --scene ${scene} --frames 1 --data ${DATA}
            --prefs ${home}/prefs --bake-nav ${OUT}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(WARNING "${scene}: no navigation layers baked (exit ${status}): ${errors}")
  endif()
endforeach()
file(REMOVE_RECURSE ${home})
file(TOUCH ${OUT}/baked)
