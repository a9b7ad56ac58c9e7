# Runs before CPack packs: the binary knows the folder it was configured to be installed in,
# and only a binary configured for /usr/bin treats the package's /usr/bin as its install
# folder (keeping its settings in ~/.config, never beside itself).
if(NOT CPACK_CHROMWICK_BUILT_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR
    "The package installs into /usr, but this build was configured for "
    "'${CPACK_CHROMWICK_BUILT_PREFIX}'. Configure with -DCMAKE_INSTALL_PREFIX=/usr, "
    "or run: bash tools/chromwick.sh package")
endif()
