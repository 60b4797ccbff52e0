// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: the texts the reader takes and the game it finds in them, the
// first fault of those it refuses, the same through the engine tool's
// `load`, the file system's refusals, and the writer read back.
#include "computer/coups.h"
#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/rejeu.h"
#include "tests/partie_au_hasard.h"
#include "tests/protocole_outils.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace pelumar;
using namespace pelumar::test;
using Genre = T_ErreurLecture::Genre;

namespace {

// A whole game found by random play: player 2 wins, 42 to 120.
const std::vector<int32_t> Finie = {6, 7, 1, 1, 6, 2, 6, 5, 3, 3, 5, 9, 1, 3, 7, 8, 6, 5, 6, 8, 9, 6, 4, 3};
// The moves of Finie with their turn numbers and no result word, so that each case adds its own
// ending. The layout matters to the cases below: the line break after turn 10 puts the last moves
// one line further down, and the first 27 characters stop exactly after "4. 6 5", which is move 8.
const std::string CoupsFinie = "1. 6 7 2. 1 1 3. 6 2 4. 6 5 5. 3 3 6. 5 9 7. 1 3 8. 7 8 9. 6 5 10. 6 8\n"
                               "11. 9 6 12. 4 3";

// A default T_Camp stands for a person, which is also what the reader must give when a text has no
// Joueur1 or Joueur2 tag.
const T_Camp Personne{};
// The values are the computer flag, then Profondeur, then Difficulte; a fourth, true, marks the
// master. A computer whose text gives no settings is expected as {true, 0, -1}: the absent
// difficulty is -1 because 0 is a real one, as in the case Reprise.
const T_Camp Ordinateur10{true, 10, 100};

// Builds an expected game from the parts a case cares about. What is left out keeps the value a
// text without that tag must give: two persons, a reprise of 0, no date and no other tags.
T_PartieEnregistree partie(std::vector<int32_t> trous, T_Camp joueur1 = {}, T_Camp joueur2 = {}, int32_t reprise = 0,
                           std::string date = {}, std::vector<std::pair<std::string, std::string>> autres = {})
{
    T_PartieEnregistree p;
    p.trous = std::move(trous);
    p.joueur1 = joueur1;
    p.joueur2 = joueur2;
    // Cannot go beyond the moves of the game: 24 with the 24 moves of Finie is written and read
    // back below, while 3 with only two moves is refused as an invalid tag value.
    p.reprise = reprise;
    p.date = std::move(date);
    // The order of these tags counts, since whole games are compared and the vectors must match
    // pair by pair.
    p.autresEtiquettes = std::move(autres);
    return p;
}

// A folder of its own for each test that writes files.
class Dossier {
public:
    // Must be built inside a running test, because the folder takes its name from the current test
    // and GoogleTest gives a null pointer when there is none.
    Dossier()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number keeps apart test programs that run at the same time, and the suite
        // and test names keep apart the tests of one program.
        std::string nom = "pelumar-" + std::to_string(::getpid()) + '-' + test->test_suite_name() + '-' + test->name();
        // Parameterised tests have slashes in their names, such as "Lecture/FichierBon" and a test
        // name ending in "/0". Left as they are, they would make nested folders instead of a
        // single one.
        for (char& c : nom)
            c = c == '/' ? '_' : c;
        chemin_ = std::filesystem::temp_directory_path() / nom;
        // A run that was killed never reached the destructor, and process numbers come back, so a
        // folder of the same name may still hold old files.
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    // Also runs when an ASSERT leaves the test early, since that is an ordinary return from the
    // test body.
    ~Dossier() { std::filesystem::remove_all(chemin_); }
    // Writes the bytes as given and returns the full path. Binary mode matters to the cases with
    // CRLF, NUL bytes or broken UTF-8, which a text mode could alter on some platforms.
    std::filesystem::path ecrire(const std::string& nom, const std::string& texte) const
    {
        const auto f = chemin_ / nom;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller hands the path to a reader.
        std::ofstream(f, std::ios::binary) << texte;
        return f;
    }
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

// Sends the command as the engine tool would get it. Each call has its own ProtocoleMoteur, so a
// game loaded by an earlier call cannot show in the answer. The path goes unquoted to the end of
// the line, even with spaces in it.
std::string load(const std::filesystem::path& f)
{
    ProtocoleMoteur protocole;
    return *protocole.repondre("load " + f.string());
}

// What `load` answers for a game.
std::string reponseLoad(const std::vector<int32_t>& trous)
{
    // The number of moves comes first, then the holes, then the final position: for {5, 9, 3} the
    // answer starts with "3 5 9 3 | fin ". The position comes from replaying the moves, so no case
    // has to spell it out.
    std::string s = std::to_string(trous.size());
    for (int32_t t : trous)
        s += ' ' + std::to_string(t);
    return s + " | fin " + textePosition(rejouerPartie(trous).fin());
}

// One text that must be accepted, with the game expected from it. The same text is read from
// memory and then through a file, so a case is written only once.
struct Bon {
    const char* nom;
    std::string texte;
    T_PartieEnregistree attendu;
};

// GoogleTest finds this overload by the type of its argument and calls it to show the parameter.
// The tests themselves are only numbered, so this name is what tells which case failed.
void PrintTo(const Bon& b, std::ostream* os) { *os << b.nom; }

// Carries only the parameter type; TEST_P and the instantiation are tied together by this class
// name.
class FichierBon : public ::testing::TestWithParam<Bon> {};

// Compares the whole game, not just its moves, with the reader's result, then checks that `load`
// finds the same moves in a file.
TEST_P(FichierBon, GivesTheGameToTheReaderAndToLoad)
{
    const auto lecture = lirePartie(GetParam().texte);
    // Has to stop the test here, because the next line dereferences the game, which a refused text
    // does not have. The empty name leaves the file out of the message.
    ASSERT_TRUE(lecture) << messageErreurPartie(lecture.erreur, "");
    EXPECT_EQ(*lecture.partie, GetParam().attendu);

    const Dossier dossier;
    // The space and the accent in the file name are part of the check: `load` must take all that
    // follows it as one path.
    EXPECT_EQ(load(dossier.ecrire("partie à lire.pelumar", GetParam().texte)), reponseLoad(GetParam().attendu.trous));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lecture, FichierBon,
    ::testing::Values(
        Bon{"Finie", "[Format \"1\"]\n[Joueur2 \"Ordinateur\"]\n[Resultat \"0-1\"]\n\n" + CoupsFinie + " 0-1\n",
            partie(Finie, Personne, {true, 0, -1})},
        Bon{"Abandonnee",
            "[Format \"1\"]\n[Date \"2026.12.15\"]\n[Joueur1 \"Personne\"]\n[Joueur2 \"Ordinateur\"]\n"
            "[Profondeur \"10\"]\n[Difficulte \"100\"]\n[Resultat \"*\"]\n\n1. 5 9 2. 3 7 *\n",
            partie({5, 9, 3, 7}, Personne, Ordinateur10, 0, "2026.12.15")},
        Bon{"Reprise", "[Format \"1\"]\n[Joueur1 \"Ordinateur\"]\n[Profondeur \"6\"]\n[Difficulte \"0\"]\n"
                       "[Reprise \"2\"]\n\n1. 5 9 2. 3 *\n",
            partie({5, 9, 3}, {true, 6, 0}, Personne, 2)},
        // Tags in any order, unknown ones kept in order; no blank line.
        Bon{"EtiquettesEnDesordre",
            "[Lieu \"Chez \\\"nous\\\" \\\\ ici\"]\n  [Reprise \"1\"]\n[Profondeur \"4\"]\n[Format \"1\"]\n"
            "[Joueur2 \"Ordinateur\"]\n[Note_2 \"été\"]\n1. 5 *\n",
            partie({5}, Personne, {true, 4, -1}, 1, {}, {{"Lieu", "Chez \"nous\" \\ ici"}, {"Note_2", "été"}})},
        Bon{"CrlfEtBom", "\xEF\xBB\xBF[Format \"1\"]\r\n\r\n1. 5 9\r\n2. 3 *\r\n", partie({5, 9, 3})},
        // Moves without numbers or stuck to them, over lines, tabs between.
        Bon{"CoupsLibres", "[Format \"1\"]\n\n5\t9 2.3\n  7  \n\n3.1 *", partie({5, 9, 3, 7, 1})},
        Bon{"SansCoup", "[Format \"1\"]\n\n*", partie({})},
        Bon{"Maitre", "[Format \"1\"]\n[Joueur2 \"Maitre\"]\n\n1. 5 *\n", partie({5}, Personne, {true, 0, -1, true})},
        // The master against a computer at an exact level: the settings are the computer's.
        Bon{"MaitreContreOrdinateur",
            "[Format \"1\"]\n[Joueur1 \"Maitre\"]\n[Joueur2 \"Ordinateur\"]\n[Profondeur \"7\"]\n[Difficulte \"50\"]\n\n1. 5 *\n",
            partie({5}, {true, 0, -1, true}, {true, 7, 50})},
        // Unknown parts of a date, as game records write them.
        Bon{"DateEnPartieInconnue", "[Format \"1\"]\n[Date \"2026.??.??\"]\n\n*\n", partie({}, {}, {}, 0, "2026.??.??")},
        // A computer's settings with no computer say nothing.
        Bon{"ReglagesSansOrdinateur", "[Format \"1\"]\n[Difficulte \"50\"]\n\n*\n", partie({})}));
// clang-format on

struct Mauvais {
    const char* nom;
    // A std::string rather than a char pointer because two cases hold NUL bytes. They are built
    // with an explicit length; without it, the text would end at the first NUL and the fault would
    // vanish.
    std::string texte;
    Genre genre;
    // Counted from 1 in the whole text, tags and blank lines included; 0 when the fault belongs to
    // no line, as for an empty text.
    int32_t ligne;
    // Counts the moves of both players from 1, so player 1's third move is move 5. It is the move
    // at fault, or the one due next when a turn number is wrong. For a text that is cut or lacks
    // its result, it is the last move read: "1. 5 5 2" gives 3. It is 0 when no move is concerned.
    int32_t coup;
    // What `load` answers, without the "error " that the test puts in front.
    std::string erreurLoad;
};

void PrintTo(const Mauvais& m, std::ostream* os) { *os << m.nom; }

class FichierMauvais : public ::testing::TestWithParam<Mauvais> {};

// Checks the kind and place of the fault, then the start of the French message, then the engine
// tool's English answer in full. The complete French wording is left to
// MessagesNameTheFileAndTheFault.
TEST_P(FichierMauvais, NamesTheFirstFaultToTheReaderAndToLoad)
{
    const Mauvais& m = GetParam();
    const auto lecture = lirePartie(m.texte);
    ASSERT_FALSE(lecture);
    EXPECT_EQ(lecture.erreur.genre, m.genre);
    EXPECT_EQ(lecture.erreur.ligne, m.ligne);
    EXPECT_EQ(lecture.erreur.coup, m.coup);
    // The text was read from memory, so this name serves the message alone.
    const std::string message = messageErreurPartie(lecture.erreur, "partie.pelumar");
    const std::string nom = "«\u00a0partie.pelumar\u00a0»";
    EXPECT_EQ(message.rfind(nom + (m.ligne > 0 ? ", ligne " + std::to_string(m.ligne) : "") + "\u00a0: ", 0), 0u)
        << message;
    // Messages can quote words from the refused text. An escape or delete character let through
    // could act on the terminal that shows it; the case Binaire begins with such a delete
    // character.
    EXPECT_EQ(message.find_first_of("\x1B\x7F"), std::string::npos) << message;
    // The same for the character that reverses the writing direction, which the case
    // InversionDeSens puts inside a tag.
    EXPECT_EQ(message.find("\u202E"), std::string::npos) << message;

    const Dossier dossier;
    EXPECT_EQ(load(dossier.ecrire("partie.pelumar", m.texte)), "error " + m.erreurLoad);
}

const std::string Tete = "[Format \"1\"]\n\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lecture, FichierMauvais,
    ::testing::Values(
        Mauvais{"Vide", "\n \n", Genre::Vide, 0, 0, "empty: not a game"},
        Mauvais{"SansFormat", "[Date \"2026.12.15\"]\n\n1. 5 9\n", Genre::FormatAbsent, 3, 0,
                "line 3: not a Pelumar game (no [Format \"1\"] tag)"},
        Mauvais{"UnAutreTexte", "Liste des courses\n", Genre::FormatAbsent, 1, 0,
                "line 1: not a Pelumar game (no [Format \"1\"] tag)"},
        Mauvais{"FormatInconnu", "[Format \"2\"]\n\n1. 5\n", Genre::FormatInconnu, 1, 0,
                "line 1: unknown format '2' (this version reads format 1)"},
        Mauvais{"Tronque", "[Format \"1\"]\n[Date \"2026.1", Genre::EtiquetteNonFermee, 2, 0,
                "line 2: unclosed tag: the text is cut or damaged"},
        Mauvais{"TronqueApresUnNumero", Tete + "1. 5 9 2.\n", Genre::Tronque, 3, 0,
                "line 3: the text stops after a turn number: it is cut"},
        Mauvais{"EtiquetteMalFormee", "[Format 1]\n", Genre::EtiquetteMalFormee, 1, 0,
                "line 1: malformed tag (expected [Name \"value\"])"},
        Mauvais{"EtiquetteEnDouble", "[Format \"1\"]\n[Date \"2026.12.15\"]\n[Date \"2026.12.16\"]\n", Genre::EtiquetteEnDouble, 3, 0,
                "line 3: tag Date given twice"},
        Mauvais{"Joueur", "[Format \"1\"]\n[Joueur1 \"Alice\"]\n", Genre::ValeurInvalide, 2, 0,
                "line 2: tag Joueur1 cannot be 'Alice'"},
        Mauvais{"Difficulte", "[Format \"1\"]\n[Difficulte \"101\"]\n", Genre::ValeurInvalide, 2, 0,
                "line 2: tag Difficulte cannot be '101'"},
        Mauvais{"ProfondeurAvecUnZero", "[Format \"1\"]\n[Profondeur \"07\"]\n", Genre::ValeurInvalide, 2, 0,
                "line 2: tag Profondeur cannot be '07'"},
        // A date may name a file: nothing but its own shape.
        Mauvais{"DateChemin", "[Format \"1\"]\n[Date \"../../x\"]\n", Genre::ValeurInvalide, 2, 0,
                "line 2: tag Date cannot be '../../x'"},
        Mauvais{"DateMois13", "[Format \"1\"]\n[Date \"2026.13.01\"]\n", Genre::ValeurInvalide, 2, 0,
                "line 2: tag Date cannot be '2026.13.01'"},
        Mauvais{"InversionDeSens", "[Format \"1\"]\n[Lieu \"a\u202Eb\"]\n", Genre::CaractereInterdit, 2, 0,
                "line 2: character U+202E refused (a control or a writing-direction override)"},
        Mauvais{"ControleC1", Tete + "1. 5\u0085 9\n", Genre::CaractereInterdit, 3, 0,
                "line 3: character U+0085 refused (a control or a writing-direction override)"},
        Mauvais{"RepriseApresLesCoups", "[Reprise \"3\"]\n[Format \"1\"]\n\n1. 5 9 *\n", Genre::ValeurInvalide, 1, 0,
                "line 1: tag Reprise cannot be '3'"},
        Mauvais{"EtiquetteParmiLesCoups", Tete + "1. 5 9\n[Date \"x\"]\n", Genre::EtiquetteApresCoups, 4, 0,
                "line 4: a tag among the moves"},
        Mauvais{"NumeroDeTour", Tete + "1. 5 9\n3. 1\n", Genre::NumeroDeTour, 4, 3,
                "line 4: unexpected turn number '3.' before move 3"},
        Mauvais{"PasUnTrou", Tete + "1. 5 e4\n", Genre::PasUnTrou, 3, 2, "line 3: move 2 ('e4') is not a hole"},
        Mauvais{"HorsLimites", Tete + "1. 5 10\n", Genre::HorsLimites, 3, 2,
                "line 3: move 2 ('10'): hole out of range 1..9"},
        Mauvais{"TrouAvecUnZero", Tete + "1. 5 09\n", Genre::PasUnTrou, 3, 2, "line 3: move 2 ('09') is not a hole"},
        Mauvais{"NumeroAvecUnZero", Tete + "01. 5 9\n", Genre::NumeroDeTour, 3, 1,
                "line 3: unexpected turn number '01.' before move 1"},
        Mauvais{"TrouImmense", Tete + "1. 5 " + std::string(30, '9') + "\n", Genre::HorsLimites, 3, 2,
                "line 3: move 2 ('999999999999999999999999…'): hole out of range 1..9"},
        // Quoted cut before a character, never inside one.
        Mauvais{"MotLongEnUtf8", Tete + "1. 5 aéééééééééééééééééééé\n",
                Genre::PasUnTrou, 3, 2, "line 3: move 2 ('aééééééééééé…') is not a hole"},
        // Player 1's single seed leaves hole 1 empty on his second move.
        Mauvais{"TrouVide", Tete + "1. 1 9\n2. 1 9\n3. 1\n", Genre::Refuse, 5, 5, "line 5: move 5: hole 1 is empty"},
        // Player 2's third move makes hole 3 of row 2 his tuz.
        Mauvais{"TuzAdverse", Tete + "1. 3 2 2. 8 7 3. 3\n", Genre::Refuse, 3, 5,
                "line 3: move 5: hole 3 is the opponent's tuz"},
        Mauvais{"ApresLaFin", Tete + CoupsFinie + " 13. 1\n", Genre::ApresLaFin, 4, 25,
                "line 4: move 25 (hole 1): the game is over"},
        Mauvais{"ResultatEtiquette", "[Format \"1\"]\n[Resultat \"1-0\"]\n\n" + CoupsFinie + "\n",
                Genre::ResultatContredit, 2, 0, "line 2: result '1-0' is not the one the moves give"},
        // The moves of a finished game cut before its end, and no result word after them.
        Mauvais{"PartieCoupee", "[Format \"1\"]\n[Resultat \"0-1\"]\n\n" + CoupsFinie.substr(0, 27) + "\n", Genre::Coupe, 4, 8,
                "line 4: the text is cut after move 8, before result '0-1'"},
        // Cut files: a turn number's digits read as a hole, one move alone,
        // a file that stops among its tags, a whole game with its result
        // word cut off (its tag still right).
        Mauvais{"CoupeDansUnNumeroDeTour", "[Format \"1\"]\n[Resultat \"*\"]\n\n1. 5 5 2\n", Genre::SansResultat, 4, 3,
                "line 4: no result after move 3: the text is cut"},
        Mauvais{"UnChiffreSeul", Tete + "1", Genre::SansResultat, 3, 1,
                "line 3: no result after move 1: the text is cut"},
        Mauvais{"CoupeDansLesEtiquettes", "[Format \"1\"]\n[Date \"2026.12.15\"]\n", Genre::FinDansLesEtiquettes, 2, 0,
                "line 2: the text stops in its tags: it is cut"},
        Mauvais{"EtiquettesSansCoups", Tete, Genre::FinDansLesEtiquettes, 2, 0,
                "line 2: the text stops in its tags: it is cut"},
        Mauvais{"FinieSansSonResultat", "[Format \"1\"]\n[Resultat \"0-1\"]\n\n" + CoupsFinie + "\n", Genre::SansResultat, 5, 24,
                "line 5: no result after move 24: the text is cut"},
        Mauvais{"ResultatFinalContreLesCoups", "[Format \"1\"]\n[Resultat \"0-1\"]\n\n1. 6 7 0-1\n", Genre::ResultatContredit, 2, 0,
                "line 2: result '0-1' is not the one the moves give"},
        Mauvais{"ResultatFinal", Tete + "1. 5 9 1/2-1/2\n", Genre::ResultatContredit, 3, 0,
                "line 3: result '1/2-1/2' is not the one the moves give"},
        Mauvais{"ApresLeResultat", Tete + "1. 5 * 9\n", Genre::TexteApresResultat, 3, 0,
                "line 3: '9' after the result, which ends the moves"},
        Mauvais{"OctetNul", Tete + std::string("1. 5\0 9\n", 8), Genre::PasDuTexte, 3, 0,
                "line 3: not text (a NUL byte or a control character)"},
        Mauvais{"PasUtf8", "[Format \"1\"]\n[Date \"\xC3\x28\"]\n", Genre::PasDeLUtf8, 2, 0, "line 2: not UTF-8 text"},
        Mauvais{"Binaire", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10), Genre::PasDuTexte, 1, 0,
                "line 1: not text (a NUL byte or a control character)"}));
// clang-format on

// The file before its contents: what cannot be opened, or is too big to be
// read, is refused unread.
TEST(FichierPartie, RefusesWhatIsNotAReadableFile)
{
    const Dossier dossier;
    const auto partie = dossier.ecrire("partie.pelumar", Tete + "1. 5 *\n");
    const auto enorme = dossier.chemin() / "enorme.pelumar";
    // Only creates the empty file; it has to exist before it can be resized.
    std::ofstream(enorme).close();
    std::filesystem::resize_file(enorme, 100'000'000); // sparse: nothing is written
    const auto tube = dossier.chemin() / "tube.pelumar";
    // An ordinary open of a named pipe for reading waits until someone opens it for writing. A
    // reader that opened it before looking at its kind would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const auto interdit = dossier.ecrire("interdit.pelumar", Tete + "1. 5\n");
    // Done after writing, since the file could not be opened for writing afterwards. Removing it
    // at the end still works, as that depends on the rights of the folder.
    std::filesystem::permissions(interdit, std::filesystem::perms::none);

    struct Cas {
        std::filesystem::path chemin;
        Genre genre;
        const char* erreurLoad;
    };
    // The second path goes through a regular file as if it were a folder. The system reports this
    // differently from a missing name, yet both must give the same refusal.
    std::vector<Cas> cas = {
        {dossier.chemin() / "absente.pelumar", Genre::Introuvable, "no such file"},
        {partie / "dedans", Genre::Introuvable, "no such file"},
        {dossier.chemin(), Genre::Dossier, "a folder, not a game"},
        {enorme, Genre::TropGros, "far too big for a game (over 1 MiB)"},
        {tube, Genre::PasUnFichier, "not a regular file"},
    };
    // Root reads any file: the refusal can only be seen as another user.
    if (::geteuid() != 0)
        cas.push_back({interdit, Genre::AccesRefuse, "permission denied"});
    for (const Cas& c : cas) {
        const auto lecture = lireFichierPartie(c.chemin);
        ASSERT_FALSE(lecture) << c.chemin;
        EXPECT_EQ(lecture.erreur.genre, c.genre) << c.chemin;
        // No text was read, so there is no line to name.
        EXPECT_EQ(lecture.erreur.ligne, 0);
        EXPECT_EQ(load(c.chemin), std::string("error ") + c.erreurLoad);
    }
    // The counterpart of the refusals: a readable file in the same folder is accepted, so they do
    // not come from the folder itself.
    EXPECT_TRUE(lireFichierPartie(partie));
}

TEST(FichierPartie, MessagesNameTheFileAndTheFault)
{
    T_ErreurLecture vide{Genre::Refuse, 7, 23, 4, Refus::VideJ1, {}, "4"};
    EXPECT_EQ(messageErreurPartie(vide, "partie.pelumar"),
              "«\u00a0partie.pelumar\u00a0», ligne 7\u00a0: le coup 23 (trou 4) est impossible, ce trou est vide.");
    T_ErreurLecture tuz{Genre::Refuse, 2, 5, 3, Refus::TuzAdverse, {}, "3"};
    // With no name to begin the sentence, the line number does, and takes a capital.
    EXPECT_EQ(messageErreurPartie(tuz, ""),
              "Ligne 2\u00a0: le coup 5 (trou 3) est impossible, ce trou est le tuz de l'adversaire.");
    T_ErreurLecture gros;
    gros.genre = Genre::TropGros;
    EXPECT_EQ(messageErreurPartie(gros, "film.mkv"),
              "«\u00a0film.mkv\u00a0»\u00a0: ce fichier est bien trop gros pour être une partie (plus de 1\u00a0Mio).");
    // One byte over the limit, and nothing but blanks. Blanks alone would count as an empty text,
    // so this also shows that the size is checked first.
    EXPECT_EQ(messageErreurPartie(lireTexteColle(std::string(TailleMaxPartie + 1, ' ')).erreur, ""),
              "Ce texte est bien trop long pour être une partie (plus de 1\u00a0Mio).");
    // Without a file name the message speaks of a text; with one, as in the next check, it speaks
    // of a file.
    EXPECT_EQ(messageErreurPartie(lireLignePartie("").erreur, ""), "Le texte est vide.");
    EXPECT_EQ(messageErreurPartie(lirePartie("").erreur, "partie.pelumar"),
              "«\u00a0partie.pelumar\u00a0»\u00a0: le fichier est vide.");
    // A name that would turn the message around is spelt out, not shown.
    T_ErreurLecture introuvable;
    introuvable.genre = Genre::Introuvable;
    // Both characters become their code points in plain letters: U+202E stays readable between "a"
    // and "rammu", and the escape character becomes U+001B.
    EXPECT_EQ(messageErreurPartie(introuvable, "a\u202Erammu\x1B.pelumar"),
              "«\u00a0aU+202ErammuU+001B.pelumar\u00a0»\u00a0: ce fichier n'existe pas.");
}

TEST(FichierPartie, WhatIsWrittenReadsBackTheSame)
{
    // Chosen for what could be lost on the way: no moves at all, a finished game, difficulty 0, a
    // tag value with quotes, a tab and a backslash to escape, a date with unknown parts, and the
    // master on either side, with and without a computer's settings opposite.
    const std::vector<T_PartieEnregistree> parties = {
        partie({}),
        partie(Finie, Ordinateur10, Personne, 24, "2026.12.15"),
        partie(test::trousAuHasard(3, 400), Personne, {true, 4, 0}, 0, {}, {{"Lieu", "\"Là\"\t\\"}}),
        partie(test::trousAuHasard(5, 77), {true, 0, -1}, {true, 0, -1}, 0, "????.12.??"),
        partie(test::trousAuHasard(4, 50), {true, 0, -1, true}, Personne),
        partie(test::trousAuHasard(6, 30), {true, 0, -1, true}, {true, 7, 50}),
        partie(test::trousAuHasard(7, 30), {true, 3, 20}, {true, 0, -1, true}),
    };
    for (const T_PartieEnregistree& p : parties) {
        const std::string texte = ecrirePartie(p);
        const auto lecture = lirePartie(texte);
        ASSERT_TRUE(lecture) << texte << messageErreurPartie(lecture.erreur, "");
        EXPECT_EQ(*lecture.partie, p) << texte;
        // A one-line record holds the moves alone, so players, date and tags are not compared
        // here.
        EXPECT_EQ(lireLignePartie(ecrireLignePartie(p.trous)).partie->trous, p.trous);
        for (size_t debut = 0, fin; debut < texte.size(); debut = fin + 1) {
            fin = texte.find('\n', debut);
            // The line's length in bytes without its newline: 79 passes and 80 fails. An accented
            // letter takes two bytes in UTF-8 and counts for two.
            EXPECT_LE(fin - debut, 79u) << texte;
        }
    }
    // What cannot be written as it is is changed, not left to spoil the file.
    const T_PartieEnregistree abimee =
        partie({}, Personne, Personne, 0, "a\nb\x01", {{"Date", "x"}, {"mal formé", "x"}, {"Lieu", "a\u202Eb\u0085"}});
    const auto lecture = lirePartie(ecrirePartie(abimee));
    ASSERT_TRUE(lecture) << messageErreurPartie(lecture.erreur, "");
    // A text with a line break and a control character is no date, and comes back as no date at
    // all.
    EXPECT_EQ(lecture.partie->date, "");
    // Of the three tags one is left. "Date" is a name the format uses itself and "mal formé" is no
    // tag name, so both are dropped. In the last, the two characters the reader would refuse each
    // become a space: hence "a b ", with its final space.
    EXPECT_EQ(lecture.partie->autresEtiquettes, (std::vector<std::pair<std::string, std::string>>{{"Lieu", "a b "}}));
}

// The example of the format, also the benchmark's game, is what the writer writes.
TEST(FichierPartie, TheExampleIsAWholeGameAsWritten)
{
    // PELUMAR_SOURCES has to be a string literal, since it is joined to the one beside it. Binary
    // mode keeps the bytes exact for the comparison at the end.
    std::ifstream in(PELUMAR_SOURCES "/docs/exemple.pelumar", std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(in), {}};
    const auto lecture = lireFichierPartie(PELUMAR_SOURCES "/docs/exemple.pelumar");
    ASSERT_TRUE(lecture) << messageErreurPartie(lecture.erreur, "exemple.pelumar");
    EXPECT_EQ(lecture.partie->trous.size(), 120u);
    // Equal byte for byte, so a change in how the writer lays out a game needs the example
    // rewritten along with it.
    EXPECT_EQ(ecrirePartie(*lecture.partie), texte);
}

// A pasted line and the moves expected from it.
struct Ligne {
    const char* texte;
    std::vector<int32_t> trous;
};

// The board window's "Copier" and what "Coller" takes.
TEST(FichierPartie, OneLineRecords)
{
    // The word Pelumar may be in any case, follow blanks or be missing, and turn numbers and a
    // result are accepted but not required. "5 9 3" passes here, although the same moves in a file
    // need a result word after them. The word alone is a game with no moves, whereas blanks alone
    // are an empty text.
    const std::vector<Ligne> bonnes = {
        {"Pelumar 5 9 3", {5, 9, 3}},
        {"  pelumar\t5 9\r\n", {5, 9}},
        {"PELUMAR 1. 5 9 2. 3 *", {5, 9, 3}},
        {"5 9 3", {5, 9, 3}},
        {"Pelumar", {}},
    };
    for (const Ligne& l : bonnes) {
        const auto lecture = lireTexteColle(l.texte);
        ASSERT_TRUE(lecture) << l.texte;
        EXPECT_EQ(lecture.partie->trous, l.trous) << l.texte;
    }
    // A whole file can be pasted too, here with a byte order mark and a blank line before its
    // tags. The check on player 2 shows that the tags were read and not just the moves.
    const auto fichier = lireTexteColle("\xEF\xBB\xBF\n[Format \"1\"]\n[Joueur2 \"Ordinateur\"]\n\n1. 5 9 *\n");
    ASSERT_TRUE(fichier);
    EXPECT_EQ(fichier.partie->trous, (std::vector<int32_t>{5, 9}));
    EXPECT_TRUE(fichier.partie->joueur2.ordinateur);

    const auto mauvaise = lireTexteColle("Pelumar 5 x");
    ASSERT_FALSE(mauvaise);
    EXPECT_EQ(mauvaise.erreur.genre, Genre::PasUnTrou);
    // The leading word is not counted as a move, so "x" is move 2.
    EXPECT_EQ(messageErreurPartie(mauvaise.erreur, ""),
              "Ligne 1\u00a0: le coup 2 («\u00a0x\u00a0») n'est pas un trou.");
    EXPECT_EQ(lireTexteColle(" \n").erreur.genre, Genre::Vide);
    // A control character around the word Pelumar is no blank: the line is no text.
    for (const char* pasDuTexte : {"\vPelumar 5 9", "Pelumar\f5 9", "\fPelumar"})
        EXPECT_EQ(lireTexteColle(pasDuTexte).erreur.genre, Genre::PasDuTexte) << pasDuTexte;
    // The writer adds neither turn numbers nor a result, the shortest of the forms read above that
    // still begins with the word.
    EXPECT_EQ(ecrireLignePartie({5, 9, 3}), "Pelumar 5 9 3");
}

} // namespace
