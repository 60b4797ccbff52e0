# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built from debian/ as Debian builds it
# (`dpkg-buildpackage -us -uc -b`, here without its tests, which the other
# tests run) from a copy of the sources in a folder of its own: its name, its
# version that of the program, its control fields (the computed libraries,
# the platform plugins, the fonts), every file in its place, nothing that
# lintian says (pedantic and informational tags included) beyond what
# debian/pelumar.lintian-overrides explains, and, once extracted, a game that
# tells its version without a display, a valid menu entry pointing at
# /usr/games/pelumar that opens saved games, their type for shared-mime-info,
# valid AppStream metainfo and programs without debug information.
include(${CMAKE_CURRENT_LIST_DIR}/outils_installation.cmake)
foreach(outil DPKG_BUILDPACKAGE DPKG_DEB VALIDER APPSTREAMCLI LINTIAN)
  if(NOT ${outil} OR NOT EXISTS "${${outil}}")
    message(FATAL_ERROR "${outil} introuvable : installer debhelper, dpkg-dev, desktop-file-utils, appstream et lintian (scripts/installer_dependances.sh)")
  endif()
endforeach()

# The sources as a fresh clone has them: no build tree, no git.
file(REMOVE_RECURSE "${DOSSIER}")
set(copie "${DOSSIER}/pelumar")
file(MAKE_DIRECTORY "${copie}")
file(GLOB entrees RELATIVE "${SOURCES}" "${SOURCES}/*" "${SOURCES}/.clang-format")
foreach(entree IN LISTS entrees)
  get_filename_component(chemin "${SOURCES}/${entree}" REALPATH)
  if(NOT entree MATCHES "^(build|\\.git)$" AND NOT chemin STREQUAL ARBRE)
    file(COPY "${SOURCES}/${entree}" DESTINATION "${copie}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_OPTIONS=nocheck parallel=${PARALLELE}"
                        "${DPKG_BUILDPACKAGE}" -us -uc -b -Pnocheck
                WORKING_DIRECTORY "${copie}" RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-buildpackage a échoué :\n${sortie}")
endif()
file(GLOB paquet "${DOSSIER}/pelumar_${VERSION}-*.deb")
file(GLOB changements "${DOSSIER}/pelumar_${VERSION}-*.changes")
list(LENGTH paquet n)
if(NOT n EQUAL 1 OR NOT changements)
  file(GLOB faits "${DOSSIER}/*")
  message(FATAL_ERROR "pelumar_${VERSION}-<révision>_<arch>.deb attendu (la version de debian/changelog est-elle celle du programme ?), dpkg-buildpackage a fait : ${faits}")
endif()

function(champ nom sortie)
  execute_process(COMMAND "${DPKG_DEB}" -f "${paquet}" ${nom} OUTPUT_VARIABLE valeur OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${sortie} "${valeur}" PARENT_SCOPE)
endfunction()
champ(Package nom_paquet)
champ(Section section)
champ(Depends dependances)
champ(Description description)
if(NOT nom_paquet STREQUAL "pelumar" OR NOT section STREQUAL "games")
  message(FATAL_ERROR "champs du paquet : ${nom_paquet} ${section}")
endif()
foreach(dependance libqt6widgets6 libqt6gui6 libstdc\\+\\+6 libsqlite3-0 qt6-qpa-plugins fonts-comic-neue fonts-open-sans)
  if(NOT dependances MATCHES "(^|, )${dependance}( |,|$)")
    message(FATAL_ERROR "le paquet ne dépend pas de ${dependance} : ${dependances}")
  endif()
endforeach()
# Debian reads its descriptions in English.
if(description MATCHES "[éèàç]")
  message(FATAL_ERROR "la description du paquet n'est pas en anglais :\n${description}")
endif()

# Every tag lintian gives, whatever its severity, fails the test: the
# deliberate ones are overridden, each with its reason, in
# debian/pelumar.lintian-overrides.
execute_process(COMMAND "${LINTIAN}" -I -E --pedantic --tag-display-limit 0 ${changements}
                OUTPUT_VARIABLE avis ERROR_VARIABLE remarques RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT avis STREQUAL "")
  message(FATAL_ERROR "lintian trouve à redire au paquet :\n${avis}${remarques}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --contents "${paquet}" OUTPUT_VARIABLE contenu RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents ${paquet} a échoué")
endif()
# The manual pages compressed, and the package's own copyright and changelog.
list(TRANSFORM fichiers_installes REPLACE "^(share/man/.*\\.6)$" "\\1.gz")
foreach(fichier IN LISTS fichiers_installes ITEMS share/doc/pelumar/copyright share/doc/pelumar/changelog.Debian.gz)
  string(FIND "${contenu}" " ./usr/${fichier}\n" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "/usr/${fichier} manque au paquet :\n${contenu}")
  endif()
endforeach()

set(arbre "${DOSSIER}/extrait")
execute_process(COMMAND "${DPKG_DEB}" -x "${paquet}" "${arbre}" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x ${paquet} a échoué")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        "${arbre}/usr/games/pelumar" --version
                RESULT_VARIABLE code OUTPUT_VARIABLE annonce ERROR_VARIABLE erreurs)
if(NOT code EQUAL 0 OR NOT annonce STREQUAL "Pelumar ${VERSION}\n")
  message(FATAL_ERROR "pelumar --version du paquet : code ${code}, « ${annonce} » ${erreurs}")
endif()

verifier_sans_debogage("${arbre}/usr/games/pelumar")
verifier_sans_debogage("${arbre}/usr/bin/pelumar-engine")
verifier_entree("${arbre}/usr/share/applications/pelumar.desktop"
  "Name=Pelumar" "Exec=/usr/games/pelumar %f" "Icon=pelumar")
verifier_type_mime("${arbre}/usr" "${DOSSIER}/mime")

set(metainfo "${arbre}/usr/share/metainfo/io.github.pelumar.Pelumar.metainfo.xml")
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
                RESULT_VARIABLE code OUTPUT_VARIABLE avis ERROR_VARIABLE avis)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "appstreamcli refuse la metainfo :\n${avis}")
endif()
file(READ "${metainfo}" xml)
foreach(attendu
    "<id>io.github.pelumar.Pelumar</id>"
    "<launchable type=\"desktop-id\">pelumar.desktop</launchable>"
    "<project_license>GPL-3.0-or-later</project_license>"
    "<release version=\"${VERSION}\" date=\"${DATE_DE_SORTIE}\"/>"
    "<url type=\"homepage\">" "<developer "
    "<summary xml:lang=\"fr\">" "<p xml:lang=\"fr\">" "<screenshot type=\"default\">" "<content_rating")
  string(FIND "${xml}" "${attendu}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "« ${attendu} » manque à la metainfo")
  endif()
endforeach()
# Each paragraph in English has its French one: none is said twice over.
string(REGEX MATCHALL "<p>" anglais "${xml}")
string(REGEX MATCHALL "<p xml:lang=\"fr\">" francais "${xml}")
list(LENGTH anglais n_anglais)
list(LENGTH francais n_francais)
if(NOT n_anglais EQUAL n_francais)
  message(FATAL_ERROR "la metainfo a ${n_anglais} paragraphes en anglais et ${n_francais} en français :\n${xml}")
endif()
file(REMOVE_RECURSE "${DOSSIER}")
