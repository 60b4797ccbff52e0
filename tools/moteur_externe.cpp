// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/moteur_externe.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs another program as a child process and talks to it through two pipes, one feeding its
// standard input and one draining its standard output. The constructor spawns it, demander writes
// a line and then reads until a whole answer has come or the time is up, and the destructor closes
// the pipes and reaps the child. Bytes read beyond the current answer wait in lu_ for the next
// call.
extern char** environ;

namespace pelumar {

namespace {

[[noreturn]] void echec(const std::string& programme, const std::string& quoi)
{
    throw std::runtime_error(programme + ": " + quoi);
}

} // namespace

MoteurExterne::MoteurExterne(const std::filesystem::path& programme, const std::filesystem::path& bibliotheque)
    : programme_(programme.string())
{
    int versLui[2], depuisLui[2];
    // Both pipes close on exec, so the child keeps only the copies that dup2 makes below, which
    // lack that flag. Otherwise it would hold a write end of its own input and see no end of input
    // when the destructor closes ours.
    if (pipe2(versLui, O_CLOEXEC) != 0)
        echec(programme_, std::strerror(errno));
    if (pipe2(depuisLui, O_CLOEXEC) != 0) {
        close(versLui[0]);
        close(versLui[1]);
        echec(programme_, std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, versLui[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, depuisLui[1], STDOUT_FILENO);
    std::vector<std::string> env;
    // An inherited LD_PRELOAD is dropped only when a library is given, so that the entry appended
    // below is the sole one.
    for (char** e = environ; *e; ++e)
        if (!bibliotheque.empty() ? std::strncmp(*e, "LD_PRELOAD=", 11) != 0 : true)
            env.emplace_back(*e);
    if (!bibliotheque.empty())
        env.push_back("LD_PRELOAD=" + bibliotheque.string());
    std::vector<char*> envp;
    // These pointers lead into the strings of env, which must be complete before this loop and
    // outlive the spawn.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string chemin = programme_;
    char* argv[] = {chemin.data(), nullptr};
    const int r = posix_spawn(&pid_, chemin.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With our copy of the child's output end closed, a read on sortie_ meets the end of file once
    // the child has gone.
    close(versLui[0]);
    close(depuisLui[1]);
    entree_ = versLui[1];
    sortie_ = depuisLui[0];
    if (r != 0) {
        close(entree_);
        close(sortie_);
        echec(programme_, std::string("cannot start: ") + std::strerror(r));
    }
}

MoteurExterne::~MoteurExterne()
{
    close(entree_);
    close(sortie_);
    // Fifty waits of 100 ms give the child about 5 s to act on the closed input.
    for (int k = 0; k < 50; ++k) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::string MoteurExterne::demander(const std::string& ligne, std::chrono::milliseconds attente)
{
    const std::string envoi = ligne + '\n';
    for (size_t fait = 0; fait < envoi.size();) {
        const ssize_t n = write(entree_, envoi.data() + fait, envoi.size() - fait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            echec(programme_, "ended before it was asked '" + ligne.substr(0, 80) + "'");
        fait += static_cast<size_t>(n);
    }
    const auto limite = std::chrono::steady_clock::now() + attente;
    for (;;) {
        // A missing newline gives npos, and npos + 1 wraps to 0, which ends the loop.
        while (const size_t fin = lu_.find('\n') + 1) {
            std::string reponse = lu_.substr(0, fin - 1);
            lu_.erase(0, fin);
            if (!reponse.starts_with('#'))
                return reponse;
        }
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        pollfd p{sortie_, POLLIN, 0};
        // Waits of at most a minute keep the count within poll's int; a longer limit takes several
        // turns.
        const int r = reste.count() > 0 ? poll(&p, 1, static_cast<int>(std::min<int64_t>(reste.count(), 60000))) : 0;
        if (r < 0 && errno == EINTR)
            continue;
        if (r == 0 && std::chrono::steady_clock::now() >= limite)
            echec(programme_,
                  "no answer within " + std::to_string(attente.count() / 1000) + " s to '" + ligne.substr(0, 80) + "'");
        if (r <= 0)
            continue;
        char tampon[4096];
        const ssize_t n = read(sortie_, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            echec(programme_, "ended without answering '" + ligne.substr(0, 80) + "'");
        lu_.append(tampon, static_cast<size_t>(n));
    }
}

} // namespace pelumar
