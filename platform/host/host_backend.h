// The host machine: drives are host directories and disk-image files, the
// terminal is the console. HostMain reads the host options ("--drive",
// "--disk", "--keys", ... listed by --help), installs the host backend and
// hands every other argument, in order, to the program.
#pragma once

using ProgramEntry = void (*)(int argc, char** argv);

// Returns the process status only when the options are wrong or --help /
// --version was asked for; otherwise the program ends through DosExit.
int HostMain(int argc, char** argv, ProgramEntry run);
