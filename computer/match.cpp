// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/match.h"

#include "computer/choix.h"
#include "computer/coups.h"
#include "computer/hasard.h"
#include "computer/livre.h"
#include "computer/maitre.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

namespace pelumar {

// Turns the text form of a setting into a Reglage and back, plays paired games between two
// settings, and converts the results into a score and an Elo interval. jouerMatch draws the
// openings first; its workers then take game indices from a shared counter, replay the opening and
// ask the two Joueur objects for holes until the game ends. The result counts, the callback and
// the first exception are guarded by one mutex. bilanMatch runs once the workers have finished.
std::string Reglage::nom() const
{
    switch (genre) {
    case Genre::Profondeur:
        // The default difficulty of 100 is left out, so a plain "depth=10" is written back as it
        // was read.
        return "depth=" + std::to_string(valeur)
               + (difficulte == 100 ? "" : ",difficulty=" + std::to_string(difficulte));
    case Genre::Maitre:
        // A thread count of 0 must stay unwritten: lire accepts only 1 or more after ",threads=".
        return "master=" + std::to_string(valeur) + (fils ? ",threads=" + std::to_string(fils) : "")
               + (livre ? ",book" : "");
    case Genre::MaitreProfondeur:
        return "masterdepth=" + std::to_string(valeur) + (fils ? ",threads=" + std::to_string(fils) : "")
               + (livre ? ",book" : "");
    case Genre::MaitreNoeuds:
        // No thread count here: choisir searches a node budget on one thread, and lire refuses
        // ",threads=" for this kind.
        return "masternodes=" + std::to_string(valeur) + (livre ? ",book" : "");
    }
    return {};
}

namespace {

// A whole number from min to max, the whole word; otherwise the reason.
int32_t lireNombre(std::string_view nombre, std::string_view nom, int32_t min, int32_t max)
{
    int32_t valeur = 0;
    const auto [fin, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
    // from_chars stops at the first character that is not a digit, so "12x" is caught by comparing
    // fin with the end of the word; a number too big for int32_t is caught by ec.
    if (nombre.empty() || ec != std::errc() || fin != nombre.data() + nombre.size() || valeur < min || valeur > max)
        throw std::invalid_argument(std::string(nom) + " must be " + std::to_string(min) + ".." + std::to_string(max));
    return valeur;
}

} // namespace

Reglage Reglage::lire(std::string_view mot, int32_t profondeurMax, int32_t millisecondesMax, int filsMax)
{
    // An exact level may carry its difficulty after a comma, the master at a
    // time or a depth its threads, any master "book" last.
    constexpr std::string_view suffixe = ",difficulty=", suffixeFils = ",threads=", avecLivre = ",book";
    int32_t difficulte = 100, fils = 0;
    if (const size_t virgule = mot.find(suffixe); virgule != std::string_view::npos && mot.starts_with("depth=")) {
        // "depth=5,difficulty=80" gives 80 here and leaves "depth=5" for the common reading below.
        difficulte = lireNombre(mot.substr(virgule + suffixe.size()), "difficulty", 0, 100);
        mot = mot.substr(0, virgule);
    }
    // The suffixes come off from the end: "master=1000,threads=4,book" loses ",book" here, then
    // ",threads=4", leaving "master=1000". With the book still on, the thread count would be read
    // as "4,book" and refused.
    const bool livre = mot.ends_with(avecLivre) && mot.starts_with("master");
    if (livre)
        mot.remove_suffix(avecLivre.size());
    // For other kinds the suffix stays in the word, so "masternodes=100,threads=4" fails later,
    // when "100,threads=4" is read as a number.
    if (const size_t virgule = mot.find(suffixeFils);
        virgule != std::string_view::npos && (mot.starts_with("master=") || mot.starts_with("masterdepth="))) {
        fils = lireNombre(mot.substr(virgule + suffixeFils.size()), "threads", 1, filsMax);
        mot = mot.substr(0, virgule);
    }
    const size_t egal = mot.find('=');
    const std::string_view genre = mot.substr(0, egal);
    Reglage r;
    int32_t max;
    if (genre == "depth") {
        r.genre = Genre::Profondeur;
        max = profondeurMax;
    } else if (genre == "master") {
        r.genre = Genre::Maitre;
        max = millisecondesMax;
    } else if (genre == "masterdepth") {
        r.genre = Genre::MaitreProfondeur;
        max = ProfondeurMaitreMax;
    } else if (genre == "masternodes") {
        r.genre = Genre::MaitreNoeuds;
        max = NoeudsMaitreMax;
    } else {
        throw std::invalid_argument("a setting is depth=D, master=MS, masterdepth=D or masternodes=N");
    }
    // Depth 0 is a valid exact level, while a master needs at least one millisecond, ply or
    // position.
    const int32_t min = r.genre == Genre::Profondeur ? 0 : 1;
    // Without '=', egal is npos and egal + 1 would wrap to 0, taking the whole word as the number.
    // The empty view makes lireNombre report the allowed range instead.
    const std::string_view nombre = egal == std::string_view::npos ? std::string_view{} : mot.substr(egal + 1);
    r.valeur = lireNombre(nombre, genre, min, max);
    r.difficulte = difficulte;
    r.livre = livre;
    r.fils = fils;
    return r;
}

// Inverts the logistic Elo curve: 0.5 gives 0, and 0.75 gives -400 * log10(1/3), about 191. The
// two ends are handled apart because the formula would divide by zero or take the logarithm of
// zero there, and because bilanMatch may pass bounds outside 0..1.
double eloDe(double score)
{
    if (score <= 0)
        return -std::numeric_limits<double>::infinity();
    if (score >= 1)
        return std::numeric_limits<double>::infinity();
    return -400.0 * std::log10(1.0 / score - 1.0);
}

// The interval from the spread of the games' results (1, 1/2, 0) about
// their mean, as a normal law: score +- 1.96 standard errors.
BilanMatch bilanMatch(int32_t victoires, int32_t nulles, int32_t defaites)
{
    BilanMatch b{victoires, nulles, defaites};
    const double n = victoires + nulles + defaites;
    // With no games the rates would be 0/0, so the zeros of the default bilan are returned.
    if (n == 0)
        return b;
    const double s = (victoires + 0.5 * nulles) / n;
    // Example: 6 wins, 2 draws and 2 losses give s = 0.7, a variance of (0.54 + 0.08 + 0.98) / 10
    // = 0.16 and a margin of 1.96 * sqrt(0.016), about 0.25.
    const double variance = (victoires * (1 - s) * (1 - s) + nulles * (0.5 - s) * (0.5 - s) + defaites * s * s) / n;
    const double marge = 1.96 * std::sqrt(variance / n);
    b.score = 100 * s;
    b.elo = eloDe(s);
    // The margin is applied to the score and each bound converted separately, so the Elo interval
    // is generally not symmetric about elo.
    b.eloBas = eloDe(s - marge);
    b.eloHaut = eloDe(s + marge);
    return b;
}

namespace {

// One side of the match: its setting, its table, its random draws.
class Joueur {
public:
    // A thread count in the setting overrides the one given for the match.
    Joueur(const Reglage& reglage, int fils) : reglage_(reglage), fils_(reglage.fils ? reglage.fils : fils) {}

    uint8_t choisir(const T_TableauJeu& jeu, bool joueur1, Hasard& hasard)
    {
        // One worker thread plays both sides in turn, so each side puts its weights in force for
        // its own move only; the destructor restores the previous ones on return.
        const PoidsEnVigueur poids(reglage_.poids);
        static const Livre sansLivre;
        const Livre& livre = reglage_.livre ? livreOuvertures() : sansLivre;
        switch (reglage_.genre) {
        case Reglage::Genre::Profondeur: {
            const EvaluationCPU e = evaluerCoupsCPU(jeu, joueur1, reglage_.valeur, Precision::DeuxMeilleursScores,
                                                    nullptr, nullptr, &table_, fils_);
            return deciderCoupCPU(e, reglage_.difficulte, hasard).trou;
        }
        case Reglage::Genre::Maitre:
            // The deadline is taken as the move starts, so each move has its full time and nothing
            // carries over from earlier ones.
            return coupMaitre(jeu, joueur1,
                              Echeance(Echeance::Horloge::now() + std::chrono::milliseconds(reglage_.valeur)), hasard,
                              nullptr, &table_, fils_, ProfondeurMaitreMax, livre)
                .trou;
        case Reglage::Genre::MaitreProfondeur:
            return coupMaitre(jeu, joueur1, Echeance(), hasard, nullptr, &table_, fils_, reglage_.valeur, livre).trou;
        case Reglage::Genre::MaitreNoeuds:
            // One thread: a second one's share of the table would depend
            // on the machine's pace.
            return coupMaitre(jeu, joueur1, Echeance::apresNoeuds(static_cast<uint64_t>(reglage_.valeur)), hasard,
                              nullptr, &table_, 1, ProfondeurMaitreMax, livre)
                .trou;
        }
        // Hole 0 means no move, and jouerMatch ends the game on it.
        return 0;
    }

    void nouvellePartie() { table_.vider(); }

private:
    Reglage reglage_;
    int fils_;
    TableTransposition table_;
};

} // namespace

// Draws whole openings until one leaves the game in progress, so the caller can replay the result
// and still have a move to play. With plis at 0 the list is empty and nothing is drawn from alea.
std::vector<uint8_t> ouvertureAuHasard(std::mt19937_64& alea, int32_t plis)
{
    for (;;) {
        std::vector<uint8_t> trous;
        T_TableauJeu jeu = positionDepart();
        int32_t joueur = 1, gagne = 0;
        for (int32_t k = 0; k < plis && gagne == PartieEnCours; ++k) {
            const ListeCoups liste = listerCoups(jeu, joueur);
            // The remainder is taken from the engine's raw output, whose sequence the standard
            // fixes; a standard distribution could give other openings with another library.
            const CoupLegal& c = liste.coups[alea() % static_cast<uint64_t>(liste.n)];
            trous.push_back(c.trou);
            jeu = c.jeu;
            gagne = c.gagne;
            joueur = 3 - joueur;
        }
        if (gagne == PartieEnCours)
            return trous;
    }
}

BilanMatch jouerMatch(const Reglage& premier, const Reglage& second, int32_t paires, int32_t plis, uint64_t graine,
                      const std::function<void(const PartieMatch&)>& parPartie, int fils, int travaux)
{
    std::mt19937_64 alea(graine);
    std::vector<std::vector<uint8_t>> ouvertures;
    // All openings are drawn here, before any worker starts, so their order depends on the seed
    // alone.
    for (int32_t paire = 0; paire < paires; ++paire)
        ouvertures.push_back(ouvertureAuHasard(alea, plis));
    std::mutex verrou;
    std::atomic<int32_t> prochaine{0};
    int32_t victoires = 0, nulles = 0, defaites = 0;
    std::exception_ptr erreur;
    // Each worker plays whole pairs with sides of its own; a game starts
    // from cleared tables and draws the exact levels' chances from its own
    // number, so that the games are the same however the pairs are shared.
    auto travail = [&] {
        auto a = std::make_unique<Joueur>(premier, fils);
        auto b = std::make_unique<Joueur>(second, fils);
        // Each fetch_add hands out one game index, from 0 to 2 * paires - 1, so the two games of a
        // pair may go to different workers.
        for (int32_t n; (n = prochaine.fetch_add(1)) < 2 * paires;) {
            try {
                // The arithmetic wraps modulo 2^64, and since the multiplier is odd, different
                // game indices give different seeds.
                HasardStandard hasard((graine ^ 0x9E3779B97F4A7C15ull)
                                      + 0x2545F4914F6CDD1Dull * static_cast<uint64_t>(n));
                a->nouvellePartie();
                b->nouvellePartie();
                PartieMatch partie;
                partie.numero = n + 1;
                // Indices 0 and 1 both take opening 0, 2 and 3 take opening 1; the even index has
                // the first setting as player 1.
                partie.ouverture = ouvertures[n / 2];
                partie.premierEstJoueur1 = n % 2 == 0;
                T_TableauJeu jeu = positionDepart();
                int32_t joueur = 1, gagne = PartieEnCours;
                // Only the holes were kept, so the board is rebuilt by playing them again. They
                // came from the legal moves, hence bon is not tested here.
                for (uint8_t trou : partie.ouverture) {
                    bool bon;
                    jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
                    joueur = 3 - joueur;
                }
                // The game ends when a move ends it; a side with no move
                // (which play never leaves without ending the game) ends it
                // too.
                while (gagne == PartieEnCours) {
                    // In the second game of a pair premierEstJoueur1 is false: player 1 to move
                    // gives true == false, so b plays, and player 2 gives a.
                    Joueur& qui = (joueur == 1) == partie.premierEstJoueur1 ? *a : *b;
                    const uint8_t trou = qui.choisir(jeu, joueur == 1, hasard);
                    if (trou == 0)
                        break;
                    bool bon;
                    jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
                    if (!bon)
                        throw std::logic_error("match: the computer chose a hole Jouer refuses");
                    joueur = 3 - joueur;
                    ++partie.coups;
                }
                partie.kazanPremier = partie.premierEstJoueur1 ? jeu.GrainsJ1 : jeu.GrainsJ2;
                partie.kazanSecond = partie.premierEstJoueur1 ? jeu.GrainsJ2 : jeu.GrainsJ1;
                // Held through the callback, which therefore delays other workers finishing a
                // game. If the callback throws, unwinding releases this lock before the handler
                // below takes it again.
                const std::lock_guard<std::mutex> garde(verrou);
                // Exactly one of the three comparisons is true, so each game adds one to a single
                // counter. The final stores decide it, not the code in gagne.
                victoires += partie.kazanPremier > partie.kazanSecond;
                nulles += partie.kazanPremier == partie.kazanSecond;
                defaites += partie.kazanPremier < partie.kazanSecond;
                if (parPartie)
                    parPartie(partie);
            } catch (...) {
                // An exception leaving a thread's function would end the program, so the first one
                // is kept for the caller.
                const std::lock_guard<std::mutex> garde(verrou);
                if (!erreur)
                    erreur = std::current_exception();
                // Moving the counter to the end stops new games from being handed out; games
                // already under way on other workers still finish.
                prochaine.store(2 * paires);
            }
        }
    };
    if (travaux <= 1) {
        travail();
    } else {
        std::vector<std::thread> fils;
        for (int k = 0; k < travaux; ++k)
            fils.emplace_back(travail);
        // The workers use this function's locals by reference, so all must be joined before the
        // counts and erreur are read without the lock.
        for (std::thread& f : fils)
            f.join();
    }
    if (erreur)
        std::rethrow_exception(erreur);
    return bilanMatch(victoires, nulles, defaites);
}

} // namespace pelumar
