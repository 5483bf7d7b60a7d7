#pragma once
#include <version>

// An object holding a std::vector can be built at compile time only where the library's
// vector is constexpr (C++20 libraries); libc++ 13, the web build's, is not. SHIFTLINE_CONSTINIT
// marks such an object constinit where it can be, and SHIFTLINE_CONSTEXPR_VECTOR the default
// constructor of a class holding a vector constexpr; elsewhere they leave the object to the
// ordinary start-up initialisation.
#if defined(__cpp_lib_constexpr_vector)
#define SHIFTLINE_CONSTINIT constinit
#define SHIFTLINE_CONSTEXPR_VECTOR constexpr
#else
#define SHIFTLINE_CONSTINIT
#define SHIFTLINE_CONSTEXPR_VECTOR
#endif
