# `make package`: a Debian package made by CPack from the same install rules as `make install`.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbrook)
set(CPACK_PACKAGE_VENDOR "The Quillbrook developers")
set(CPACK_PACKAGE_CONTACT "The Quillbrook developers <${QUILLBROOK_AUTHOR_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Stripped as Debian strips its own programs: the .comment section, which only names the compiler, goes too,
# from the program and its modules.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  foreach(file ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quillbrook>
               ${QUILLBROOK_MODULE_DIR}/$<TARGET_FILE_NAME:quillbrook-export>
               ${QUILLBROOK_MODULE_DIR}/$<TARGET_FILE_NAME:quillbrook-windows>)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design and print sheets of four bingo cards")
# CPack indents each line; a line of its own stays one in the package's long description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quillbrook makes printable bingo sheets for club, school and family games."
  "Each sheet is one page with four B-I-N-G-O cards, two titles of your own,"
  "a background picture and a picture in every free space."
  ""
  "You see the sheet live while you set it up and print it through the system"
  "print dialog; every print deals fresh numbers for the next sheet. For a"
  "whole evening's stack, quillbrook --export writes any number of different"
  "sheets into one sharp PDF, where no card appears twice.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLBROOK_HOME_PAGE}")
# The libraries come from the binary; the fonts the sheet and the windows name cannot be seen there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-liberation2, fonts-dejavu-core")
# What the program does without: the voices that Qt's speech module loads as plugins (the Caller's spoken calls
# switch themselves off when there is none): flite for English, speech-dispatcher with espeak-ng for every
# language; Qt's own translations of the standard dialogs' buttons; xdg-open, which opens the links in the browser, and the fonts of the
# scripts DejaVu lacks (a list holding a letter no font draws is refused, naming the package to install): most
# scripts in fonts-noto-core, and the large ones of Chinese, Japanese and Korean, and of emoji, only suggested.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-flite-plugin, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, qt6-translations-l10n, xdg-utils, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk, fonts-noto-color-emoji")

include(CPack)
