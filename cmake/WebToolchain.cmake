# The web build: emscripten's own toolchain file, found through em-config so any install
# of emscripten serves, with the libraries scripts/web built into SHIFTLINE_WEB_PREFIX.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE SHIFTLINE_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${SHIFTLINE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
