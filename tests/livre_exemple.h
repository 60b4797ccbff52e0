// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A small opening book for the tests, in its text form: the start position
// with made-up values, and the position after player 1's hole 4.
#pragma once

#include <string>

namespace pelumar::test {

inline const std::string Depart = "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1";
// 5 the best, 7 half a seed below it, 2 a whole seed, 9 a seed and a half,
// the others far below.
inline const std::string LigneDepart = "1 " + Depart
                                       + " | 1:-100@16<-90 2:290@16<280 3:0@16<10 4:-50@16<-40 5:300@16<310 "
                                         "6:-20@16<0 7:295@17<250 8:10@16<0 9:285@16<290";
// Player 2 to move after player 1's hole 4.
inline const std::string LigneApres4 =
    "0 9 9 9 9 9 9 0 10 10 9 9 9 1 10 10 10 10 10 10 0 -1 -1 | 1:-12@13<-40 2:-68@13<-84 3:-95@13<-121 "
    "4:-143@13<-175 5:-196@13<-232 6:-55@13<-69 8:-84@13<-96 9:-35@13<-52";

} // namespace pelumar::test
