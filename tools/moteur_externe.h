// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Another engine program, spoken to over its standard input and output, one
// command line and one answer line at a time (the engine tool's protocol).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace pelumar {

class MoteurExterne {
public:
    // Starts `programme`; with `bibliotheque`, that library is loaded into it
    // first (LD_PRELOAD). Throws std::runtime_error when it cannot start.
    explicit MoteurExterne(const std::filesystem::path& programme, const std::filesystem::path& bibliotheque = {});
    // Closes its input and waits for it to end, killing it after a few
    // seconds.
    ~MoteurExterne();
    MoteurExterne(const MoteurExterne&) = delete;
    MoteurExterne& operator=(const MoteurExterne&) = delete;

    // Its answer to `ligne`, without the newline; comment lines ("# ...")
    // it writes first are skipped. Throws std::runtime_error when it ends,
    // or gives no answer within `attente`.
    std::string demander(const std::string& ligne, std::chrono::milliseconds attente);

private:
    std::string programme_;
    pid_t pid_ = -1;
    int entree_ = -1, sortie_ = -1; // its standard input (ours to write) and output (ours to read)
    std::string lu_;                // read and not yet answered
};

} // namespace pelumar
