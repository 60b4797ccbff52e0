// What the library's statements share, inside jeu/bibliotheque/ only: a statement that
// finalises itself, parameters bound in order, a text column read safely.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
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
    sqlite3_bind_text(s, k, v.c_str(), -1, SQLITE_TRANSIENT);
}

// Binds `valeurs` to the parameters 1, 2, … of `s`, in order.
template <class... Valeurs>
void lierTout(sqlite3_stmt* s, const Valeurs&... valeurs)
{
    int k = 0;
    (lier(s, ++k, valeurs), ...);
}

// A text column; NULL reads as empty.
inline std::string texteColonne(sqlite3_stmt* s, int colonne)
{
    const unsigned char* t = sqlite3_column_text(s, colonne);
    return t ? reinterpret_cast<const char*>(t) : std::string{};
}

} // namespace pelumar::sqlite
