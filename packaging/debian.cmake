# The Debian package: cpack -G DEB (bash tools/chromwick.sh package configures, builds and
# packs). Its binary is installed in /usr/bin and must know it is installed there, so the
# build is configured with CMAKE_INSTALL_PREFIX=/usr; the check below refuses anything else.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chromwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Chromwick")
set(CPACK_PACKAGE_CONTACT "${CHROMWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "choose and check colours for web pages")
# The long description: lines of at most 79 characters (Debian indents them by one).
set(CPACK_PACKAGE_DESCRIPTION
    "Chromwick is a desktop colour utility for web developers. Browse the 216
web-safe colours and copy their codes; gather colours into a list and see them
together on a mock web page, with the WCAG 2.2 contrast of its text; turn the
first colours of the list into a linear gradient, saved as BMP or PNG or copied
as CSS; check any colour, typed as a code or in any CSS form (rgb, hsl, hwb,
lab, lch, oklab, oklch, color(), color-mix()): its red, green and blue values,
whether it is web-safe, its X11 name, the web-safe colours around it and its
CSS forms; pick colours from a screenshot of a chosen monitor, on X11 and
through the desktop portal on Wayland. Colour lists are exchanged as GIMP
palettes and CSS custom properties, and a command line checks and converts
colours, measures contrast and makes gradients for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # chromwick_<version>_<arch>.deb

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CHROMWICK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links, as dpkg-shlibdeps finds them, plus what it loads or uses at
# run time without linking: Qt's platform plugins (X11, Wayland) and the fonts it asks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")
# The screen picker on Wayland asks the desktop portal for the screenshot.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-desktop-portal")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The prefix the binary was built for, for the check before packing.
set(CPACK_CHROMWICK_BUILT_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/check_prefix.cmake)

include(CPack)
