# Installing lays the game out in the standard folders: the program in bin, its data in
# share/frontline44 (found relative to the program, so a copied prefix still runs), a desktop
# entry, icons, AppStream metainfo and a manual page.
include(GNUInstallDirs)
set(FL_APP_ID org.frontline44.Frontline44)

# The desktop entry and the metainfo carry the game's summary in every language of the phrase
# table, read from it here so the two never drift apart.
file(READ ${PROJECT_SOURCE_DIR}/data/text/game.json phrases)
string(JSON FL_SUMMARY GET "${phrases}" game.summary en)
string(JSON language_count LENGTH "${phrases}" game.summary)
math(EXPR last "${language_count} - 1")
set(FL_DESKTOP_COMMENTS "")
set(FL_METAINFO_SUMMARIES "")
foreach(i RANGE ${last})
  string(JSON code MEMBER "${phrases}" game.summary ${i})
  if(code STREQUAL "en")
    continue()
  endif()
  string(JSON text GET "${phrases}" game.summary ${code})
  if(code STREQUAL "zh")
    set(code zh_CN)  # the table is Simplified Chinese
  endif()
  string(APPEND FL_DESKTOP_COMMENTS "Comment[${code}]=${text}\n")
  string(APPEND FL_METAINFO_SUMMARIES "  <summary xml:lang=\"${code}\">${text}</summary>\n")
endforeach()

set(packaging ${PROJECT_BINARY_DIR}/packaging)
configure_file(packaging/desktop-entry.in ${packaging}/${FL_APP_ID}.desktop @ONLY)
configure_file(packaging/metainfo.xml.in ${packaging}/${FL_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/frontline.6 ${packaging}/frontline.6 @ONLY)
# Debian wants manual pages and changelogs compressed, reproducibly.
foreach(file frontline.6 changelog)
  set(source ${packaging}/${file})
  if(file STREQUAL "changelog")
    set(source ${PROJECT_SOURCE_DIR}/packaging/changelog)
  endif()
  add_custom_command(OUTPUT ${packaging}/${file}.gz
                     COMMAND gzip -9n -c ${source} > ${packaging}/${file}.gz
                     DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(compressed-docs ALL DEPENDS ${packaging}/frontline.6.gz ${packaging}/changelog.gz)

install(TARGETS frontline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/frontline44)
install(FILES ${packaging}/${FL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${FL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 64 128 256 512)
  install(FILES packaging/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${FL_APP_ID}.png)
endforeach()
install(FILES ${packaging}/frontline.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${packaging}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/frontline44)

# The Debian package: scripts/package builds it into the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frontline44)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Frontline 44 developers <maintainers@users.noreply.c-seed-934a5882.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Second World War lane-battle strategy game")
set(CPACK_PACKAGE_DESCRIPTION
    "Command the US army or the Wehrmacht: deploy soldiers, tanks and aircraft\nfrom five troop slots, take the flags and break through to the enemy's line.\nA campaign of 24 missions per side, a barracks and unit shop, a survival\nmode with waves and base building, fourteen interface languages.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts and speech voices are read at run time, so shared-library scanning cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, espeak-ng-data")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
# Debian keeps games in /usr/games; ../share/frontline44 from there is the same data folder.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian-games-folder.cmake)
include(CPack)
