# Read by cpack before it builds a package.
if(CPACK_GENERATOR STREQUAL "DEB")
  cmake_policy(PUSH)
  cmake_policy(SET CMP0109 NEW) # a program must be executable, not just readable
  find_program(ZORKUN_DPKG_SHLIBDEPS dpkg-shlibdeps)
  cmake_policy(POP)
  if(NOT ZORKUN_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package's library dependencies "
                        "cannot be worked out: install dpkg-dev (scripts/deps.sh package).")
  endif()
endif()
