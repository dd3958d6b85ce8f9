// SPDX-License-Identifier: GPL-2.0-or-later
#include "ProgramPath.h"

#include "Cli.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>

namespace ctl::programPath {

namespace {

QString id()
{
    return QStringLiteral(TALON_APP_ID);
}

QString objectPath()
{
    QString path = QLatin1Char('/') + id();
    return path.replace(QLatin1Char('.'), QLatin1Char('/'))
        .replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool sessionBusThere()
{
    // Without one, asking would start a bus of its own or wait for nothing.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

constexpr int kCallMs = 120000;

bool talksToMouse(const CommandInfo &command, const QStringList &args)
{
    const QLatin1String name(command.name);
    // probe runs handshakes of its own; app-profile and a bare rate read files.
    return command.prepare && name != QLatin1String("app-profile") &&
           !(name == QLatin1String("rate") && args.isEmpty());
}

} // namespace

bool programRuns()
{
    if (!sessionBusThere())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(id());
}

bool run(const CommandInfo &command, const QStringList &args, const QStringList &line,
         const Options &options, QTextStream &out, QTextStream &err, int *status)
{
    if (options.device >= 0 || !options.profile.isEmpty() || !talksToMouse(command, args) ||
        !programRuns())
        return false;

    QDBusMessage call =
        QDBusMessage::createMethodCall(id(), objectPath(), id(), QStringLiteral("RunCommand"));
    call << line;
    // The program answers every call: it waits at most 10 s for the mouse,
    // then takes as long as the command's frames take.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kCallMs);
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 3) {
        *status = reply.arguments()[0].toInt();
        out << reply.arguments()[1].toString();
        err << reply.arguments()[2].toString();
        return true;
    }
    const QString name = reply.errorName();
    // It quit before it took the call, has no mouse, works on another
    // configuration, or is a version without the method: the direct path.
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
        name == id() + QLatin1String(".Error.NotConnected") ||
        name == id() + QLatin1String(".Error.InvalidFile"))
        return false;
    const QLatin1String commandName(command.name);
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        err << "talonctl: " << commandName
            << ": kestrel-talon did not answer (it ended, or took over " << kCallMs / 1000
            << " s); the mouse may have taken part of the command\n";
    else
        err << "talonctl: " << commandName << ": " << reply.errorMessage() << "\n";
    *status = kRefused;
    return true;
}

QString describe(bool throughProgram)
{
    if (throughProgram)
        return QStringLiteral("path: through the running kestrel-talon (its link and stores)");
    // --device, --profile or another configuration, or the program has no mouse.
    return programRuns() ? QStringLiteral("path: direct, under the lock on the mouse "
                                          "(kestrel-talon runs but did not take the command)")
                         : QStringLiteral("path: direct (kestrel-talon is not running)");
}

} // namespace ctl::programPath
