// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up settles before any window exists: the command-line options
// that answer without a display, and a plain word when no display can be
// opened.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace pelumar {

// The command line, read before any window: "--version" and "--help"
// print their answer on standard output and give exit code 0; an option
// that is neither these nor one of Qt's own (-platform, -style…) is refused
// in French on standard error with code 2. The program stops on a code;
// without one it goes on.
std::optional<int> optionsSansAffichage(int argc, char** argv);

// The saved game named on the command line: the first argument that is
// neither an option nor the value of one of Qt's. Others after it are
// reported on standard error and left.
std::optional<QString> fichierEnArgument(int argc, char** argv);

// The French message for a display that cannot be opened, naming it from
// the environment.
QString messageSansAffichage();

// Watches the making of the application object. Qt gives up with an abort
// and an English hint when the display cannot be opened; instead the
// message above is printed and the program exits with code 1. The other
// messages of that moment are held back and passed on once the application
// is up. The watch ends with `terminer` (or the object's end).
class T_SurveillanceAffichage {
public:
    T_SurveillanceAffichage();
    ~T_SurveillanceAffichage();
    T_SurveillanceAffichage(const T_SurveillanceAffichage&) = delete;
    T_SurveillanceAffichage& operator=(const T_SurveillanceAffichage&) = delete;
    void terminer();

private:
    QtMessageHandler precedent_;
    bool active_ = true;
};

} // namespace pelumar
