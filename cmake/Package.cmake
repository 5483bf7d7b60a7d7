# Installing the game where the file system hierarchy puts things: the program in bin/, its
# data and fonts in share/shiftline/ (the program looks for them at ../share/shiftline from its
# own folder, so any prefix works), and the desktop entry, the icon in the hicolor theme's
# sizes, the AppStream metainfo and the man page where desktops and man look for them.
include(GNUInstallDirs)

set(APP_ID org.shiftline.Shiftline)
set(DEJAVU /usr/share/fonts/truetype/dejavu)

install(TARGETS shiftline RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/shiftline PATTERN README.md EXCLUDE)
# The fonts stay the system's (fonts-dejavu-core): links to them sit with the data.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  file(CREATE_LINK ${DEJAVU}/${font} ${CMAKE_BINARY_DIR}/fonts/${font} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/fonts/${font} DESTINATION share/shiftline)
endforeach()

# The icon is painted by our own code, in every size, at build time.
add_library(shiftline_icon STATIC packaging/AppIcon.cpp)
target_include_directories(shiftline_icon PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(shiftline_icon PRIVATE ${SHIFTLINE_WARNINGS})
target_link_libraries(shiftline_icon PUBLIC shiftline_platform)
add_executable(shiftline_icons packaging/MakeIcons.cpp)
set_target_properties(shiftline_icons PROPERTIES OUTPUT_NAME shiftline-icons)
target_compile_options(shiftline_icons PRIVATE ${SHIFTLINE_WARNINGS})
target_link_libraries(shiftline_icons PRIVATE shiftline_icon)
set(ICONS ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${ICONS}/painted
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ICONS}
  COMMAND shiftline_icons ${ICONS}
  COMMAND ${CMAKE_COMMAND} -E touch ${ICONS}/painted
  DEPENDS shiftline_icons
  COMMENT "Painting the icon in the hicolor sizes"
  VERBATIM)
# The man page, from the same options list as --help.
set(MAN_PAGE ${CMAKE_BINARY_DIR}/man/shiftline.6.gz)
add_custom_command(OUTPUT ${MAN_PAGE}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/packaging/options_doc.py ${CMAKE_SOURCE_DIR}/README.md
          --man ${MAN_PAGE} --version ${PROJECT_VERSION}
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/options_doc.py
  COMMENT "Making the man page from README.md"
  VERBATIM)
add_custom_target(shiftline_desktop ALL DEPENDS ${ICONS}/painted ${MAN_PAGE})

install(DIRECTORY ${ICONS}/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor PATTERN painted EXCLUDE)
install(FILES packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES packaging/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The .deb (scripts/package). Its dependencies are the packages of the shared libraries the
# program links (found by dpkg-shlibdeps) and of what it opens without linking: the fonts its
# data links to, and the EGL and GLES libraries that libepoxy loads.
set(SHIFTLINE_PACKAGE_MAINTAINER "Shiftline developers <maintainers@shiftline.invalid>"
    CACHE STRING "The Maintainer of the .deb")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shiftline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SHIFTLINE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drag racing game, one level at a time")
set(CPACK_PACKAGE_DESCRIPTION
  "A 3D drag race against a pacer car, played with a finger or the mouse: start lights, an\n"
  "H-pattern gear gate whose shifts are rated perfect, good or late, nitro from perfect shifts,\n"
  "an engine that blows when held in the red, a ramp onto one of three stunt tracks where the\n"
  "nitro is fired, and a run-out to the finish. Each won race moves on to the next level.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded while running, so the library scan cannot see them: GL through epoxy, the sound
# mixer when a window opens its sound device.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1, libgles2, libsdl2-mixer-2.0-0")
include(CPack)
