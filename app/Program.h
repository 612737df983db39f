// The whole client program, for its entry and for tests that drive it.
#pragma once

// Runs the client as `main` does; answers its exit code.
int RunProgram(int argc, char** argv);
