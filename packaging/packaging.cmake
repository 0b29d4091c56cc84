# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop knows of the program: its home page, identity, descriptions and release, read
# by the AppStream metainfo and the manual pages. The Debian package (debian/) repeats the home
# page, descriptions and release in its own files; its test checks that they agree.

# The project's published address: the package's Homepage, the metainfo's link, and where the
# metainfo says the screenshots are (<homepage>/screenshots/, the pictures of docs/). Software
# centres fetch those pictures, so they must be uploaded there with each release.
set(LEXIBLOC_HOMEPAGE "https://lexi-bloc.github.io")
# AppStream wants a reverse-DNS id, taken from the home page's host; the desktop entry and the
# metainfo file are named after it so that software centres can match them.
set(LEXIBLOC_APP_ID "io.github.lexi_bloc.lexibloc")
# The day PROJECT_VERSION was released (YYYY-MM-DD): moves with the version.
set(LEXIBLOC_RELEASE_DATE "2026-12-14")
# The metainfo's description, also the Debian package's. The paragraphs are wrapped for Debian,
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

# The manual pages of the commands, the French one beside the English one, installed as they
# are: distributions compress manual pages their own way.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
foreach(page lexi-bloc lexi-bloc.fr lexi-bloc-syllabes)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${page}.1.in ${packaging_out}/${page}.1 @ONLY)
endforeach()
install(FILES ${packaging_out}/lexi-bloc.1 ${packaging_out}/lexi-bloc-syllabes.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_out}/lexi-bloc.fr.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1
    RENAME lexi-bloc.1)
# The school's example defaults, every line commented, where XDG_CONFIG_DIRS looks by default:
# for the prefix /usr that is /etc/xdg (GNUInstallDirs keeps /usr's configuration in /etc), for
# any other prefix its own etc/xdg, so that an install into a home folder writes nothing outside.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lexi-bloc.conf
    DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg)
