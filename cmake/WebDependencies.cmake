# The libraries of the web build. SDL2, SDL2_mixer and Bullet come from the package archive's
# sources, built with emscripten by scripts/web into SHIFTLINE_WEB_PREFIX; the header-only
# ones (glm, nlohmann/json, CLI11, stb) are the system's, seen through links in that prefix
# so the system's C headers stay out of the wasm build. Each library is linked by the path
# of its archive: emscripten reads -lSDL2 as its own download-only port.
set(SHIFTLINE_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web installed the web build's libraries")
set(web_lib "${SHIFTLINE_WEB_PREFIX}/lib")
set(web_include "${SHIFTLINE_WEB_PREFIX}/include")
if(NOT EXISTS "${web_lib}/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${SHIFTLINE_WEB_PREFIX}: build them with scripts/web")
endif()

function(shiftline_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;ARCHIVES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${arg_ARCHIVES}")
endfunction()

shiftline_web_library(PkgConfig::BULLET INCLUDES "${web_include}/bullet"
  ARCHIVES "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
shiftline_web_library(PkgConfig::SDL2 INCLUDES "${web_include}/SDL2" ARCHIVES "${web_lib}/libSDL2.a")
shiftline_web_library(PkgConfig::SDL2_MIXER INCLUDES "${web_include}/SDL2" ARCHIVES "${web_lib}/libSDL2_mixer.a")
shiftline_web_library(glm::glm INCLUDES "${web_include}/system")
shiftline_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_include}/system")
set(SHIFTLINE_STB_INCLUDE "${web_include}/system/stb")
# The shipped data is packed into the page's file system at /assets.
set(SHIFTLINE_DEFAULT_ASSETS "/assets")
# WebGL2 is OpenGL ES 3.0 with its entry points linked in: no loader.
set(SHIFTLINE_GL_LIBRARIES "")
# The page is not cross-origin isolated, so the build has no threads.
set(SHIFTLINE_THREAD_LIBRARIES "")
# The game throws and catches (bad game data, start-up failures): WebAssembly's own
# exceptions, which every browser of 2022 on runs.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# clang 14 finds the coroutine traits of libc++ 13 in std::experimental and says so at
# every routine; platform/core/Coroutine.h is the one place that chooses them.
add_compile_options(-Wno-deprecated-experimental-coroutine)
