#include "platform/render/Gl.h"

#include <cstdio>

namespace eng {

bool CurrentContextIsEs30(std::string& version) {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    version = text ? text : "";
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
    // "OpenGL ES 3.0 (WebGL 2.0 ...)" in a browser, "OpenGL ES 3.2 ..." on a phone.
    int major = 0;
    return std::sscanf(version.c_str(), "OpenGL ES %d", &major) == 1 && major >= 3;
#else
    return !epoxy_is_desktop_gl() && epoxy_gl_version() >= 30;
#endif
}

}  // namespace eng
