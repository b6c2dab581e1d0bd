"""Runs Orca as Debian installs it, with two changes that a test needs: its debug log is
written line by line, so that each utterance can be read as soon as Orca speaks it, and it
starts beside another test's Orca, each in a D-Bus session of its own, where the installed
launcher refuses to start while any other Orca of the same user runs.
Usage: launch_orca.py ORCA-ARGUMENT..."""
import builtins
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
# Both names are private to the launcher of Orca 43, and a later Orca may rename them; the
# assignments then patch nothing and raise no error. Without the first, the debug log is
# written in blocks, and the test waits for utterances that reach it late or, at the end,
# never. Without the second, the launcher prints that another Orca is running and exits
# with status 1 whenever another test's Orca or the user's own is running, and the test
# then fails waiting for Orca's first words; it still passes when it runs alone.
launcher.open = lambda file, mode="r": builtins.open(file, mode, buffering=1)
launcher.otherOrcas = lambda: []
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher.main())
