# The Debian package: `make package`, or `cpack -G DEB` in the build folder. It is made from the
# build that is already there (no second build) and holds what `cmake --install` would put under
# /usr, with the launcher in /usr/games instead of /usr/bin.
set(KORVI_PACKAGE_MAINTAINER "The Korvi team <korvi@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korvi team")
set(CPACK_PACKAGE_CONTACT ${KORVI_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

# Every component but "launcher" (the /usr/bin copy a plain install uses), in one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME korvi)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORVI_PACKAGE_MAINTAINER})
# The libraries come from the binaries; the fonts are named in the windows but only found at run
# time, and sound needs the media framework's plugins but the game plays without them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comic-neue")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "code-breaking colour game
Korvi hides a row of five pegs chosen among nine colours, the first of which
is the empty hole. Drag pegs from the pool onto the current line and validate
it: a black key peg answers each peg of the right colour in the right place,
a white one each further colour of the hidden row that stands elsewhere.
Find the row within twelve lines to win.

Three levels, timed games with a record, a tall board and a compact board
for small screens, in French and in English.")

include(CPack)
