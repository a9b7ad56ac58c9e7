# cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=... -DMANDIR=... -DDOCDIR=...
#       -P check_install.cmake
foreach(var BUILD_DIR PREFIX BINDIR DATADIR MANDIR DOCDIR)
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
  ${DATADIR}/metainfo/org.chromwick.Chromwick.metainfo.xml
  ${MANDIR}/man1/chromwick.1.gz
  ${DOCDIR}/copyright
  ${DOCDIR}/changelog.gz)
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
execute_process(
  COMMAND ${PREFIX}/${BINDIR}/chromwick --help
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: chromwick" OR NOT err STREQUAL "")
  message(FATAL_ERROR "chromwick --help: exit ${rc}, printed '${out}', errors '${err}'")
endif()

# Any other argument: a message on stderr, exit code 2, and no window (there is no display
# here, so trying to open one would fail differently).
foreach(argument --bogus colours.txt -v)
  execute_process(
    COMMAND ${PREFIX}/${BINDIR}/chromwick ${argument}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "unknown argument '${argument}'")
    message(FATAL_ERROR "chromwick ${argument}: exit ${rc}, printed '${out}', errors '${err}'")
  endif()
endforeach()

# The desktop entry says what the menus show.
file(READ ${PREFIX}/${DATADIR}/applications/chromwick.desktop entry)
foreach(line "Name=Chromwick" "Comment=Program for web-developers." "Exec=chromwick"
             "Icon=chromwick")
  string(FIND "\n${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "chromwick.desktop lacks the line '${line}'")
  endif()
endforeach()
# One main category: with two, some menus list the program twice.
string(FIND "${entry}" "\nCategories=Graphics;\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "chromwick.desktop lacks the line 'Categories=Graphics;'")
endif()

# The desktop tools' own checks, where they are installed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/${DATADIR}/applications/chromwick.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(
    COMMAND ${APPSTREAMCLI} validate --no-net
            ${PREFIX}/${DATADIR}/metainfo/org.chromwick.Chromwick.metainfo.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
  endif()
endif()
message(STATUS "installed ${PREFIX}: all files present, --version, --help and bad arguments answer")
