// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parties/modele_parties.h"

#include <QDateTime>

#include "jeu/bibliotheque/statistiques.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace pelumar {

namespace {

// The person's loss per move; none between two people.
double perte(const T_PartieGardee& p)
{
    // The index is the player number less one, so a person playing as player 2 reads
    // perteMoyenne[1]. The -1 also stands for a game without analysis; data() shows it as an empty
    // cell, and a sort puts it below every real loss.
    return p.analyse && p.campPersonne != 0 ? p.analyse->perteMoyenne[p.campPersonne == 2 ? 1 : 0] : -1;
}

} // namespace

T_ModeleParties::T_ModeleParties(QObject* parent) : QAbstractTableModel(parent) {}

// Names are worked out once here, so adversaires_ stays parallel to parties_: index k is the same
// game in both. The filters and the sort in force are kept and applied to the new games.
void T_ModeleParties::charger(std::vector<T_PartieGardee> parties)
{
    beginResetModel();
    parties_ = std::move(parties);
    adversaires_.clear();
    adversaires_.reserve(parties_.size());
    for (const T_PartieGardee& p : parties_)
        adversaires_.push_back(nomAdversaire(p));
    // Has to run before endResetModel: visibles_ still holds positions in the previous list, which
    // may lie past the end of the new one when the view reads it.
    appliquer();
    endResetModel();
}

// A reset drops the view's selection, unlike sort, which carries it over.
void T_ModeleParties::filtrer(const QString& adversaire, int issue)
{
    beginResetModel();
    filtreAdversaire_ = adversaire.toStdString();
    filtreIssue_ = issue;
    appliquer();
    endResetModel();
}

// Only the order changes here: games and filters stay as they were, so each row held by a
// persistent index still exists afterwards, somewhere else.
void T_ModeleParties::sort(int colonne, Qt::SortOrder ordre)
{
    // Emitted before the persistent indexes are read, because a selection model answers this
    // signal by turning its selection into persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList avant = persistentIndexList();
    // Rows are turned into game numbers while visibles_ still has the old order. If row 0 shows
    // game 7 and the sort moves that game to row 4, anciens holds 7, ligneDe[7] is 4, and the
    // index moves to row 4.
    std::vector<size_t> anciens;
    for (const QModelIndex& i : avant)
        anciens.push_back(visibles_[size_t(i.row())]);
    colonne_ = colonne;
    ordre_ = ordre;
    appliquer();
    // The selection follows its games.
    std::vector<int> ligneDe(parties_.size(), -1);
    for (size_t l = 0; l < visibles_.size(); ++l)
        ligneDe[visibles_[l]] = int(l);
    QModelIndexList apres;
    for (int k = 0; k < avant.size(); ++k)
        apres.push_back(index(ligneDe[anciens[size_t(k)]], avant[k].column()));
    changePersistentIndexList(avant, apres);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Rebuilds visibles_ from nothing: filter first, then sort. It sends no signal itself, so callers
// wrap it in a reset or a layout change.
void T_ModeleParties::appliquer()
{
    visibles_.clear();
    for (size_t k = 0; k < parties_.size(); ++k)
        if ((filtreAdversaire_.empty() || adversaires_[k] == filtreAdversaire_)
            && (filtreIssue_ < 0 || int(issuePersonne(parties_[k])) == filtreIssue_))
            visibles_.push_back(k);
    // Every key has the same type, three doubles, so one comparison serves all columns; only the
    // opponent's rank fills more than the first.
    const auto cle = [this](size_t k) {
        const T_PartieGardee& p = parties_[k];
        switch (colonne_) {
        case ColAdversaire: {
            const auto [a, b, c] = rangAdversaire(p);
            return std::tuple<double, double, double>(a, b, c);
        }
        case ColCamp:
            return std::tuple<double, double, double>(p.campPersonne, 0, 0);
        case ColResultat:
            return std::tuple<double, double, double>(int(issuePersonne(p)), 0, 0);
        case ColKazans: // the person's margin
            // With 70 against 92, the person gets 22 as player 2 and -22 as player 1. Between two
            // people it is player 1's margin.
            return std::tuple<double, double, double>(p.campPersonne == 2 ? p.kazan2 - p.kazan1 : p.kazan1 - p.kazan2,
                                                      0, 0);
        case ColCoups:
            return std::tuple<double, double, double>(p.coups, 0, 0);
        case ColPerte:
            return std::tuple<double, double, double>(perte(p), 0, 0);
        default: // the order they were played in
            return std::tuple<double, double, double>(double(k), 0, 0);
        }
    };
    // Ties keep the order of play.
    const auto avant = [&](size_t a, size_t b) {
        // Dates are compared as text, which follows time because they are written year first with
        // fixed widths.
        if (colonne_ == ColDate)
            return parties_[a].jouee != parties_[b].jouee ? parties_[a].jouee < parties_[b].jouee : a < b;
        const auto ca = cle(a), cb = cle(b);
        // The index settles ties, so no two games compare equal and std::sort, which is not
        // stable, still gives one definite order.
        return ca != cb ? ca < cb : a < b;
    };
    if (ordre_ == Qt::AscendingOrder)
        std::sort(visibles_.begin(), visibles_.end(), avant);
    else
        std::sort(visibles_.begin(), visibles_.end(), [&](size_t a, size_t b) { return avant(b, a); });
}

int T_ModeleParties::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(visibles_.size()); }

int T_ModeleParties::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NbColonnes; }

// "2026-12-16 03:51:07", as the library keeps it, in French: "16/12/2026 03:51".
QString T_ModeleParties::dateEnFrancais(const std::string& jouee)
{
    const QDateTime quand = QDateTime::fromString(QString::fromStdString(jouee), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Text that does not parse as a date is shown as it stands rather than as an empty cell.
    return quand.isValid() ? quand.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString::fromStdString(jouee);
}

QVariant T_ModeleParties::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const size_t k = visibles_[size_t(index.row())];
    const T_PartieGardee& p = parties_[k];
    // Relies on the order of Colonne: from ColKazans on, the columns hold figures and are aligned
    // right.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= ColKazans ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case ColDate:
        return dateEnFrancais(p.jouee);
    case ColAdversaire:
        return QString::fromStdString(adversaires_[k]);
    case ColCamp:
        return p.campPersonne == 0 ? QStringLiteral("—") : QStringLiteral("Joueur %1").arg(p.campPersonne);
    case ColResultat: {
        // Indexed by T_Issue, so the order of these texts has to follow that enum; DeuxJoueurs is
        // sent to the other table before this one is read.
        static const QString personne[] = {QStringLiteral("Gagnée"), QStringLiteral("Nulle"), QStringLiteral("Perdue"),
                                           QStringLiteral("Inachevée")};
        // Between two people, the result itself, by T_Resultat.
        static const QString deux[] = {QStringLiteral("Inachevée"), QStringLiteral("Joueur 1 gagne"),
                                       QStringLiteral("Joueur 2 gagne"), QStringLiteral("Nulle")};
        const T_Issue issue = issuePersonne(p);
        return issue == T_Issue::DeuxJoueurs ? deux[size_t(p.resultat)] : personne[size_t(issue)];
    }
    case ColKazans:
        return QStringLiteral("%1 – %2").arg(p.kazan1).arg(p.kazan2);
    case ColCoups:
        return p.coups;
    case ColPerte:
        // A loss of 0 is a real value and shows as "0,00"; only the negative marker gives an empty
        // cell.
        return perte(p) >= 0 ? QLocale(QLocale::French).toString(perte(p), 'f', 2) : QString();
    }
    return {};
}

QVariant T_ModeleParties::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles keep Qt's defaults, such as row numbers counted from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QString titres[] = {QStringLiteral("Date"),         QStringLiteral("Adversaire"),
                                     QStringLiteral("Camp"),         QStringLiteral("Résultat"),
                                     QStringLiteral("Kazans"),       QStringLiteral("Coups"),
                                     QStringLiteral("Perte moyenne")};
    return section >= 0 && section < NbColonnes ? titres[section] : QVariant();
}

} // namespace pelumar
