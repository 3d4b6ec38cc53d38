// The platform's entry: runs the one application object of the program.
#pragma once

// Sets up the application (instance, command line = the arguments after the
// program's name joined by single blanks, profile file name from the executable's
// name, title), calls its InitInstance and, since the application never enters a
// message loop, ExitInstance. The backend must be set first (setBackend).
// Returns the process exit status.
int AfxWinMain(int argc, char** argv);
