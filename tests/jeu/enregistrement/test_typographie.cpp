// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// French typography: the check itself on a table of texts, the numbers as
// the program writes them, then every text
// the program shows, as its sources hold them (the windows' and the game's
// string literals, the rules document, the manual pages). The texts quoted
// word for word from the game's original design keep their plain spaces
// and are listed apart.
#include "jeu/enregistrement/typographie.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace pelumar;

namespace {

struct Texte {
    const char* texte;
    bool juste;
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const Texte& c, std::ostream* os) { *os << (c.juste ? "right" : "wrong"); }

class Typographie : public ::testing::TestWithParam<Texte> {};

TEST_P(Typographie, TellsAFaultFromAJustText)
{
    const auto faute = fauteTypographique(GetParam().texte);
    EXPECT_EQ(!faute.has_value(), GetParam().juste) << GetParam().texte << " : " << faute.value_or("");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Textes, Typographie,
    ::testing::Values(
        Texte{"Meilleure suite\u00a0: 5, 3", true}, Texte{"Meilleure suite : 5, 3", false},
        Texte{"Meilleure suite: 5, 3", false},      Texte{"Perte\u202f; gain\u00a0!", true},
        Texte{"Vraiment ?", false},                 Texte{"Vraiment\u00a0?!", true},
        Texte{"«\u00a0partie.pelumar\u00a0»", true}, Texte{"« partie.pelumar »", false},
        Texte{"«\u00a0partie.pelumar »", false},    Texte{"recherche en cours…", true},
        Texte{"recherche en cours...", false},      Texte{"valeur \u22125", true},
        Texte{"valeur -5", false},                  Texte{"(-12 graines)", false},
        Texte{"résultat 1-0, trous 1-9", true},     Texte{"h:v 12:30 https://exemple", true},
        Texte{"(*.pelumar);;Tous les fichiers (*)", true}, Texte{"--help", true}),
    [](const ::testing::TestParamInfo<Texte>& info) { return "Texte" + std::to_string(info.index); });
// clang-format on

// Numbers as players read them: the decimal comma, rounding half up on the
// exact value as Qt's French locale does, the plural from 2 as written, the
// minus sign, zero unsigned.
struct Nombre {
    double n;
    int decimales;
    const char* graines;
    const char* signe;
};

void PrintTo(const Nombre& c, std::ostream* os) { *os << c.n << " with " << c.decimales << " decimals"; }

class NombresEcrits : public ::testing::TestWithParam<Nombre> {};

TEST_P(NombresEcrits, AsPlayersReadThem)
{
    const Nombre& c = GetParam();
    EXPECT_EQ(graines(c.n, c.decimales), c.graines);
    EXPECT_EQ(nombreSigne(c.n, c.decimales), c.signe);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Nombres, NombresEcrits,
    ::testing::Values(
        Nombre{0, 0, "0 graine", "0"},              Nombre{1, 0, "1 graine", "+1"},
        Nombre{2, 0, "2 graines", "+2"},            Nombre{-14, 0, "\u221214 graines", "\u221214"},
        Nombre{1.5, 1, "1,5 graine", "+1,5"},       Nombre{1.96, 1, "2,0 graines", "+2,0"},
        Nombre{9.96, 1, "10,0 graines", "+10,0"},   Nombre{0.25, 1, "0,3 graine", "+0,3"},
        Nombre{0.35, 1, "0,3 graine", "+0,3"},      Nombre{-0.04, 1, "0,0 graine", "0,0"},
        Nombre{-12, 1, "\u221212,0 graines", "\u221212,0"}, Nombre{2.5, 0, "3 graines", "+3"}),
    [](const ::testing::TestParamInfo<Nombre>& info) { return "Nombre" + std::to_string(info.index); });
// clang-format on

// Texts of the game's original design, shown exactly as they were written.
const std::vector<std::string> TextesDOrigine = {
    "Difficulté : ",
    "Aide ?",
    "Vous avez cliqué hors des trous !",
    "L'ordinateur ne peut pas jouer ! A vous !",
};

// Messages for developers, in English, never shown in a window.
const std::vector<std::string> TextesDeDeveloppeur = {
    "analyserCoup: a hole the side cannot play",
    "lireJugement: a hole the side cannot play",
    // The exercises' reader answers the engine tool, in its English.
    "tuzPlayer1 must be -1 or 2..9, tuzPlayer2 -1 or 1..8",
    " of the line: hole ",
    // SQLite's names for a database in memory and for a file given as a URI.
    ":memory:",
    "file:",
};

// The statements the game library sends to SQLite, never shown: no French
// text holds these words in capitals.
bool estDuSql(const std::string& texte)
{
    for (const char* mot : {"CREATE TABLE", "ALTER TABLE", "INSERT ", "UPDATE ", "SELECT ", "DELETE FROM", "NOT NULL",
                            " WHERE ", "PRAGMA ", "CHECK(", " STRICT", "DROP TABLE"})
        if (texte.find(mot) != std::string::npos)
            return true;
    return false;
}

std::string lire(const std::filesystem::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The string literals of a C++ source, escapes read (\n, \", \\, \uXXXX, \xNN),
// comments and character literals skipped; with the line each starts on.
std::vector<std::pair<int, std::string>> litterauxCpp(const std::string& s)
{
    std::vector<std::pair<int, std::string>> litteraux;
    int ligne = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n')
            ++ligne;
        else if (s.compare(i, 2, "//") == 0)
            i = s.find('\n', i) - 1;
        else if (s.compare(i, 2, "/*") == 0) {
            const size_t fin = s.find("*/", i);
            for (; i < fin; ++i)
                ligne += s[i] == '\n';
            ++i;
        } else if (s[i] == '\'') {
            for (++i; s[i] != '\''; ++i)
                i += s[i] == '\\';
        } else if (s[i] == '"') {
            std::string texte;
            for (++i; s[i] != '"'; ++i) {
                if (s[i] != '\\') {
                    texte += s[i];
                    continue;
                }
                const char e = s[++i];
                if (e == 'u') {
                    const unsigned long c = std::stoul(s.substr(i + 1, 4), nullptr, 16);
                    texte += c < 0x800 ? std::string{char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))}
                                       : std::string{char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)),
                                                     char(0x80 | (c & 0x3F))};
                    i += 4;
                } else if (e == 'x') {
                    texte += char(std::stoul(s.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    texte += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
            }
            litteraux.emplace_back(ligne, texte);
        }
    }
    return litteraux;
}

// Lines of a page; in a manual page groff's no-break spaces (\~ and "\ ")
// are what they show.
std::vector<std::pair<int, std::string>> lignesDePage(const std::string& s, bool groff)
{
    std::vector<std::pair<int, std::string>> lignes;
    int numero = 0;
    for (size_t debut = 0; debut < s.size();) {
        size_t fin = s.find('\n', debut);
        fin = fin == std::string::npos ? s.size() : fin;
        std::string l = s.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        if (groff) {
            for (const char* e : {"\\~", "\\ "})
                for (size_t p; (p = l.find(e)) != std::string::npos;)
                    l.replace(p, 2, "\u00a0");
        }
        lignes.emplace_back(numero, l);
    }
    return lignes;
}

// What is left to check once the texts of the original design are taken out.
std::string sansTextesDOrigine(std::string texte)
{
    for (const std::string& o : TextesDOrigine)
        for (size_t p; (p = texte.find(o)) != std::string::npos;)
            texte.replace(p, o.size(), "\u00a0");
    return texte;
}

// Every text in the sources of what the player sees. To check a new folder
// or page, add it here; a text of the original design goes to TextesDOrigine.
TEST(Typographie, EveryTextTheProgramShows)
{
    const std::filesystem::path sources = PELUMAR_SOURCES;
    std::vector<std::filesystem::path> fichiers;
    for (const char* dossier : {"ui", "jeu"})
        for (const auto& f : std::filesystem::recursive_directory_iterator(sources / dossier))
            // The check's own messages quote the faults they name.
            if ((f.path().extension() == ".cpp" || f.path().extension() == ".h") && f.path().stem() != "typographie")
                fichiers.push_back(f.path());
    for (const char* page : {"docs/regles.md", "docs/pelumar.6.in", "docs/pelumar-engine.6.in"})
        fichiers.push_back(sources / page);
    ASSERT_GT(fichiers.size(), 20u);

    for (const auto& f : fichiers) {
        const std::string contenu = lire(f);
        const bool cpp = f.extension() == ".cpp" || f.extension() == ".h";
        const auto textes = cpp ? litterauxCpp(contenu) : lignesDePage(contenu, f.extension() == ".in");
        for (const auto& [ligne, texte] : textes) {
            if (std::find(TextesDeDeveloppeur.begin(), TextesDeDeveloppeur.end(), texte) != TextesDeDeveloppeur.end()
                || (cpp && estDuSql(texte)))
                continue;
            // Pages quote the engine tool's English ("line 7: move 23") and
            // its numbers: a plain space before the sign is the fault there.
            const auto faute = fauteTypographique(sansTextesDOrigine(texte));
            // "… avant « : »": the sign stands before the closing " »".
            const bool sansEspace = faute && faute->rfind("pas d'espace insécable avant « ", 0) == 0
                                    && std::string_view(":;?!").find((*faute)[faute->size() - 4]) != std::string::npos;
            const bool anglais = faute && (sansEspace || faute->find("nombre négatif") != std::string::npos);
            if (faute && (cpp || !anglais))
                ADD_FAILURE() << f.lexically_relative(sources).string() << ':' << ligne << ": " << *faute << " : «"
                              << texte << "»";
        }
    }
}

} // namespace
