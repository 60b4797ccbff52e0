// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/partie/semis.h"

#include "rules/affichage.h"
#include "rules/jouer.h"

#include <string_view>

namespace pelumar {

namespace {

// Each repaint is an image: the board last published, after the pauses
// since the image before. Messages are the rules' own and not shown here.
class Images final : public Affichage {
public:
    std::vector<T_ImageSemis> images;

    void message(std::string_view) override {}
    void pause(int millisecondes) override { pause_ += millisecondes; }
    void publier(const T_TableauJeu& jeu) override { publie_ = jeu; }
    void repeindre() override
    {
        images.push_back({pause_, publie_});
        pause_ = 0;
    }
    void pomper() override {}

private:
    int32_t pause_ = 0;
    T_TableauJeu publie_{};
};

} // namespace

std::vector<T_ImageSemis> imagesDuSemis(const T_TableauJeu& jeu, int32_t joueur, int32_t trou)
{
    Images images;
    int32_t gagne = 0;
    bool bon = false;
    // The player's own row: player 1 sows row 2, player 2 row 1.
    const T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, jeu, images, gagne, bon);
    if (!bon)
        return {};
    // The end of the game sweeps the board without a repaint of its own.
    if (images.images.empty() || !(images.images.back().jeu == apres))
        images.images.push_back({0, apres});
    return images.images;
}

} // namespace pelumar
