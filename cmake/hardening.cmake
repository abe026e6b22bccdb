# Debian's hardening: the compile and link flags dpkg-buildflags gives a package (fortified libc
# calls, the stack protector, PIE, relro and bind-now), for every target of an optimised build.
# A debug or sanitizer build goes without: fortify needs the optimiser, and the sanitizers check
# what it would.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT QUICKSPY_SANITIZE)
  set(hardening_default ON)
else()
  set(hardening_default OFF)
endif()
option(QUICKSPY_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ${hardening_default})

if(QUICKSPY_HARDENING)
  if(QUICKSPY_SANITIZE)
    message(FATAL_ERROR "QUICKSPY_HARDENING and QUICKSPY_SANITIZE do not go together: turn one off")
  endif()
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "QUICKSPY_HARDENING needs dpkg-buildflags (package dpkg-dev), or -DQUICKSPY_HARDENING=OFF")
  endif()
  # hardening=+all adds bind-now to Debian's defaults; run in the sources, whose path the flags map
  # away from the debugging information.
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(hardening_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
  add_link_options(${hardening_LDFLAGS})
  message(STATUS "Hardening flags: ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} | ${hardening_LDFLAGS}")
endif()
