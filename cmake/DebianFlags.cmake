# A Release build is compiled and linked with Debian's own flags, every hardening feature on (stack protector,
# fortified libc calls, read-only relocations bound at start), as a Debian package build would be: `make package`
# packs that build. Included before any target; the flags come first, so CXXFLAGS of your own still win.

option(QUILLBROOK_DEBIAN_FLAGS "Build a Release with dpkg-buildflags (all hardening on) when it is there" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(QUILLBROOK_HARDENED OFF)

# The source folder is the working directory, so the flags map its paths to "." in the debug information.
function(quill_debian_flag name out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${name}
                  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

if(QUILLBROOK_DEBIAN_FLAGS AND DPKG_BUILDFLAGS AND CMAKE_BUILD_TYPE STREQUAL "Release")
  # CMake reads no CPPFLAGS of its own, so the preprocessor's (_FORTIFY_SOURCE) join the compiler's.
  quill_debian_flag(CPPFLAGS cppflags)
  quill_debian_flag(CXXFLAGS cxxflags)
  quill_debian_flag(LDFLAGS ldflags)
  string(STRIP "${cppflags} ${cxxflags} ${CMAKE_CXX_FLAGS}" CMAKE_CXX_FLAGS)
  string(STRIP "${ldflags} ${CMAKE_EXE_LINKER_FLAGS}" CMAKE_EXE_LINKER_FLAGS)
  string(STRIP "${ldflags} ${CMAKE_MODULE_LINKER_FLAGS}" CMAKE_MODULE_LINKER_FLAGS) # the program's modules
  set(QUILLBROOK_HARDENED ON)
  message(STATUS "Release build with Debian's flags: ${CMAKE_CXX_FLAGS} / ${CMAKE_EXE_LINKER_FLAGS}")
endif()
