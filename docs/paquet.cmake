# The Debian package, built by CPack from the install rules:
#     cmake --workflow --preset release && cpack --preset deb
# leaves build/pelumar_<version>-<revision>_<arch>.deb. The game goes to
# /usr/games, the engine tool to /usr/bin, the rest under /usr/share.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelumar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PELUMAR_REVISION_DEBIAN})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Équipe Pelumar <equipe@pelumar.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "jeu de semailles à deux rangées de neuf trous
Pelumar est un jeu de plateau de la famille des semailles pour deux joueurs :
deux rangées de neuf trous, 162 graines et un kazan par joueur. On joue à
deux sur le même écran, ou contre l'ordinateur, dont on choisit la
profondeur de calcul et la difficulté, ou contre le niveau Maître, qui
réfléchit pendant votre coup bien au-delà de la profondeur 10.
.
Un conseil montre la valeur de chacun de vos trous, sa meilleure suite et
pourquoi, et les coups peuvent être annulés. La fenêtre d'analyse revoit
une partie coup par coup avec un juge, la recherche du Maître : la perte de
chaque coup, les erreurs sûres, la raison de chaque coup, la courbe de la
partie, la meilleure suite, et la reprise de la partie depuis n'importe
quelle position. Les parties s'enregistrent dans des fichiers .pelumar et
se rouvrent.
.
Chaque partie jouée est gardée dans une bibliothèque : triée, analysée,
exportée, avec vos résultats contre chaque niveau et votre cote sur
l'échelle de l'ordinateur. Des exercices, des positions où un seul coup est
bon, reviennent au fil de l'entraînement ; la fenêtre Ouvertures montre le
répertoire d'ouvertures du juge et ce qu'ont donné vos parties après chaque
coup. Le jeu parle français ;
ses règles sont fournies en PDF.
.
Le paquet contient aussi pelumar-engine, les règles et l'adversaire en ligne
de commande, pour l'analyse et les scripts.")

# The libraries come from dpkg-shlibdeps. Besides them: Qt's platform
# plugins, loaded at run time, and the fonts that stand in for the designed
# ones. Qt's French words and the help button's viewer are welcome, not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-comic-neue, fonts-open-sans")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
