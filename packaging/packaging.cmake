# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop and Debian know of the program: its home page, identity, descriptions and
# release, read by the desktop entry, the AppStream metainfo and the Debian package that
# `cpack -G DEB` builds from the install rules.

# The project's published address: the package's Homepage, the metainfo's link, and where the
# metainfo says the screenshots are (<homepage>/screenshots/, the pictures of docs/). Software
# centres fetch those pictures, so they must be uploaded there with each release.
set(LEXIBLOC_HOMEPAGE "https://lexi-bloc.github.io")
# AppStream wants a reverse-DNS id, taken from the home page's host; the desktop entry and the
# metainfo file are named after it so that software centres can match them.
set(LEXIBLOC_APP_ID "io.github.lexi_bloc.LexiBloc")
# The day PROJECT_VERSION was released (YYYY-MM-DD): moves with the version.
set(LEXIBLOC_RELEASE_DATE "2026-12-14")
set(LEXIBLOC_PACKAGE_MAINTAINER
    "Lexi-Bloc maintainers <maintainers@users.noreply.c-seed-63ee94bd.example>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")

# Shared by the package's description and the metainfo. The paragraphs are wrapped for Debian,
# whose description lines stay under 80 columns; AppStream joins the lines again. No
# semicolons: CMake would read them as list separators.
set(LEXIBLOC_SUMMARY_EN "Build words from letter tiles and hear them spoken")
set(LEXIBLOC_SUMMARY_FR "Construire des mots avec des lettres et les entendre")
set(LEXIBLOC_DESCRIPTION_EN [=[
Lexi-Bloc helps French-speaking children who struggle with reading and
writing. The child builds words from big coloured letter tiles on a board,
with the mouse alone, and every word is spoken aloud by espeak-ng. Around the
board: free writing and teacher-made exercises with hidden or linked letters,
a maths module with a numeric keypad, dictation from word lists, and a picture
puzzle. Its windows and its voice are in French.]=])
set(LEXIBLOC_DESCRIPTION_FR [=[
Lexi-Bloc aide les enfants francophones qui ont des difficultés à lire et à
écrire. L'enfant construit des mots avec de grandes lettres de couleur sur un
tableau, à la souris seule, et chaque mot est lu à voix haute par espeak-ng.
Autour du tableau : écriture libre et exercices préparés par l'enseignant
(lettres cachées ou liées), un module de mathématiques avec pavé numérique, la
dictée de listes de mots et un puzzle d'images.]=])

# A umask of the builder's must not reach the package's folders.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian's changelog dates are RFC 2822, with the day of the week: Zeller's congruence on the
# release date, so that there is one date to move.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" release_date_valid "${LEXIBLOC_RELEASE_DATE}")
if(NOT release_date_valid)
    message(FATAL_ERROR "LEXIBLOC_RELEASE_DATE is not YYYY-MM-DD: ${LEXIBLOC_RELEASE_DATE}")
endif()
math(EXPR release_year "${CMAKE_MATCH_1}")
math(EXPR release_month "${CMAKE_MATCH_2}")
math(EXPR release_day "${CMAKE_MATCH_3}")
set(zeller_year ${release_year})
set(zeller_month ${release_month})
if(zeller_month LESS 3)
    math(EXPR zeller_month "${zeller_month} + 12")
    math(EXPR zeller_year "${zeller_year} - 1")
endif()
math(EXPR year_of_century "${zeller_year} % 100")
math(EXPR century "${zeller_year} / 100")
math(EXPR weekday "(${release_day} + 13 * (${zeller_month} + 1) / 5 + ${year_of_century} + ${year_of_century} / 4 + ${century} / 4 + 5 * ${century}) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${release_month} - 1")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(LEXIBLOC_RELEASE_DATE_RFC2822
    "${weekday_name}, ${release_day} ${month_name} ${release_year} 00:00:00 +0000")

# Files Debian policy asks of every package: the licence in its machine-readable form, the
# changelog, and a manual page for the command; the last two compressed at the highest level,
# without a name or time stamp so that a rebuild gives the same bytes (gzip is essential on
# Debian; CMake's own archiver always stores a time).
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${packaging_out}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lexi-bloc.1.in ${packaging_out}/lexi-bloc.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lexi-bloc-syllabes.1.in ${packaging_out}/lexi-bloc-syllabes.1
    @ONLY)
find_program(LEXIBLOC_GZIP gzip REQUIRED)
set(compressed_documents "")
foreach(document changelog lexi-bloc.1 lexi-bloc-syllabes.1)
    add_custom_command(
        OUTPUT ${packaging_out}/${document}.gz
        COMMAND ${LEXIBLOC_GZIP} -9 --no-name --keep --force ${packaging_out}/${document}
        DEPENDS ${packaging_out}/${document}
        VERBATIM)
    list(APPEND compressed_documents ${packaging_out}/${document}.gz)
endforeach()
add_custom_target(lexibloc_package_documents ALL DEPENDS ${compressed_documents})
# Named after the package: CMAKE_INSTALL_DOCDIR would take the CMake project's name. The version
# has no Debian revision (a native package), so the changelog is changelog.gz, not
# changelog.Debian.gz.
install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lexi-bloc)
install(FILES ${packaging_out}/lexi-bloc.1.gz ${packaging_out}/lexi-bloc-syllabes.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The school's example defaults, every line commented, where XDG_CONFIG_DIRS looks by default:
# the package installs under /usr, whose configuration is /etc (as GNUInstallDirs has it).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lexi-bloc.conf DESTINATION /etc/xdg)
# The administrator's edits survive upgrades and are asked about, as Debian wants of /etc.
file(WRITE ${packaging_out}/conffiles "/etc/xdg/lexi-bloc.conf\n")

set(CPACK_PACKAGE_NAME lexi-bloc)
set(CPACK_PACKAGE_VENDOR "Lexi-Bloc")
set(CPACK_PACKAGE_CONTACT "${LEXIBLOC_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LEXIBLOC_HOMEPAGE}")
string(TOLOWER "${LEXIBLOC_SUMMARY_EN}" CPACK_PACKAGE_DESCRIPTION_SUMMARY)
set(CPACK_PACKAGE_DESCRIPTION "${LEXIBLOC_DESCRIPTION_EN}\n\n${LEXIBLOC_DESCRIPTION_FR}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging_out}/conffiles)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker cannot tell: the voice's data and the program's fonts (the editor's text is
# drawn at run time in the typeface chosen for the letters: Liberation Sans, Andika or
# OpenDyslexic), and the Qt plugins loaded by name at run time. The X11 platform plugin is in
# libqt6gui6 on Debian 12, which only recommends qt6-qpa-plugins, the package Qt's platform
# plugins are meant to come from: naming it keeps an install without recommends whole. GIF and
# JPEG pictures are read by plugins of libqt6gui6, which dpkg-shlibdeps names as the program
# links it; TIFF needs qt6-image-formats-plugins (BMP and PNG are built into Qt). Sound and speech
# need no backend plugin: Qt 6.4 plays them through PulseAudio from libQt6Multimedia itself,
# whose package brings libpulse0 (and the ffmpeg and GStreamer backends, were a later Qt to load
# one).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "espeak-ng-data, fonts-liberation, fonts-comic-neue, fonts-sil-andika, fonts-opendyslexic, \
qt6-qpa-plugins, qt6-image-formats-plugins")
# vocalsetup installs voices through PackageKit, or pkexec and apt-get where PackageKit is
# missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "packagekit-tools | pkexec")

include(CPack)
