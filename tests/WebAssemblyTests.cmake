# The tests of the WebAssembly build: GoogleTest compiled from Debian's sources with the same
# toolchain, and every test program run under node (the emscripten toolchain file makes node
# the cross-compiling emulator, which ctest and test discovery go through).
set(LUMBREL_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's sources, built with the WebAssembly toolchain")
if(NOT EXISTS ${LUMBREL_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${LUMBREL_GOOGLETEST_SOURCE} (Debian: googletest)")
endif()
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "No node to run the WebAssembly tests with (Debian: nodejs)")
endif()

# node runs one thread; GoogleTest's own warning flags are its business.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${LUMBREL_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)

# A test program for node: the .wasm embedded in the .js, since node's fetch() cannot load a
# file path and the loader prefers fetch() wherever it exists; the exit code passed out; the
# memory allowed to grow for the long-text tests. NODERAWFS lets a program open the files it
# is given by path.
function(lumbrel_node_program target)
  target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sEXIT_RUNTIME=1
                      -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1)
endfunction()
