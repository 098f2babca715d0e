# Read by cpack before it builds a package.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(ZORKUN_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT ZORKUN_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package's library dependencies "
                        "cannot be worked out: install dpkg-dev (scripts/deps.sh package).")
  endif()
endif()
