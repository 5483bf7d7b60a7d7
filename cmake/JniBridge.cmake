# The Android bridge over JNI. Android builds it into the game; on the desktop the game uses
# the stand-in bridge, and this one is built against the JDK's jni.h and tested against a
# Java VM (tests/jni).
if(EMSCRIPTEN)
  set(jni_tests_default OFF)
else()
  set(jni_tests_default ${SHIFTLINE_TESTS})
endif()
option(SHIFTLINE_JNI_TESTS "Build the JNI bridge and test it against a Java VM (needs a JDK)" ${jni_tests_default})
if(NOT SHIFTLINE_JNI_TESTS)
  return()
endif()

find_package(JNI COMPONENTS JVM)
find_package(Java COMPONENTS Development)
if(NOT JNI_FOUND OR NOT Java_JAVAC_EXECUTABLE)
  message(FATAL_ERROR "The JNI bridge tests need a JDK: install default-jdk-headless (scripts/deps does), "
                      "or configure with -DSHIFTLINE_JNI_TESTS=OFF")
endif()
add_library(shiftline_jni STATIC src/platform/device/JniAndroidBridge.cpp)
target_include_directories(shiftline_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
target_compile_options(shiftline_jni PRIVATE ${SHIFTLINE_WARNINGS})
target_link_libraries(shiftline_jni PUBLIC shiftline_platform ${JAVA_JVM_LIBRARY})
