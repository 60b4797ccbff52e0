// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/raccourcis.h"

#include <QShortcut>
#include <QWidget>

namespace pelumar {

namespace {

// Gives 18 sequences in pairs: 1, keypad 1, 2, keypad 2 and so on. creerRaccourcis works out the
// hole from the place in this list, so the pairs and their order must stay.
QList<QKeySequence> chiffres()
{
    QList<QKeySequence> touches;
    for (int trou = 1; trou <= 9; ++trou)
        touches << QKeySequence(Qt::Key_0 + trou) << QKeySequence(Qt::KeypadModifier | (Qt::Key_0 + trou));
    return touches;
}

// The rows are built on the first call and kept for the whole run, so references and spans to them
// stay good. Their order here is also their order on the page under each window's heading. A
// JouerTrou row must take its keys from chiffres(), because its hole numbers and its "1 à 9" text
// both assume them.
const std::vector<T_Raccourci>& table()
{
    using F = T_Fenetre;
    using C = T_Commande;
    // One row a line, laid out by hand.
    // clang-format off
    static const std::vector<T_Raccourci> lignes{
        {F::Partout, C::Regles, {QKeySequence::HelpContents}, "les règles du jeu"},
        {F::Plateau, C::JouerTrou, chiffres(), "jouer le trou de ce numéro dans la rangée du joueur qui a le trait"},
        {F::Plateau, C::FinirSemis, {Qt::Key_Space, Qt::Key_Escape}, "pendant un semis, en montrer aussitôt la fin"},
        {F::Plateau, C::Annuler, {QKeySequence::Undo}, "Annuler\u00a0: le dernier coup, avec la réponse de l'ordinateur"},
        {F::Plateau, C::Retablir, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, "Rétablir\u00a0: rejouer le coup annulé"},
        {F::Plateau, C::Conseil, {Qt::Key_H}, "Conseil\u00a0: la valeur de chacun de vos trous"},
        {F::Plateau, C::Partie, {Qt::Key_F2}, "Partie\u00a0: les coups de la partie"},
        {F::Plateau, C::Menaces, {Qt::Key_M}, "Menaces\u00a0: les trous que l'adversaire peut prendre"},
        {F::Analyse, C::Debut, {Qt::Key_Home}, "Début\u00a0: la position de départ"},
        {F::Analyse, C::Precedent, {Qt::Key_Left}, "←\u00a0: le coup d'avant"},
        {F::Analyse, C::Suivant, {Qt::Key_Right}, "→\u00a0: le coup d'après"},
        {F::Analyse, C::Fin, {Qt::Key_End}, "Fin\u00a0: la dernière position"},
        {F::Analyse, C::JouerDIci, {Qt::CTRL | Qt::Key_J}, "Jouer d'ici\u00a0: jouer à partir de cette position"},
        {F::Analyse, C::VoirLigne, {Qt::CTRL | Qt::Key_L}, "Voir la ligne\u00a0: semer la meilleure suite sur le plateau"},
        {F::Analyse, C::Reessayer, {Qt::CTRL | Qt::Key_R},
         "Réessayer\u00a0: jouer un autre coup là où l'erreur a été faite"},
        {F::Analyse, C::JouerTrou, chiffres(), "pendant Réessayer, jouer le trou de ce numéro"},
        {F::Analyse, C::Ouvrir, {QKeySequence::Open}, "Ouvrir…\u00a0: une partie enregistrée"},
        {F::Analyse, C::Enregistrer, {QKeySequence::Save}, "Enregistrer…\u00a0: la partie dans un fichier"},
        {F::Analyse, C::Copier, {QKeySequence::Copy}, "Copier\u00a0: la partie sur une ligne"},
        {F::Analyse, C::Coller, {QKeySequence::Paste}, "Coller\u00a0: étudier la partie copiée"},
        {F::Parties, C::OuvrirPartie, {Qt::Key_Return, Qt::Key_Enter}, "ouvrir la partie choisie dans l'analyse"},
        {F::Parties, C::Supprimer, {QKeySequence::Delete}, "Supprimer\u00a0: retirer les parties choisies"},
        {F::Exercices, C::JouerTrou, chiffres(), "jouer le trou de ce numéro dans votre rangée"},
        {F::Exercices, C::FinirSemis, {Qt::Key_Space}, "pendant un semis, en montrer aussitôt la fin"},
        {F::Exercices, C::Indice, {Qt::Key_I}, "Indice\u00a0: le thème de l'exercice"},
        {F::Exercices, C::Reessayer, {Qt::Key_R}, "Réessayer\u00a0: le même exercice depuis le début"},
        {F::Exercices, C::ExerciceSuivant, {Qt::Key_S}, "Suivant\u00a0: l'exercice suivant"},
        {F::Exercices, C::Fermer, {Qt::Key_Escape}, "fermer la fenêtre"},
        {F::Ouvertures, C::JouerCoup, {Qt::Key_Return, Qt::Key_Enter}, "jouer le coup choisi dans la liste\u00a0: la position d'après"},
        {F::Ouvertures, C::Precedent, {Qt::Key_Left, Qt::Key_Backspace}, "←\u00a0: la position d'avant"},
        {F::Ouvertures, C::JouerDIci, {Qt::CTRL | Qt::Key_J}, "Jouer d'ici\u00a0: jouer à partir de cette position"},
    };
    // clang-format on
    return lignes;
}

// A key's French name where Qt's would be English or a sign.
QString nomTouche(const QKeySequence& touche)
{
    // The combined value includes the modifiers, so a bare Left becomes an arrow here while
    // Ctrl+Left goes to the default. Only the first stroke is looked at, which suits the table's
    // one-stroke keys.
    switch (touche[0].toCombined()) {
    case Qt::Key_Space:
        return QStringLiteral("Espace");
    case Qt::Key_Escape:
        return QStringLiteral("Échap");
    case Qt::Key_Return:
        return QStringLiteral("Entrée");
    case Qt::Key_Enter:
        return QStringLiteral("Entrée du pavé numérique");
    case Qt::Key_Home:
        return QStringLiteral("Origine");
    case Qt::Key_End:
        return QStringLiteral("Fin");
    case Qt::Key_Left:
        return QStringLiteral("←");
    case Qt::Key_Right:
        return QStringLiteral("→");
    case Qt::Key_Delete:
        return QStringLiteral("Suppr");
    case Qt::Key_Backspace:
        return QStringLiteral("Retour arrière");
    default:
        // Qt writes the rest itself and only Shift is put into French: "Ctrl+Shift+Z" becomes
        // "Ctrl+Maj+Z".
        return touche.toString(QKeySequence::NativeText).replace(QStringLiteral("Shift"), QStringLiteral("Maj"));
    }
}

} // namespace

std::span<const T_Raccourci> raccourcis() { return table(); }

QString nomFenetre(T_Fenetre fenetre)
{
    // With no default, a compiler that checks switches over enums can point out a window added
    // without a name.
    switch (fenetre) {
    case T_Fenetre::Partout:
        return QStringLiteral("Dans toutes les fenêtres");
    case T_Fenetre::Depart:
        return QStringLiteral("Fenêtre de départ");
    case T_Fenetre::Plateau:
        return QStringLiteral("Plateau");
    case T_Fenetre::Analyse:
        return QStringLiteral("Analyse");
    case T_Fenetre::Parties:
        return QStringLiteral("Parties");
    case T_Fenetre::Exercices:
        return QStringLiteral("Exercices");
    case T_Fenetre::Ouvertures:
        return QStringLiteral("Ouvertures");
    }
    // Reached only by a value that has no case above.
    return {};
}

QString texteTouches(const T_Raccourci& raccourci)
{
    // Named one by one, the digits would give 18 entries, each number once for the row and once
    // for the keypad.
    if (raccourci.commande == T_Commande::JouerTrou)
        return QStringLiteral("1 à 9");
    QStringList noms;
    for (const QKeySequence& touche : raccourci.touches)
        noms << nomTouche(touche);
    return noms.join(QStringLiteral(" ou "));
}

// Each shortcut is a child of `fenetre` and is deleted with it, so the returned pointers must not
// outlive the window. `faire` is copied into each one, so the caller's own function object may go,
// but whatever it refers to must last as long as the shortcuts.
std::vector<T_RaccourciFait> creerRaccourcis(QWidget* fenetre, T_Fenetre quelle,
                                             const std::function<void(T_Commande, int)>& faire)
{
    std::vector<T_RaccourciFait> faits;
    for (const T_Raccourci& r : table()) {
        // Rows for every window are added to the window's own. A key must not be in both: Qt would
        // find it ambiguous and run neither command.
        if (r.fenetre != quelle && r.fenetre != T_Fenetre::Partout)
            continue;
        // Dividing the index by two gives a pair the same hole: 0 and 1 give hole 1, 16 and 17
        // give hole 9. Other commands get 0, which is no hole.
        for (qsizetype i = 0; i < r.touches.size(); ++i) {
            // The digits come twice each, from the row and from the keypad.
            const int trou = r.commande == T_Commande::JouerTrou ? int(i / 2) + 1 : 0;
            auto* raccourci = new QShortcut(r.touches[i], fenetre, [faire, c = r.commande, trou] { faire(c, trou); });
            // A command with several keys has several entries, so turning it off means going
            // through all those that carry it: JouerTrou alone has 18.
            faits.push_back({r.commande, raccourci});
        }
    }
    return faits;
}

QString pageRaccourcis()
{
    QString page = QStringLiteral("<h2>Raccourcis clavier</h2>");
    // This list sets the order of the headings. A new window must be added here too, or its keys
    // will work without appearing on the page.
    for (T_Fenetre f : {T_Fenetre::Partout, T_Fenetre::Depart, T_Fenetre::Plateau, T_Fenetre::Analyse,
                        T_Fenetre::Parties, T_Fenetre::Exercices, T_Fenetre::Ouvertures}) {
        QString lignes;
        // The match is exact, unlike in creerRaccourcis, so the keys of every window are told once
        // under their own heading and not again under each window. Both texts are escaped because
        // they go into HTML, and are filled in by a single arg() call, so a "%2" inside the first
        // would not be taken for a place to fill.
        for (const T_Raccourci& r : table())
            if (r.fenetre == f)
                lignes += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                              .arg(texteTouches(r).toHtmlEscaped(), QString::fromUtf8(r.quoi).toHtmlEscaped());
        // A window without rows gets no heading; Depart has none in the table, so the page leaves
        // it out.
        if (!lignes.isEmpty())
            page += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">%2</table>")
                        .arg(nomFenetre(f), lignes);
    }
    // These two keys are not in the table: Qt itself moves the focus with Tab and presses the
    // focused button with Space. The sentence is therefore written by hand, and no shortcut is
    // made for it.
    page += QStringLiteral("<p>Tab passe d'un bouton à l'autre\u00a0; Espace appuie sur le bouton qui a le "
                           "focus.</p>");
    return page;
}

} // namespace pelumar
