# What the program says of itself. --help prints the README's options list, made plain at
# build time (cmake/Package.cmake makes the man page from the same list); --version tells the
# version and what the build is.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(PROGRAM_TEXTS ${CMAKE_BINARY_DIR}/generated)
add_custom_command(OUTPUT ${PROGRAM_TEXTS}/HelpText.inc
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/packaging/options_doc.py ${CMAKE_SOURCE_DIR}/README.md
          --help-text ${PROGRAM_TEXTS}/HelpText.inc
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/options_doc.py
  COMMENT "Taking the options list out of README.md"
  VERBATIM)
target_sources(shiftline_app PRIVATE ${PROGRAM_TEXTS}/HelpText.inc)
target_include_directories(shiftline_app PRIVATE ${PROGRAM_TEXTS})

set(build_type "${CMAKE_BUILD_TYPE}")
if(NOT build_type)
  set(build_type "no build type")
endif()
if(SHIFTLINE_SANITIZE)
  string(APPEND build_type ", ASan + UBSan")
endif()
set_source_files_properties(src/platform/device/BuildInfo.cpp PROPERTIES COMPILE_DEFINITIONS
  "SHIFTLINE_BUILD_TYPE=\"${build_type}\"")
set_source_files_properties(src/app/VersionText.cpp PROPERTIES COMPILE_DEFINITIONS
  "SHIFTLINE_VERSION=\"${PROJECT_VERSION}\"")
