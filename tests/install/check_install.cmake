# cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=... -P check_install.cmake
foreach(var BUILD_DIR PREFIX BINDIR DATADIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${log}")
endif()

set(expected
  ${BINDIR}/chromwick
  ${DATADIR}/applications/chromwick.desktop
  ${DATADIR}/icons/hicolor/scalable/apps/chromwick.svg
  ${DATADIR}/icons/hicolor/48x48/apps/chromwick.png
  ${DATADIR}/metainfo/org.chromwick.Chromwick.metainfo.xml)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# --version must answer without any display to connect to.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(
  COMMAND ${PREFIX}/${BINDIR}/chromwick --version
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Chromwick 3.0.0.0\n")
  message(FATAL_ERROR "chromwick --version: exit ${rc}, printed '${out}', errors '${err}'")
endif()
message(STATUS "installed ${PREFIX}: all files present, --version answers")
