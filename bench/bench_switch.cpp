// SPDX-License-Identifier: GPL-2.0-or-later
// Profile switches against the virtual mouse, with the real scene and the
// protocol's pauses slept: for profiles that differ from the one in use in
// nothing, the DPI stages, the lighting, the buttons or everything, the time
// from the switch to the last frame the mouse took and to the switch's end,
// each against the full switch (nothing known of the mouse: another program
// had it meanwhile) in the same run, as a ratio.
// Run in a scratch copy of the data tree, on an X server:
//   build/bin/bench_switch MODULES_DIR [553|560] [rounds]
#include "SimBus.h"
#include "app/Widget.h"
#include "device/DeviceLock.h"
#include "device/Pacing.h"
#include "view/myQQuickView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer wall;
size_t framesSeen = 0;
qint64 lastFrameAt = -1;

size_t reportsTaken()
{
    return sim::Bus::instance().frames().size() + sim::Bus::instance().outputReports().size();
}

// Every protocol pause follows a frame or a data report: the first pause
// that finds a new one on the bus dates it.
void pauseHook(int ms)
{
    const size_t frames = reportsTaken();
    if (frames > framesSeen) {
        framesSeen = frames;
        lastFrameAt = wall.nsecsElapsed();
    }
    QThread::msleep(ms);
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Another program's turn with the mouse, as talonctl takes it: afterwards
// nothing the mouse holds is known to the program.
void anotherProgramTakesTheMouse()
{
    const QString path = QString::fromStdString(sim::Bus::instance().path(0, sim::kCommand));
    const pid_t child = ::fork();
    if (child == 0) {
        DeviceLock lock(path);
        ::_exit(lock.acquire(1000) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the other program did not get the mouse\n");
}

struct Switch
{
    double toLastFrame = -1; // ms; -1: no frame
    double toDone = 0;       // ms, until the switch returned
    size_t frames = 0;
};

Switch switchTo(Widget &widget, int profile)
{
    framesSeen = reportsTaken();
    const size_t before = framesSeen;
    const size_t framesBefore = sim::Bus::instance().frames().size();
    lastFrameAt = -1;
    qint64 start = 0;
    QVariant taken;
    // Refused while the link is busy (a start-up step, the device check):
    // asked again until the scene takes it.
    do {
        start = wall.nsecsElapsed();
        QMetaObject::invokeMethod(widget.view()->rootObject(), "changeProfile",
                                  Qt::DirectConnection, Q_RETURN_ARG(QVariant, taken),
                                  Q_ARG(QVariant, QVariant(profile)));
        if (!taken.toBool())
            spin(50);
    } while (!taken.toBool() &&
             widget.view()->getGlobalData(QStringLiteral("mouse/profileNo")).toInt() != profile);
    const qint64 done = wall.nsecsElapsed();
    Switch s;
    s.frames = sim::Bus::instance().frames().size() - framesBefore;
    // A report after the last pause is dated by the end.
    if (reportsTaken() > before)
        s.toLastFrame = ((framesSeen < reportsTaken() ? done : lastFrameAt) - start) / 1e6;
    s.toDone = (done - start) / 1e6;
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // A lock folder of its own: other programs that drive virtual mice of the
    // same paths would make what the mouse holds unknown.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_switch MODULES_DIR [553|560] [rounds]\n");
        return 2;
    }
    const bool is560 = argc > 2 && QByteArray(argv[2]) == "560";
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    QDir::setCurrent(QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath());

    // Profile 0 is the one in use; 1 .. 5 differ from it as named.
    struct Case
    {
        const char *name;
        QList<QPair<const char *, const char *>> values;
    };
    const QList<Case> cases = {
        {"identical", {}},
        {"DPI stages only",
         {{"mouse/dpiValueArray", "800, 1600, 2400, 3200, 4000, 4800, 5600, 6400"}}},
        {"lighting only", {{"mouse/lightValue", "3, 1, 2"}, {"mouse/fixColor", "0, 128, 255"}}},
        {"buttons only",
         {{"mouseKeyMatrix/2", "0, 0, 244, 0"}, {"mouseKeyMatrix/3", "0, 0, 242, 0"}}},
        {"everything",
         {{"mouse/dpiValueArray", "800, 1600, 2400, 3200, 4000, 4800, 5600, 6400"},
          {"mouse/lightValue", "3, 1, 2"},
          {"mouse/fixColor", "0, 128, 255"},
          {"mouseKeyMatrix/2", "0, 0, 244, 0"},
          {"mouse/reportRate", "1"}}},
    };
    QStringList names{QStringLiteral("Base0")};
    for (int i = 0; i < cases.size(); ++i) {
        const QString file = QStringLiteral("./modules/setting/p%1.bin").arg(i + 2);
        QFile::remove(file);
        QFile::copy(QStringLiteral("./modules/setting/p1.bin"), file);
        QSettings profile(file, QSettings::IniFormat);
        for (const auto &v : cases[i].values)
            profile.setValue(QLatin1String(v.first), QString::fromLatin1(v.second).split(", "));
        names << QStringLiteral("Case%1").arg(i + 1);
    }
    QSettings(QStringLiteral("./modules/setting/name.bin"), QSettings::IniFormat)
        .setValue(QStringLiteral("profile/profileName"), names);
    {
        QSettings config(QStringLiteral("./modules/setting/apConfig.bin"), QSettings::IniFormat);
        config.setValue(QStringLiteral("mouse/profileNo"), 0);
        if (is560) {
            config.setValue(QStringLiteral("mouse/icType"), QStringLiteral("560"));
            config.setValue(QStringLiteral("0/pid"), QStringLiteral("a1ef"));
            config.setValue(QStringLiteral("0/reportLength"), 64);
        }
    }

    sim::MouseConfig mouse;
    if (is560) {
        mouse.family = sim::Family::F560;
        mouse.pid = 0xa1ef;
        mouse.reportLength = 64;
    }
    sim::Bus::instance().plug(mouse);
    wall.start();
    pacing::setSleepHook(&pauseHook);
    Widget widget(nullptr, QUrl());
    widget.showNormal();
    widget.checkDevice();
    spin(3000); // start-up: initUI and its protection period
    // The first switch finds nothing known; this one makes profile 0 known.
    switchTo(widget, 1);
    switchTo(widget, 0);

    std::printf("%s family, median of %d rounds\n", is560 ? "560" : "553", rounds);
    std::printf("%-16s %9s %9s %7s %7s %9s %9s\n", "profiles", "full", "switch", "ratio", "frames",
                "full end", "end");
    for (int i = 0; i < cases.size(); ++i) {
        std::vector<double> full, fullDone, diff, done;
        size_t frames = 0;
        for (int r = 0; r < rounds; ++r) {
            anotherProgramTakesTheMouse();
            const Switch all = switchTo(widget, i + 1);
            full.push_back(all.toLastFrame);
            fullDone.push_back(all.toDone);
            switchTo(widget, 0);
            const Switch s = switchTo(widget, i + 1);
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::fprintf(stderr, "%s round %d: full %zu frames, switch %zu frames\n",
                             cases[i].name, r, all.frames, s.frames);
            diff.push_back(s.toLastFrame);
            done.push_back(s.toDone);
            frames = s.frames;
            switchTo(widget, 0);
        }
        const double d = median(diff);
        std::printf("%-16s %9.1f %9s %7s %7zu %9.1f %9.1f\n", cases[i].name, median(full),
                    d < 0 ? "no frame" : qPrintable(QString::number(d, 'f', 1)),
                    d < 0 ? "0" : qPrintable(QString::number(d / median(full), 'f', 3)), frames,
                    median(fullDone), median(done));
    }
    std::printf("(ms from the switch to the last report the mouse took, and to the switch's "
                "end)\n");
    return 0;
}
