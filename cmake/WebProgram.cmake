# The web program, next to the desktop one in the same tree: shiftline.js and shiftline.wasm,
# the shipped data packed into shiftline.data (loaded by shiftline-data.js) at /assets, and
# the site of web/ around them in site/.
set_target_properties(shiftline PROPERTIES SUFFIX ".js")
target_link_options(shiftline PRIVATE
  # WebGL2 is OpenGL ES 3.0; nothing older is asked for.
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  # The same program runs in a page and, for the tests, under node.
  -sENVIRONMENT=web,node
  # The data package fills the file system before main runs, and the page's loader mounts
  # the data folder on IndexedDB.
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=['FS','FS_createPath','FS_createDataFile','addRunDependency','removeRunDependency','UTF8ToString']
  # SDL2 built from source calls these from its JavaScript side (listed in a file: their
  # names begin with a dollar sign, which no generator quotes the same way).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebLibraryFunctions.txt)

file(GLOB_RECURSE web_asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(web_assets ${CMAKE_BINARY_DIR}/web-assets)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/shiftline.data ${CMAKE_BINARY_DIR}/shiftline-data.js
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${web_assets}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${web_assets}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${web_assets}/README.md
  COMMAND ${CMAKE_COMMAND} -E copy ${web_fonts} ${web_assets}
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py shiftline.data
          --preload ${web_assets}@/assets --js-output=shiftline-data.js
  DEPENDS ${web_asset_files} ${web_fonts}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the shipped data for the web")
add_custom_target(shiftline_data ALL DEPENDS ${CMAKE_BINARY_DIR}/shiftline.data)

# The app's icons, painted by the game's own icon code, compiled for node and run at build time.
add_executable(shiftline_web_icons web/MakeWebIcons.cpp packaging/AppIcon.cpp)
target_include_directories(shiftline_web_icons PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(shiftline_web_icons PRIVATE ${SHIFTLINE_WARNINGS})
target_link_libraries(shiftline_web_icons PRIVATE shiftline_platform)
set_target_properties(shiftline_web_icons PROPERTIES SUFFIX ".js")
target_link_options(shiftline_web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
set(web_icons ${CMAKE_BINARY_DIR}/web-icons)
add_custom_command(
  OUTPUT ${web_icons}/icon-512.png
  COMMAND node --no-experimental-fetch $<TARGET_FILE:shiftline_web_icons> ${web_icons}
  DEPENDS shiftline_web_icons
  COMMENT "Painting the web app's icons")

# The site: the page, the program and its data, the icons, and the offline list of it all.
file(GLOB web_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site/sw.js
  COMMAND python3 ${CMAKE_SOURCE_DIR}/web/assemble-site.py ${CMAKE_BINARY_DIR}/site ${CMAKE_SOURCE_DIR}/web
          ${CMAKE_BINARY_DIR} ${web_icons}
  DEPENDS shiftline ${CMAKE_BINARY_DIR}/shiftline.data ${web_icons}/icon-512.png ${web_page_files}
  COMMENT "Putting the web site together in site/")
add_custom_target(shiftline_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/sw.js)
