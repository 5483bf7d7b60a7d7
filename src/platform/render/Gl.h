#pragma once
// OpenGL ES 3.0. On the desktop epoxy finds the driver's entry points at run time; the web
// build (WebGL2) and Android link them directly from the system's GLES3 header.
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace eng {

// Whether the current context is OpenGL ES 3.0 or later (a desktop context is not, even one
// that offers the same calls); `version` gets the driver's version text.
bool CurrentContextIsEs30(std::string& version);

}  // namespace eng
