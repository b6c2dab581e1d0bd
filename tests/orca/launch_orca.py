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
launcher.open = lambda file, mode="r": builtins.open(file, mode, buffering=1)
launcher.otherOrcas = lambda: []
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher.main())
