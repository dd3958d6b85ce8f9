# SPDX-License-Identifier: GPL-2.0-or-later
"""The program's session-bus interface through gdbus, as a desktop shortcut
or a script uses it: the interface is the installed file, each property and
method, each error, and the signals (the mouse's own DPI button included).
A method answers once the mouse took the command; a call that comes while
another is sending waits for it."""

import json
import os
import shutil
import signal
import subprocess
import sys
import time

import talon_bus
from talon_a11y import BUILD, FlowCase, Talon, macro_file, main, wait_until, write_ini_values
from talon_bus import ID, gdbus, properties

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sim"))
from sharedmouse import SharedMouse, mixed_exchanges  # noqa: E402


def error(name):
    return ID + ".Error." + name


class SessionBus(FlowCase):

    def test_553_properties_methods_errors_and_signals(self):
        run = self.connected("553")
        talon_bus.wait_published()
        with open(talon_bus.XML_FILE) as f:
            self.assertEqual(talon_bus.members(talon_bus.introspected()), talon_bus.members(f.read()),
                             "the installed file describes the interface the program has")
        props = properties()
        self.assertEqual({k: props[k] for k in ("Connected", "Family", "Model", "Profile", "ReportRate")},
                         {"Connected": True, "Family": "553", "Model": "KESTREL TALON", "Profile": 1,
                          "ReportRate": 1000})
        monitor = talon_bus.Monitor()
        self.addCleanup(monitor.close)

        # Each method answers after the mouse took it; the screens and the
        # profile show it.
        start = run.mark()
        self.assertEqual(gdbus("SetReportRate", 500), (True, "()"))
        self.assertIn([0x01, 0x02, 0, 0, 0, 0, 0, 0xfc], run.frames(start))
        wait_until(lambda: run.profile(0).get("mouse/reportRate") == "2", "500 Hz stored")
        self.assertEqual(run.selected_child(run.find("combo box", "Report Rate")), "500Hz")
        self.assertEqual(properties()["ReportRate"], 500)

        start = run.mark()
        self.assertEqual(gdbus("SetDpiStage", 2), (True, "()"))
        self.assertEqual([f[:2] for f in run.frames(start)], [[0x0b, 0x02]])
        monitor.wait("DpiStageChanged", "2")
        # The mouse's own button counts its stages by itself: its first press
        # lands on 2 (no change), the second on 3.
        os.kill(run.pid, signal.SIGUSR1)
        run.wait_log("notice: .*DPI")
        os.kill(run.pid, signal.SIGUSR1)
        monitor.wait("DpiStageChanged", "3")
        self.assertEqual(properties()["DpiStage"], 3)

        # talonctl is carried out by the program (this virtual mouse lives in
        # the program alone): the same output and exit status, the screens
        # show it.
        talonctl = os.path.join(BUILD, "bin", "talonctl")
        start = run.mark()
        ctl = subprocess.run([talonctl, "rate", "125"], capture_output=True, text=True)
        self.assertEqual((ctl.returncode, ctl.stdout), (0, "report rate sent: 125 Hz\n"), ctl.stderr)
        self.assertEqual([f[:2] for f in run.frames(start)], [[0x01, 0x08]])
        wait_until(lambda: run.selected_child(run.find("combo box", "Report Rate")) == "125Hz",
                   "125 Hz shown")
        ctl = subprocess.run([talonctl, "current-dpi", "6"], capture_output=True, text=True)
        self.assertEqual(ctl.returncode, 2, ctl.stderr)
        self.assertIn("has 4 stages", ctl.stderr)

        # Refused values, each with its reason, and nothing sent.
        start = run.mark()
        for call, name, text in [(("SetReportRate", 300), "InvalidValue", "125, 250, 500 or 1000"),
                                 (("SetDpiStage", 6), "InvalidValue", "profile 1 has 4 stages"),
                                 (("SetProfile", 11), "InvalidValue", "1 to 10"),
                                 (("ApplyProfileFile", "p1.pf"), "InvalidFile", "absolute path"),
                                 (("ApplyProfileFile", run.path("setting/name.bin")), "InvalidFile",
                                  "not a profile")]:
            ok, answer = gdbus(*call)
            self.assertFalse(ok, call)
            self.assertTrue(answer.startswith(error(name) + ": ") and text in answer, answer)
        self.assertEqual(run.quiet_frames(start, settle=0.5), [])

        # A switch under an open dialog is refused at once, saying why.
        run.press("push button", "System setting")
        run.wait_showing("dialog", "System Setting")
        began = time.monotonic()
        self.assertEqual(gdbus("SetProfile", 2),
                         (False, error("Busy") + ": the profile cannot change now: a dialog is open"))
        self.assertLess(time.monotonic() - began, 5)
        run.press("push button", "Close", inside="System Setting")
        run.wait_hidden("dialog", "System Setting")

        # A rate asked while the switch sends waits for it: it lands in the
        # new profile, after the profile's own rate.
        start = run.mark()
        switch = subprocess.Popen(["gdbus", "call", "--session", "--dest", ID, "--object-path",
                                   talon_bus.PATH, "--method", ID + ".SetProfile", "2"])
        run.wait_frames([[0x12]], since=start)
        self.assertEqual(gdbus("SetReportRate", 250), (True, "()"))
        self.assertEqual(switch.wait(30), 0)
        rates = [f[1] for f in run.frames(start) if f[0] == 0x01]
        self.assertEqual(rates[-1], 0x04, "the waiting call came last")
        self.assertGreater(len(rates), 1)
        wait_until(lambda: run.profile(1).get("mouse/reportRate") == "1", "250 Hz in profile 2")
        self.assertEqual(properties()["Profile"], 2)
        monitor.wait("ProfileChanged", "2")
        self.assertEqual(run.ini("setting/apConfig.bin").get("mouse/profileNo"), "1")

        # A profile file becomes the current profile, and the mouse gets it.
        pf = os.path.join(run.work, "office.pf")
        shutil.copy(run.path("setting/p3.bin"), pf)
        write_ini_values(pf, {"mouse/reportRate": "0"})
        start = run.mark()
        self.assertEqual(gdbus("ApplyProfileFile", pf), (True, "()"))
        self.assertIn([0x01, 0x08], [f[:2] for f in run.frames(start)])
        wait_until(lambda: run.profile(1).get("mouse/reportRate") == "0", "the file in profile 2")
        self.assertEqual(run.selected_child(run.find("combo box", "Report Rate")), "125Hz")

        self.assertEqual(gdbus("Show"), (True, "()"))
        wait_until(run.window_showing, "the window")

        run.unplug()
        monitor.wait("ConnectedChanged", "false")
        self.assertFalse(properties()["Connected"])
        for call in [("SetReportRate", 500), ("Show",)]:
            ok, answer = gdbus(*call)
            self.assertTrue(not ok and answer.startswith(error("NotConnected") + ": "), answer)
        run.screenshot("session-bus-after-calls")

    def test_talonctl_through_the_program_prints_what_it_prints_alone(self):
        # One shared mouse: talonctl's commands with no program running, then
        # the same commands while the program has the mouse.
        mouse = SharedMouse("553")
        self.addCleanup(mouse.close)
        run = Talon("553", name="talonctl-553", env={"TALON_SIM_SERVER": mouse.socket},
                    files={"macro/Tap.bin": macro_file("1,A", "0,50", "2,A")})
        self._runs.append(run)
        # Beside the program's data tree, so that both name the same files.
        talonctl = os.path.join(run.dir, "talonctl")
        shutil.copy2(os.path.join(BUILD, "bin", "talonctl"), talonctl)
        alone = os.path.join(run.work, "alone")
        os.makedirs(alone, mode=0o700)

        def ctl(args, runtime):
            r = subprocess.run([talonctl] + args, env=mouse.env(XDG_RUNTIME_DIR=runtime),
                               capture_output=True, text=True, timeout=120)
            # The virtual mouse greets on standard error of each process it is in.
            err = "".join(l for l in r.stderr.splitlines(True) if not l.startswith("virtual mouse:"))
            return r.returncode, r.stdout, err

        # apply first: through the program the others store what they send.
        commands = [["apply"], ["dpi", "--stages", "4", "800,1600,3200,6400"], ["lighting", "2", "1", "3"],
                    ["macro", "Tap", "--slot", "3"], ["current-dpi", "2", "--json"],
                    # refused: a stage the profile does not enable, a DPI below the sensor's
                    ["current-dpi", "7"], ["dpi", "100", "--json"]]
        mouse.toggle_plug()
        unplugged = ctl(["dpi", "--stages", "1", "800"], alone)
        mouse.toggle_plug()
        direct = [ctl(c, alone) for c in commands]
        self.assertEqual([d[0] for d in direct], [0, 0, 0, 0, 0, 2, 2], direct)
        self.assertEqual(unplugged[0], 1, unplugged)
        profile = run.profile(0)

        run.start()
        run.wait_log("profileNo")
        run.wait_showing("push button", "Save")
        run.wait_idle()
        talon_bus.wait_published()
        runtime = os.path.join(run.work, "run")
        start = len(mouse.journal())
        through = []
        for command in commands:
            through.append(ctl(command, runtime))
            if command[0] == "current-dpi" and through[-1][0] == 0:
                self.assertEqual(properties()["DpiStage"], 2, "the screens on the new stage")
        self.assertEqual(through, direct, "the same output and status either way")
        journal = mouse.journal()
        self.assertEqual(mixed_exchanges(journal), [])
        self.assertEqual({p for p, line in journal[start:] if line.startswith("frame ")}, {run.pid},
                         "only the program talked to the mouse")
        self.assertTrue(any(line.startswith("data 00 01 05 04 81 04") for _, line in journal[start:]),
                        "the macro's block reached the mouse")

        # The program stored what it sent, and its screens show it.
        stored = run.profile(0)
        self.assertEqual(stored["mouse/dpiValueArray"].split(", ")[:4], ["800", "1600", "3200", "6400"])
        self.assertEqual(stored["mouse/lightValue"], "2, 1, 3")
        self.assertEqual({k: v for k, v in stored.items() if k not in ("mouse/dpiValueArray", "mouse/lightValue")},
                         {k: v for k, v in profile.items() if k not in ("mouse/dpiValueArray", "mouse/lightValue")})
        wait_until(lambda: run.value(run.find("slider", "Stage 2", inside="DPI")) == 1600, "1600 shown")
        effect = direct[2][1].split(": ")[1].split(" ")[0]
        self.assertEqual(run.selected_child(run.find("combo box", "Light effect")).lower().replace(" ", "-"),
                         effect)
        status = ctl(["status", "--json"], runtime)
        self.assertEqual(status[0], 0, status)
        self.assertTrue(json.loads(status[1])["path"].startswith("through the running kestrel-talon"))

        # Without a mouse the program leaves talonctl to find none itself.
        mouse.toggle_plug()
        wait_until(lambda: not properties()["Connected"], "the program without a mouse")
        self.assertEqual(ctl(["dpi", "--stages", "1", "800"], runtime), unplugged)
        mouse.toggle_plug()
        talon_bus.wait_published()
        run.wait_idle()

        # The program told to quit while a command is under way finishes it
        # first (or, not yet taken, leaves it to talonctl): done either way.
        inflight = subprocess.Popen([talonctl, "apply"], env=mouse.env(XDG_RUNTIME_DIR=runtime),
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        mark = len(mouse.journal())
        wait_until(lambda: any(p == run.pid and line.startswith("frame ")
                               for p, line in mouse.journal()[mark:]), "the apply under way")
        run.process.send_signal(signal.SIGTERM)
        applied = "".join(direct[2][1] if l.startswith("lighting") else l
                          for l in direct[0][1].splitlines(True))  # the stored effect now
        self.assertEqual((inflight.wait(120), inflight.stdout.read()), (0, applied))
        self.assertEqual({p for p, line in mouse.journal()[mark:] if line.startswith("frame ")}, {run.pid},
                         "the program finished the command it had taken")
        self.assertEqual(run.process.wait(30), 0)
        self.assertEqual(mixed_exchanges(mouse.journal()), [])

    def test_a_mouse_that_does_not_take_the_profile(self):
        # Its data reports fail: the handshake and the rate pass, the
        # profile's button block does not.
        run = self.connected("553", sim="fault=write")
        talon_bus.wait_published()
        self.assertEqual(gdbus("SetReportRate", 250), (True, "()"))
        ok, answer = gdbus("SetProfile", 3)
        self.assertFalse(ok)
        self.assertTrue(answer.startswith(error("NoAnswer") + ": the mouse did not take hid553_12H"),
                        answer)


if __name__ == "__main__":
    main()
