// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept games as a table for a QTableView: date, opponent, the person's
// side, result, stores, moves, average loss. It sorts and filters itself
// (by opponent and by result) on plain values, so that thousands of games
// stay instant.
#pragma once

#include "jeu/bibliotheque/bibliotheque.h"

#include <QAbstractTableModel>

#include <vector>

namespace pelumar {

class T_ModeleParties : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { ColDate, ColAdversaire, ColCamp, ColResultat, ColKazans, ColCoups, ColPerte, NbColonnes };
    explicit T_ModeleParties(QObject* parent = nullptr);

    void charger(std::vector<T_PartieGardee> parties);
    const std::vector<T_PartieGardee>& parties() const { return parties_; }
    // Only the games against `adversaire` (as nomAdversaire says it; empty:
    // all) with issue `issue` (a T_Issue; -1: all).
    void filtrer(const QString& adversaire, int issue);
    // The game shown at `ligne`.
    const T_PartieGardee& partie(int ligne) const { return parties_[visibles_[size_t(ligne)]]; }
    // The day and time a game began, in French: "16/12/2026 03:51".
    static QString dateEnFrancais(const std::string& jouee);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int colonne, Qt::SortOrder ordre = Qt::AscendingOrder) override;

private:
    void appliquer();

    std::vector<T_PartieGardee> parties_;
    std::vector<std::string> adversaires_; // each game's opponent's name
    std::vector<size_t> visibles_;         // into parties_, in the order shown
    std::string filtreAdversaire_;
    int filtreIssue_ = -1;
    int colonne_ = ColDate;
    Qt::SortOrder ordre_ = Qt::DescendingOrder; // the newest first
};

} // namespace pelumar
