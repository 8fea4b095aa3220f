# `make install` and the Debian package: the program with its files in PREFIX/lib/hanafuda,
# the command PREFIX/bin/hanafuda pointing at it, the launcher entry, its icons, the
# AppStream description and the manual page. The program finds its files beside itself, so
# the tree works at any prefix.
set(HANAFUDA_ID example.hanafuda.hanafuda)
set(program_dir lib/hanafuda)
set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)

install(TARGETS hanafuda RUNTIME DESTINATION ${program_dir})
install(FILES ${HANAFUDA_HELP_FILES} ${CMAKE_BINARY_DIR}/DE_BACK.BMP
              ${CMAKE_BINARY_DIR}/HANA0.WAV ${CMAKE_BINARY_DIR}/HANA1.WAV ${CMAKE_BINARY_DIR}/HANA2.WAV
              ${CMAKE_BINARY_DIR}/HANA1.MID ${CMAKE_BINARY_DIR}/HANA2.MID
              ${CMAKE_BINARY_DIR}/HANA3.MID ${CMAKE_BINARY_DIR}/HANA4.MID
        DESTINATION ${program_dir})
# The Shinonome fonts unpacked at build time, where the game looks for them first.
if(HANAFUDA_FONT_COPIES)
  install(FILES ${HANAFUDA_FONT_COPIES} DESTINATION ${program_dir})
endif()

# The command: a relative link, so it holds under DESTDIR and inside the package. Debian keeps
# games' commands in /usr/games, so the package puts it there.
set(HANAFUDA_COMMAND_DIR bin CACHE STRING "Folder of the hanafuda command under the prefix")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-bin)
file(CREATE_LINK ../${program_dir}/hanafuda ${CMAKE_BINARY_DIR}/install-bin/hanafuda SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-bin/hanafuda DESTINATION ${HANAFUDA_COMMAND_DIR})

install(FILES ${desktop}/${HANAFUDA_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop}/${HANAFUDA_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/generated/icons/ DESTINATION share/icons/hicolor)

# The manual page names the folders of this prefix; it and the change log are installed
# compressed, as Debian has them.
find_program(GZIP gzip REQUIRED)
configure_file(${desktop}/hanafuda.6.in ${CMAKE_BINARY_DIR}/hanafuda.6 @ONLY)
configure_file(${desktop}/changelog ${CMAKE_BINARY_DIR}/changelog COPYONLY)
foreach(f hanafuda.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${f}.gz
    COMMAND ${GZIP} -9nkf ${CMAKE_BINARY_DIR}/${f}
    DEPENDS ${CMAKE_BINARY_DIR}/${f}
    VERBATIM)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/hanafuda.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/hanafuda.6.gz DESTINATION share/man/man6)
install(FILES ${desktop}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/hanafuda)

# `make deb`: a Debian package of the same tree under /usr, with the run-time packages the
# game needs by their Debian names. The Shinonome bitmap font is recommended rather than
# required (apt installs it all the same): the package carries unpacked copies of the three
# files the game draws with when the build had them, and without either the game draws with
# Unifont. Terminus (recommended too) draws the Latin letters of the English program; without
# it they are Shinonome's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hanafuda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "hanafuda maintainers <maintainers@users.noreply.c-seed-fbd9b978.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese flower-card games hachi-hachi and bakappana")
set(CPACK_PACKAGE_DESCRIPTION "One human plays hanafuda, the Japanese flower cards, against two to four
computer characters, twelve months a match: hachi-hachi (八八) or bakappana
(馬鹿っ花). Every card is dealt, played and captured with animation; the table
colour or picture, the card backs, the speed and the sound can be changed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libsdl2-2.0-0 (>= 2.26), libfreetype6, libfluidsynth3, zlib1g, fonts-unifont, fluid-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-shinonome, xfonts-terminus")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_SOURCE_DIR})
include(CPack)
