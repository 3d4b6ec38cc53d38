# The Debian package, made by CPack from what `cmake --install` installs:
# `cpack -G DEB` in the build folder, or scripts/package.sh, which builds it the
# way a Debian package is built (hardened flags, stripped programs) and checks it.

set(CPACK_PACKAGE_NAME sumpad)
set(CPACK_PACKAGE_VENDOR "Sumpad developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The texts of data/, which the software centre's entry shows too.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${SUMPAD_SUMMARY})
set(CPACK_PACKAGE_DESCRIPTION "${SUMPAD_DESCRIPTION_INTRO}")
foreach(question IN LISTS SUMPAD_QUESTIONS)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n - ${question}")
endforeach()
string(APPEND CPACK_PACKAGE_DESCRIPTION "\n${SUMPAD_DESCRIPTION_OUTRO}
sumpad-script runs the same worksheets without a display, for automation.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The project has no mail address of its own yet: a packager sets theirs with
# -DSUMPAD_PACKAGE_MAINTAINER="Name <address>".
set(SUMPAD_PACKAGE_MAINTAINER "Sumpad developers <developers@sumpad.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SUMPAD_PACKAGE_MAINTAINER})
# The libraries come from the programs (dpkg-shlibdeps); the faces the dialogs
# ask for by name ("Arial", "Times New Roman") are Liberation's. The CUPS library
# is loaded only when printing (CupsLibrary), so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libcups2t64 | libcups2")

# Directories the installation creates get the usual mode, whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
include(CPack)
