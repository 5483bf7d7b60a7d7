# Run as a script at build time: writes OUTPUT, a C++ string literal naming the code that paints
# the HUD atlas (a hash of SOURCES, '|'-separated, and of the compiler and flags in BUILD), so an
# atlas kept from another build's painters is never read as this one's. The file is rewritten
# only when the key changes.
string(REPLACE "|" ";" files "${SOURCES}")
set(all "${BUILD}")
foreach(file IN LISTS files)
  file(SHA256 "${file}" hash)
  string(APPEND all " ${hash}")
endforeach()
string(SHA256 key "${all}")
set(text "\"${key}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
