# The Debian package that `cpack --preset deb` makes from the build: its name,
# its control fields (the computed libraries, the platform plugins, the fonts),
# every file in its place, no error from Debian's own checker lintian, and,
# once extracted, a game that tells its version without a display, a valid
# menu entry pointing at /usr/games/pelumar that opens saved games, their type
# for shared-mime-info, valid AppStream metainfo and programs without debug
# information.
include(${CMAKE_CURRENT_LIST_DIR}/outils_installation.cmake)
foreach(outil DPKG_DEB VALIDER APPSTREAMCLI LINTIAN)
  if(NOT ${outil} OR NOT EXISTS "${${outil}}")
    message(FATAL_ERROR "${outil} introuvable : installer dpkg-dev, desktop-file-utils, appstream et lintian (scripts/installer_dependances.sh)")
  endif()
endforeach()

file(REMOVE_RECURSE "${DOSSIER}")
file(MAKE_DIRECTORY "${DOSSIER}")
execute_process(COMMAND "${CPACK}" --config "${ARBRE}/CPackConfig.cmake" -B "${DOSSIER}"
                RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cpack a échoué :\n${sortie}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(paquet "${DOSSIER}/pelumar_${VERSION_PAQUET}_${architecture}.deb")
if(NOT EXISTS "${paquet}")
  file(GLOB faits "${DOSSIER}/*.deb")
  message(FATAL_ERROR "pelumar_${VERSION_PAQUET}_${architecture}.deb attendu, cpack a fait : ${faits}")
endif()

function(champ nom sortie)
  execute_process(COMMAND "${DPKG_DEB}" -f "${paquet}" ${nom} OUTPUT_VARIABLE valeur OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${sortie} "${valeur}" PARENT_SCOPE)
endfunction()
champ(Package nom_paquet)
champ(Version version)
champ(Section section)
champ(Depends dependances)
if(NOT nom_paquet STREQUAL "pelumar" OR NOT version STREQUAL "${VERSION_PAQUET}" OR NOT section STREQUAL "games")
  message(FATAL_ERROR "champs du paquet : ${nom_paquet} ${version} ${section}")
endif()
foreach(dependance libqt6widgets6 libqt6gui6 libstdc\\+\\+6 qt6-qpa-plugins fonts-comic-neue fonts-open-sans)
  if(NOT dependances MATCHES "(^|, )${dependance}( |,|$)")
    message(FATAL_ERROR "le paquet ne dépend pas de ${dependance} : ${dependances}")
  endif()
endforeach()

# Errors fail the test, and so does any hardening tag, informational ones
# included (-I), when the programs are built with Debian's hardening flags
# (release builds; a sanitizer's build goes without them). The warnings left
# are printed, each has its reason in the developers' notes.
execute_process(COMMAND "${LINTIAN}" -I --tag-display-limit 0 "${paquet}"
                OUTPUT_VARIABLE avis ERROR_VARIABLE remarques RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR "\n${avis}" MATCHES "\nE: " OR NOT avis MATCHES "^(([WIPNX]: [^\n]*)?\n)*$")
  message(FATAL_ERROR "lintian refuse ${paquet} :\n${avis}${remarques}")
endif()
string(REGEX MATCHALL "[^\n]*hardening-[^\n]*" durcissement "${avis}")
if(DURCI AND durcissement)
  message(FATAL_ERROR "lintian trouve des programmes non durcis dans ${paquet} :\n${durcissement}")
endif()
message(STATUS "lintian :\n${avis}")

execute_process(COMMAND "${DPKG_DEB}" --contents "${paquet}" OUTPUT_VARIABLE contenu RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents ${paquet} a échoué")
endif()
foreach(fichier IN LISTS fichiers_installes)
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
    "<release version=\"${VERSION}\""
    "<summary xml:lang=\"fr\">" "<p xml:lang=\"fr\">" "<screenshot type=\"default\">" "<content_rating")
  string(FIND "${xml}" "${attendu}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "« ${attendu} » manque à la metainfo")
  endif()
endforeach()
file(REMOVE_RECURSE "${DOSSIER}")
