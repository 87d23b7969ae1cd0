# Lays the staged package out the way Debian keeps games, after CPack has installed the
# game into its staging folder and before it makes the .deb (CPACK_PRE_BUILD_SCRIPTS): the
# program in games/ (a source install keeps bin/), the manual page compressed with
# gzip -9n, the package's changelog.Debian.gz, written for this version, and the
# checker's one override.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/quellmar" "${root}/games/quellmar")
execute_process(COMMAND rmdir "${root}/bin" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${root}/bin holds more than the program")
endif()

function(gzip_for_debian file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip -9n ${file} failed")
  endif()
endfunction()
gzip_for_debian("${root}/share/man/man6/quellmar.6")

# The release date, not the packaging time, so that the same release makes the same file.
execute_process(COMMAND date -u -R -d "${CPACK_QUELLMAR_RELEASE_DATE}"
                OUTPUT_VARIABLE released OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the release date ${CPACK_QUELLMAR_RELEASE_DATE}")
endif()
set(changelog "${root}/share/doc/${CPACK_PACKAGE_NAME}/changelog.Debian")
file(WRITE "${changelog}"
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) "
     "unstable; urgency=medium\n\n"
     "  * Release ${CPACK_PACKAGE_VERSION}.\n\n"
     " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${released}\n")
gzip_for_debian("${changelog}")

# The checker asks a first Debian revision to close the bug that announced the package in
# the Debian archive; this package is made from the game's own tree, not uploaded there.
file(WRITE "${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}"
     "# Built from the game's own tree, not uploaded to the Debian archive: no bug to close.\n"
     "${CPACK_PACKAGE_NAME}: initial-upload-closes-no-bugs "
     "[usr/share/doc/${CPACK_PACKAGE_NAME}/changelog.Debian.gz:1]\n")
