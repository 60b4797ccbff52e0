// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/fichier_texte.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pelumar {

using namespace texte_partie;

std::vector<std::string_view> motsDe(std::string_view texte)
{
    std::vector<std::string_view> m;
    size_t i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && texte[i] == ' ')
            ++i;
        const size_t debut = i;
        while (i < texte.size() && texte[i] != ' ')
            ++i;
        if (i > debut)
            m.push_back(texte.substr(debut, i - debut));
    }
    return m;
}

std::vector<std::string_view> champsDe(std::string_view texte, char separateur)
{
    std::vector<std::string_view> champs;
    for (size_t debut = 0;;) {
        const size_t fin = texte.find(separateur, debut);
        champs.push_back(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos)
            return champs;
        debut = fin + 1;
    }
}

int32_t entierDuMot(std::string_view mot, const char* nom, int32_t min, int32_t max)
{
    int32_t v = 0;
    const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
    if (ec == std::errc::invalid_argument || fin != mot.data() + mot.size())
        throw std::invalid_argument(std::string(nom) + " '" + std::string(mot.substr(0, 20))
                                    + "' is not a whole number");
    if (ec == std::errc::result_out_of_range || v < min || v > max)
        throw std::invalid_argument(std::string(nom) + " out of range " + std::to_string(min) + ".."
                                    + std::to_string(max));
    return v;
}

// The length of the UTF-8 character at the start of `s`, 0 when the bytes
// are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t caractereUtf8(std::string_view s)
{
    const auto o = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto suite = [&](size_t i) { return i < s.size() && (o(i) & 0xC0) == 0x80; };
    const unsigned char c = o(0);
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return suite(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!suite(1) || !suite(2) || (c == 0xE0 && o(1) < 0xA0) || (c == 0xED && o(1) > 0x9F))
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!suite(1) || !suite(2) || !suite(3) || (c == 0xF0 && o(1) < 0x90) || (c == 0xF4 && o(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

namespace {

uint32_t pointDeCode(std::string_view s, size_t n)
{
    const auto o = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
    switch (n) {
    case 1:
        return o(0);
    case 2:
        return (o(0) & 0x1F) << 6 | (o(1) & 0x3F);
    case 3:
        return (o(0) & 0x0F) << 12 | (o(1) & 0x3F) << 6 | (o(2) & 0x3F);
    default:
        return (o(0) & 0x07) << 18 | (o(1) & 0x3F) << 12 | (o(2) & 0x3F) << 6 | (o(3) & 0x3F);
    }
}

} // namespace

bool caractereTrompeur(std::string_view s, size_t n)
{
    const uint32_t c = pointDeCode(s, n);
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

std::string texteVisible(std::string_view texte)
{
    std::string s;
    char tampon[16];
    for (size_t i = 0; i < texte.size();) {
        const size_t n = caractereUtf8(texte.substr(i));
        if (n == 0) {
            std::snprintf(tampon, sizeof tampon, "0x%02X", static_cast<unsigned char>(texte[i]));
            s += tampon;
            ++i;
            continue;
        }
        if (caractereTrompeur(texte.substr(i), n)) {
            std::snprintf(tampon, sizeof tampon, "U+%04X", pointDeCode(texte.substr(i), n));
            s += tampon;
        } else {
            s.append(texte.substr(i, n));
        }
        i += n;
    }
    return s;
}

bool nomEtiquette(std::string_view nom)
{
    if (nom.empty() || !((nom[0] >= 'A' && nom[0] <= 'Z') || (nom[0] >= 'a' && nom[0] <= 'z')))
        return false;
    for (char c : nom)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

namespace {

using Genre = T_ErreurLecture::Genre;

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr size_t LongueurCitee = 24; // the words at fault are quoted up to this many bytes

T_ErreurLecture erreur(Genre genre, int32_t ligne = 0)
{
    T_ErreurLecture e;
    e.genre = genre;
    e.ligne = ligne;
    return e;
}

// `texte` cut to a few characters, on a character boundary (it is UTF-8).
std::string citer(std::string_view texte) { return couperUtf8(texte, LongueurCitee, "…"); }

// A line, its carriage return already taken off, as text: UTF-8 with no
// control character but the tab, and nothing that reorders what it shows.
std::optional<T_ErreurLecture> fauteDeTexte(std::string_view ligne, int32_t numero)
{
    for (size_t i = 0; i < ligne.size();) {
        const auto c = static_cast<unsigned char>(ligne[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return erreur(Genre::PasDuTexte, numero);
        const size_t n = caractereUtf8(ligne.substr(i));
        if (n == 0)
            return erreur(Genre::PasDeLUtf8, numero);
        if (caractereTrompeur(ligne.substr(i), n)) {
            T_ErreurLecture e = erreur(Genre::CaractereInterdit, numero);
            e.texte = texteVisible(ligne.substr(i, n));
            return e;
        }
        i += n;
    }
    return std::nullopt;
}

// The text's lines, numbered from 1, without their "\n" or "\r\n", the byte
// order mark taken off the first.
class Lignes {
public:
    explicit Lignes(std::string_view texte) : reste_(texte)
    {
        if (reste_.substr(0, Bom.size()) == Bom)
            reste_.remove_prefix(Bom.size());
    }

    bool suivante(std::string_view& ligne)
    {
        if (fini_)
            return false;
        const size_t fin = reste_.find('\n');
        ligne = reste_.substr(0, fin);
        if (fin == std::string_view::npos) {
            fini_ = true;
            if (ligne.empty() && numero_ > 0)
                return false; // the text ended with its newline
        } else {
            reste_.remove_prefix(fin + 1);
        }
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        ++numero_;
        return true;
    }
    int32_t numero() const { return numero_; }

private:
    std::string_view reste_;
    int32_t numero_ = 0;
    bool fini_ = false;
};

std::optional<int64_t> entier(std::string_view mot)
{
    int64_t v = 0;
    const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
    if (ec != std::errc() || fin != mot.data() + mot.size() || mot.empty())
        return std::nullopt;
    return v;
}

bool chiffres(std::string_view mot)
{
    if (mot.empty())
        return false;
    for (char c : mot)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A number as the writer writes it: digits, no leading zero.
bool nombreEcrit(std::string_view mot) { return chiffres(mot) && (mot.size() == 1 || mot.front() != '0'); }

std::optional<T_Resultat> resultatDe(std::string_view mot)
{
    if (mot == "1-0")
        return T_Resultat::VictoireJ1;
    if (mot == "0-1")
        return T_Resultat::VictoireJ2;
    if (mot == "1/2-1/2")
        return T_Resultat::Nulle;
    if (mot == "*")
        return T_Resultat::EnCours;
    return std::nullopt;
}

// A result given by the text, where it stands.
struct ResultatDonne {
    T_Resultat resultat;
    int32_t ligne;
    std::string texte;
    std::string etiquette; // the tag, empty for the word that ends the moves
};

// The moves, word by word: turn numbers "12.", holes, and a result that
// ends them. Each hole is played at once, so that the first bad one is
// found where it stands.
class LecteurCoups {
public:
    bool mot(std::string_view m, int32_t ligne)
    {
        if (resultatFinal_) {
            faute_ = erreur(Genre::TexteApresResultat, ligne);
            faute_.texte = citer(m);
            return false;
        }
        // "12." and "12.5": a turn number, with a hole stuck to it.
        const size_t point = m.find('.');
        if (point != std::string_view::npos && point > 0 && chiffres(m.substr(0, point))) {
            if (!numero(m.substr(0, point + 1), ligne))
                return false;
            m.remove_prefix(point + 1);
            if (m.empty())
                return true;
        }
        if (const auto r = resultatDe(m)) {
            if (numeroSeul_) {
                faute_ = erreur(Genre::Tronque, ligne);
                return false;
            }
            resultatFinal_ = ResultatDonne{*r, ligne, std::string(m), {}};
            return true;
        }
        return coup(m, ligne);
    }

    // The text is over: the last turn number had its move, and the results
    // given, the tag's (which comes first) and the last word's, are theirs.
    // `resultatExige`: the moves must end with their result word, as a file
    // always does (the one-line record has none).
    bool finir(int32_t derniereLigne, bool resultatExige, const std::optional<ResultatDonne>& etiquette = std::nullopt)
    {
        if (numeroSeul_) {
            faute_ = erreur(Genre::Tronque, derniereLigne);
            return false;
        }
        // The writer ends the moves with the result: without it, moves that
        // stop short of the end the tag gives are a text cut, not a wrong tag.
        if (!resultatFinal_ && etiquette && etiquette->resultat != T_Resultat::EnCours
            && resultatPartie(partie_) == T_Resultat::EnCours) {
            faute_ = erreur(Genre::Coupe, derniereLigne);
            faute_.coup = static_cast<int32_t>(partie_.trous.size());
            faute_.texte = etiquette->texte;
            return false;
        }
        auto contredit = [&](const std::optional<ResultatDonne>& donne) {
            if (!donne || donne->resultat == resultatPartie(partie_))
                return false;
            faute_ = erreur(Genre::ResultatContredit, donne->ligne);
            faute_.etiquette = donne->etiquette;
            faute_.texte = donne->texte;
            return true;
        };
        if (contredit(etiquette) || contredit(resultatFinal_))
            return false;
        if (resultatExige && !resultatFinal_) {
            faute_ = erreur(Genre::SansResultat, derniereLigne);
            faute_.coup = static_cast<int32_t>(partie_.trous.size());
            return false;
        }
        return true;
    }

    const std::vector<int32_t>& trous() const { return partie_.trous; }
    const T_ErreurLecture& faute() const { return faute_; }

private:
    bool numero(std::string_view m, int32_t ligne)
    {
        const size_t ply = partie_.trous.size();
        const auto n = nombreEcrit(m.substr(0, m.size() - 1)) ? entier(m.substr(0, m.size() - 1)) : std::nullopt;
        if (numeroSeul_ || ply % 2 != 0 || !n || *n != static_cast<int64_t>(ply / 2 + 1)) {
            faute_ = erreur(Genre::NumeroDeTour, ligne);
            faute_.coup = static_cast<int32_t>(ply + 1);
            faute_.texte = citer(m);
            return false;
        }
        numeroSeul_ = true;
        return true;
    }

    bool coup(std::string_view m, int32_t ligne)
    {
        numeroSeul_ = false;
        const size_t ply = partie_.trous.size();
        faute_ = erreur(Genre::Aucune, ligne);
        faute_.coup = static_cast<int32_t>(ply + 1);
        faute_.texte = citer(m);
        // A number too long for any integer is still a number; "05" is not
        // one as numbers are written.
        const bool nombre = nombreEcrit(m.substr(m.front() == '-'));
        const auto n = nombre ? entier(m) : std::nullopt;
        if (!n) {
            faute_.genre = nombre ? Genre::HorsLimites : Genre::PasUnTrou;
            return false;
        }
        faute_.trou = *n >= INT32_MIN && *n <= INT32_MAX ? static_cast<int32_t>(*n) : 0;
        if (partie_.gagne != PartieEnCours) {
            faute_.genre = Genre::ApresLaFin;
            return false;
        }
        if (*n < 1 || *n > NbTrous) {
            faute_.genre = Genre::HorsLimites;
            return false;
        }
        const auto trou = static_cast<int32_t>(*n);
        const int32_t joueur = joueurDuCoup(ply);
        int32_t gagne = PartieEnCours;
        bool bon = false;
        const T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, partie_.fin(), true, gagne, bon);
        if (!bon) {
            faute_.genre = Genre::Refuse;
            faute_.refus = refusDe(trou, 3 - joueur, joueur, partie_.fin());
            return false;
        }
        partie_.positions.push_back(apres);
        partie_.trous.push_back(trou);
        partie_.gagne = gagne;
        return true;
    }

    T_PartieRejouee partie_{{}, {positionDepart()}, PartieEnCours, std::nullopt};
    T_ErreurLecture faute_;
    bool numeroSeul_ = false; // a turn number waits for its move
    std::optional<ResultatDonne> resultatFinal_;
};

// The words of one line of moves, to `lecteur`.
bool lireMots(LecteurCoups& lecteur, std::string_view ligne, int32_t numero)
{
    size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && blanc(ligne[i]))
            ++i;
        const size_t debut = i;
        while (i < ligne.size() && !blanc(ligne[i]))
            ++i;
        if (i > debut && !lecteur.mot(ligne.substr(debut, i - debut), numero))
            return false;
    }
    return true;
}

// `[Nom "valeur"]`, blanks allowed around; in the value a backslash makes
// the quote or the backslash after it a plain character.
std::optional<Genre> lireEtiquette(std::string_view ligne, std::string& nom, std::string& valeur)
{
    ligne = sansBlancs(ligne);
    ligne.remove_prefix(1); // '['
    const size_t guillemet = ligne.find('"');
    if (guillemet == std::string_view::npos)
        return ligne.find(']') == std::string_view::npos ? Genre::EtiquetteNonFermee : Genre::EtiquetteMalFormee;
    const std::string_view avant = ligne.substr(0, guillemet);
    nom = std::string(sansBlancs(avant));
    if (!nomEtiquette(nom) || avant.empty() || !blanc(avant.back()))
        return Genre::EtiquetteMalFormee;
    valeur.clear();
    size_t i = guillemet + 1;
    for (; i < ligne.size() && ligne[i] != '"'; ++i) {
        if (ligne[i] == '\\' && i + 1 < ligne.size() && (ligne[i + 1] == '"' || ligne[i + 1] == '\\'))
            ++i;
        valeur += ligne[i];
    }
    if (i >= ligne.size())
        return Genre::EtiquetteNonFermee;
    const std::string_view apres = sansBlancs(ligne.substr(i + 1));
    if (apres.empty())
        return Genre::EtiquetteNonFermee;
    if (apres != "]")
        return Genre::EtiquetteMalFormee;
    return std::nullopt;
}

std::optional<int32_t> entre(std::string_view valeur, int32_t min, int32_t max)
{
    if (!nombreEcrit(valeur) || valeur.size() > 9)
        return std::nullopt;
    const auto v = entier(valeur);
    if (!v || *v < min || *v > max)
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

// What the tags say, gathered before it is applied: they come in any order.
struct Etiquettes {
    std::array<int32_t, static_cast<size_t>(Connue::Nombre)> lignes{}; // 0: not given
    std::string date;
    bool ordinateur1 = false, ordinateur2 = false;
    bool maitre1 = false, maitre2 = false;
    int32_t profondeur = 0, difficulte = -1, reprise = 0;
    std::optional<ResultatDonne> resultat;
    std::vector<std::pair<std::string, std::string>> autres;
};

std::optional<T_ErreurLecture> retenir(Etiquettes& et, const std::string& nom, const std::string& valeur, int32_t ligne)
{
    const auto c = connue(nom);
    if (!c) {
        et.autres.emplace_back(nom, valeur);
        return std::nullopt;
    }
    auto faute = [&](Genre genre) {
        T_ErreurLecture e = erreur(genre, ligne);
        e.etiquette = nom;
        e.texte = citer(valeur);
        return e;
    };
    int32_t& vue = et.lignes[static_cast<size_t>(*c)];
    if (vue != 0)
        return faute(Genre::EtiquetteEnDouble);
    vue = ligne;
    switch (*c) {
    case Connue::Format:
        if (valeur != "1")
            return faute(Genre::FormatInconnu);
        break;
    case Connue::Date:
        if (!dateEcrite(valeur))
            return faute(Genre::ValeurInvalide);
        et.date = valeur;
        break;
    case Connue::Joueur1:
    case Connue::Joueur2:
        if (valeur != Personne && valeur != Ordinateur && valeur != Maitre)
            return faute(Genre::ValeurInvalide);
        (*c == Connue::Joueur1 ? et.ordinateur1 : et.ordinateur2) = valeur != Personne;
        (*c == Connue::Joueur1 ? et.maitre1 : et.maitre2) = valeur == Maitre;
        break;
    case Connue::Profondeur:
    case Connue::Difficulte:
    case Connue::Reprise: {
        const auto v = *c == Connue::Profondeur   ? entre(valeur, 1, 99)
                       : *c == Connue::Difficulte ? entre(valeur, 0, 100)
                                                  : entre(valeur, 0, 999999999);
        if (!v)
            return faute(Genre::ValeurInvalide);
        (*c == Connue::Profondeur ? et.profondeur : *c == Connue::Difficulte ? et.difficulte : et.reprise) = *v;
        break;
    }
    case Connue::Resultat: {
        const auto r = resultatDe(valeur);
        if (!r)
            return faute(Genre::ValeurInvalide);
        et.resultat = ResultatDonne{*r, ligne, valeur, nom};
        break;
    }
    case Connue::Nombre:
        break;
    }
    return std::nullopt;
}

T_LecturePartie echec(const T_ErreurLecture& e) { return {std::nullopt, e}; }

// Lines of moves from `ligne` on, then the end of the text; `resultat` is
// what the tags say of the result. A file's moves (`fichier`) have no tag
// among them and end with their result word.
T_LecturePartie lireCoups(Lignes& lignes, std::string_view ligne, bool fichier,
                          const std::optional<ResultatDonne>& resultat = std::nullopt)
{
    LecteurCoups lecteur;
    bool encore = true;
    while (encore) {
        if (const auto f = fauteDeTexte(ligne, lignes.numero()))
            return echec(*f);
        const std::string_view l = sansBlancs(ligne);
        if (!l.empty() && l.front() == '[' && fichier)
            return echec(erreur(Genre::EtiquetteApresCoups, lignes.numero()));
        if (!lireMots(lecteur, l, lignes.numero()))
            return echec(lecteur.faute());
        encore = lignes.suivante(ligne);
    }
    if (!lecteur.finir(lignes.numero(), fichier, resultat))
        return echec(lecteur.faute());
    T_LecturePartie lecture;
    lecture.partie.emplace();
    lecture.partie->trous = lecteur.trous();
    return lecture;
}

} // namespace

// YYYY.MM.DD, any part of it question marks when unknown: it may name a file.
bool dateEcrite(std::string_view d)
{
    if (d.size() != 10 || d[4] != '.' || d[7] != '.')
        return false;
    auto partie = [&](size_t debut, size_t longueur, int32_t min, int32_t max) {
        const std::string_view p = d.substr(debut, longueur);
        if (p.find_first_not_of('?') == std::string_view::npos)
            return true;
        const auto v = chiffres(p) ? entier(p) : std::nullopt;
        return v && *v >= min && *v <= max;
    };
    return partie(0, 4, 0, 9999) && partie(5, 2, 1, 12) && partie(8, 2, 1, 31);
}

T_LecturePartie lirePartie(std::string_view texte)
{
    Lignes lignes(texte);
    Etiquettes et;
    std::string_view ligne;
    bool coups = false, etiquette = false;
    while (lignes.suivante(ligne)) {
        if (const auto f = fauteDeTexte(ligne, lignes.numero()))
            return echec(*f);
        const std::string_view l = sansBlancs(ligne);
        if (l.empty())
            continue;
        if (l.front() != '[') {
            coups = true;
            break;
        }
        etiquette = true;
        std::string nom, valeur;
        if (const auto g = lireEtiquette(l, nom, valeur))
            return echec(erreur(*g, lignes.numero()));
        if (auto e = retenir(et, nom, valeur, lignes.numero()))
            return echec(*e);
    }
    if (et.lignes[static_cast<size_t>(Connue::Format)] == 0) {
        if (!coups && !etiquette)
            return echec(erreur(Genre::Vide));
        return echec(erreur(Genre::FormatAbsent, coups ? lignes.numero() : 0));
    }

    // Even a game of no move has its result word: a text that ends among
    // its tags is cut.
    if (!coups)
        return echec(erreur(Genre::FinDansLesEtiquettes, lignes.numero()));
    T_LecturePartie lecture = lireCoups(lignes, ligne, true, et.resultat);
    if (!lecture)
        return lecture;
    T_PartieEnregistree& p = *lecture.partie;
    if (static_cast<size_t>(et.reprise) > p.trous.size()) {
        T_ErreurLecture e = erreur(Genre::ValeurInvalide, et.lignes[static_cast<size_t>(Connue::Reprise)]);
        e.etiquette = "Reprise";
        e.texte = std::to_string(et.reprise);
        return echec(e);
    }
    p.date = et.date;
    p.reprise = et.reprise;
    p.autresEtiquettes = std::move(et.autres);
    const T_Camp ordinateur{true, et.profondeur, et.difficulte};
    const T_Camp maitre{true, 0, -1, true};
    if (et.ordinateur1)
        p.joueur1 = et.maitre1 ? maitre : ordinateur;
    if (et.ordinateur2)
        p.joueur2 = et.maitre2 ? maitre : ordinateur;
    return lecture;
}

T_LecturePartie lireLignePartie(std::string_view texte)
{
    Lignes lignes(texte);
    std::string_view ligne;
    if (!lignes.suivante(ligne))
        ligne = {};
    // A line that is no text is said so before any word is taken from it.
    if (const auto f = fauteDeTexte(ligne, lignes.numero()))
        return echec(*f);
    // The word "Pelumar" first, in any case.
    const std::string_view l = sansBlancs(ligne);
    const std::string_view premier = l.substr(0, l.find_first_of(" \t"));
    if (memeMotSansCasse(premier, MotPelumar))
        ligne = l.substr(premier.size());
    else if (premier.empty() && texte.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return echec(erreur(Genre::Vide));
    return lireCoups(lignes, ligne, false);
}

T_LecturePartie lireTexteColle(std::string_view texte)
{
    if (texte.size() > TailleMaxPartie)
        return echec(erreur(Genre::TropGros));
    std::string_view debut = texte.substr(0, Bom.size()) == Bom ? texte.substr(Bom.size()) : texte;
    while (!debut.empty() && blanc(debut.front()))
        debut.remove_prefix(1);
    return !debut.empty() && debut.front() == '[' ? lirePartie(texte) : lireLignePartie(texte);
}

T_LecturePartie lireFichierPartie(const std::filesystem::path& chemin)
{
    // Opened without blocking, then looked at: a pipe or a device is never
    // waited on, and what is checked is what is read.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return echec(erreur(Genre::Introuvable));
        case EACCES:
        case EPERM:
            return echec(erreur(Genre::AccesRefuse));
        case EISDIR:
            return echec(erreur(Genre::Dossier));
        default:
            return echec(erreur(Genre::Illisible));
        }
    }
    struct Fermer {
        int fd;
        ~Fermer() { ::close(fd); }
    } fermer{fd};
    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return echec(erreur(Genre::Illisible));
    if (S_ISDIR(etat.st_mode))
        return echec(erreur(Genre::Dossier));
    if (!S_ISREG(etat.st_mode))
        return echec(erreur(Genre::PasUnFichier));
    if (static_cast<uintmax_t>(etat.st_size) > TailleMaxPartie)
        return echec(erreur(Genre::TropGros));
    // One byte more than allowed tells a file that grew meanwhile.
    std::string texte(TailleMaxPartie + 1, '\0');
    size_t lus = 0;
    while (lus < texte.size()) {
        const ssize_t n = ::read(fd, texte.data() + lus, texte.size() - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return echec(erreur(errno == EISDIR ? Genre::Dossier : Genre::Illisible));
        if (n == 0)
            break;
        lus += static_cast<size_t>(n);
    }
    if (lus > TailleMaxPartie)
        return echec(erreur(Genre::TropGros));
    texte.resize(lus);
    return lirePartie(texte);
}

} // namespace pelumar
