# Writes the AppStream metadata from its template: cmake -DTEMPLATE=... -DOUT=...
# -DVERSION=... -DDATE=... [-DSCREENSHOT_URL=<where menu.png and play.png are published>]
# -P Metainfo.cmake. The listing names screenshots only by a web address, so without one the
# metadata lists none.
set(PROJECT_VERSION ${VERSION})
set(QUELLMAR_RELEASE_DATE ${DATE})
set(QUELLMAR_METAINFO_SCREENSHOTS "")
if(SCREENSHOT_URL)
  string(APPEND QUELLMAR_METAINFO_SCREENSHOTS
         "  <screenshots>\n"
         "    <screenshot type=\"default\">\n"
         "      <caption>The main menu</caption>\n"
         "      <image type=\"source\" width=\"640\" height=\"480\">${SCREENSHOT_URL}/menu.png</image>\n"
         "    </screenshot>\n"
         "    <screenshot>\n"
         "      <caption>A level of Action under way</caption>\n"
         "      <image type=\"source\" width=\"640\" height=\"480\">${SCREENSHOT_URL}/play.png</image>\n"
         "    </screenshot>\n"
         "  </screenshots>\n")
endif()
configure_file(${TEMPLATE} ${OUT} @ONLY)
