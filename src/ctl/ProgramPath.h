// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "CommandLine.h"
#include "DeviceCommands.h"

#include <QTextStream>

namespace ctl {

// The running program owns the mouse: a command that talks to the mouse is
// carried out by it (its method RunCommand), so that its screens and this
// tool never talk to the mouse at once and the screens show the result. A
// command with --config, --device or --profile, and probe, open the mouse
// themselves under the lock on it, and so does every command while the
// program does not run or has no mouse.
namespace programPath {

// The program runs for this user and answers on the session bus.
bool programRuns();

// Runs the command line (`line`; the command's own arguments `args`) through
// the program when the command talks to the mouse (no --device or
// --profile; without --config on the program's own data tree); true with
// *status set and the program's output printed then. False when the command
// takes the direct path: the program does not run, has no mouse, works on
// another configuration than --config names, or quit before it took the
// call.
bool run(const CommandInfo &command, const QStringList &args, const QStringList &line,
         const Options &options, QTextStream &out, QTextStream &err, int *status);

// The line of `talonctl status` that says which path it took.
QString describe(bool throughProgram);

} // namespace programPath
} // namespace ctl
