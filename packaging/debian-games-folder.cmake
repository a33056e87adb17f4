# Run by CPack on the staged files before the Debian package is made: the game's binary
# moves from usr/bin to usr/games, where Debian keeps games.
file(GLOB staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
foreach(usr ${staged})
  if(EXISTS ${usr}/bin/frontline)
    file(MAKE_DIRECTORY ${usr}/games)
    file(RENAME ${usr}/bin/frontline ${usr}/games/frontline)
    file(REMOVE_RECURSE ${usr}/bin)
  endif()
endforeach()
