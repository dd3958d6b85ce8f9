// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>
#include <functional>

class Hid_Thread;

// talonctl: drives the mouse from the command line on the same device link as
// the program.
namespace ctl {

enum ExitCode {
    kOk = 0,
    kNoDevice = 1,  // no configured device answered
    kBadInput = 2,  // bad arguments, or a file or value that cannot be used
    kRefused = 3,   // the mouse did not take a command
    kNotStored = 4, // a change could not be written; the files are as they were
};

// arguments without the program name. atEnd, when given, sees the device
// link as the command leaves it, whatever the outcome (tests check that the
// link is left idle).
int run(const QStringList &arguments, QTextStream &out, QTextStream &err,
        const std::function<void(const Hid_Thread &)> &atEnd = {});

class Connection;

// What a command run in the program changed that its screens show.
struct Shown
{
    QStringList profileKeys; // stored in the current profile
    int stage = 0;           // the DPI stage the mouse is on now; 0: unchanged
};

// A command line carried out by the running program over the connection it
// lends (its link, stores and feature classes): the same checks, steps,
// output and exit status as run(). The steps run as one exchange of the
// link; values the command sent are stored in the program's current profile.
// The line gives no --device or --profile; a --config names the program's
// own configuration file (the name is used as given, so that messages read
// as talonctl's own), or the answer is kOtherConfiguration and nothing is
// done.
constexpr int kOtherConfiguration = -1;
int runLent(const QStringList &arguments, Connection &lent, QTextStream &out, QTextStream &err,
            Shown *shown);

// The configuration used when --config is not given: the shipped one beside
// the executable.
QString defaultConfigPath();

// Scratch folders that earlier versions left in `tempDir` when killed
// ("talonctl-XXXXXX", ours, untouched for a while) are removed.
int sweepStaleScratch(const QString &tempDir);

} // namespace ctl
