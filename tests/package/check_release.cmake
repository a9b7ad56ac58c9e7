# The version and release date are the same in the AppStream metadata, the manual page and the
# build (which writes them into --version and the package's change log).
#   cmake -DVERSION=... -DDATE=... -DMETAINFO=... -DMANPAGE=... -P check_release.cmake
foreach(var VERSION DATE METAINFO MANPAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\" date=\"[^\"]*\"" first_release "${metainfo}")
if(NOT first_release STREQUAL "<release version=\"${VERSION}\" date=\"${DATE}\"")
  message(FATAL_ERROR "${METAINFO}: the first <release> is '${first_release}', "
                      "expected version \"${VERSION}\" date \"${DATE}\"")
endif()

file(STRINGS ${MANPAGE} title REGEX "^\\.TH ")
if(NOT title STREQUAL ".TH CHROMWICK 1 ${DATE} \"Chromwick ${VERSION}\" \"User Commands\"")
  message(FATAL_ERROR "${MANPAGE}: '${title}', expected the date ${DATE} and "
                      "\"Chromwick ${VERSION}\"")
endif()
message(STATUS "release ${VERSION} of ${DATE} in the metadata and the manual page")
