// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the library's statements share, inside jeu/bibliotheque/ only: a statement that
// finalises itself, parameters bound in order, and columns read as what the
// schema says they are, never converted: a file may hold anything.
#pragma once

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace pelumar::sqlite {

struct Finaliser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Requete = std::unique_ptr<sqlite3_stmt, Finaliser>;

inline void lier(sqlite3_stmt* s, int k, int v) { sqlite3_bind_int(s, k, v); }
inline void lier(sqlite3_stmt* s, int k, int64_t v) { sqlite3_bind_int64(s, k, v); }
inline void lier(sqlite3_stmt* s, int k, double v) { sqlite3_bind_double(s, k, v); }
inline void lier(sqlite3_stmt* s, int k, const std::string& v)
{
    sqlite3_bind_text(s, k, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

// Binds `valeurs` to the parameters 1, 2, … of `s`, in order.
template <class... Valeurs>
void lierTout(sqlite3_stmt* s, const Valeurs&... valeurs)
{
    int k = 0;
    (lier(s, ++k, valeurs), ...);
}

// An integer column within [min, max], all 64 bits of it; nothing for
// another kind of value (a text, a real, NULL) or one out of range.
inline std::optional<int64_t> entier(sqlite3_stmt* s, int colonne, int64_t min, int64_t max)
{
    if (sqlite3_column_type(s, colonne) != SQLITE_INTEGER)
        return std::nullopt;
    const int64_t v = sqlite3_column_int64(s, colonne);
    return v >= min && v <= max ? std::optional(v) : std::nullopt;
}

// A real column within [min, max]; nothing for another kind or out of range.
inline std::optional<double> reel(sqlite3_stmt* s, int colonne, double min, double max)
{
    if (sqlite3_column_type(s, colonne) != SQLITE_FLOAT)
        return std::nullopt;
    const double v = sqlite3_column_double(s, colonne);
    return std::isfinite(v) && v >= min && v <= max ? std::optional(v) : std::nullopt;
}

// A text column by its byte length, at most `octetsMax`; nothing for
// another kind, a longer one, or one holding a NUL byte (which a C string
// would cut short, and a reader would then take for the whole).
inline std::optional<std::string> texte(sqlite3_stmt* s, int colonne, size_t octetsMax)
{
    if (sqlite3_column_type(s, colonne) != SQLITE_TEXT)
        return std::nullopt;
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, colonne));
    const auto n = static_cast<size_t>(sqlite3_column_bytes(s, colonne));
    if (!t || n > octetsMax || std::memchr(t, '\0', n))
        return std::nullopt;
    return std::string(t, n);
}

} // namespace pelumar::sqlite
