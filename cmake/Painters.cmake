# The key of the HUD atlas's painters (art::PaintersKey): every source that decides a pixel or a
# place of the atlas, and the compiler and flags that build them. A cached atlas is kept under it
# (platform/render/AtlasCache), so editing a painter, the painting engine or the build makes the
# next start paint again.
file(GLOB PAINTER_SOURCES CONFIGURE_DEPENDS src/art/*.cpp src/art/*.h src/platform/math/*.cpp src/platform/math/*.h)
foreach(name ArtBook AtlasCache AtlasPacker Font GlyphSet Painter Picture PixelImage RenderAssets Shape)
  list(APPEND PAINTER_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/render/${name}.h)
  if(EXISTS ${CMAKE_SOURCE_DIR}/src/platform/render/${name}.cpp)
    list(APPEND PAINTER_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/render/${name}.cpp)
  endif()
endforeach()
string(REPLACE ";" "|" painter_list "${PAINTER_SOURCES}")
string(TOUPPER "${CMAKE_BUILD_TYPE}" painter_build_type)
set(painter_build "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${painter_build_type}}")
set(PAINTERS_KEY ${CMAKE_BINARY_DIR}/generated/PaintersKey.inc)
add_custom_command(OUTPUT ${PAINTERS_KEY}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${PAINTERS_KEY} -DSOURCES=${painter_list} -DBUILD=${painter_build}
          -P ${CMAKE_SOURCE_DIR}/cmake/PaintersKey.cmake
  DEPENDS ${PAINTER_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/PaintersKey.cmake
  COMMENT "Keying the HUD atlas's painters"
  VERBATIM)
target_sources(shiftline_game PRIVATE ${PAINTERS_KEY})
set_source_files_properties(src/art/GameArt.cpp PROPERTIES OBJECT_DEPENDS ${PAINTERS_KEY})
target_include_directories(shiftline_game PRIVATE ${CMAKE_BINARY_DIR}/generated)
