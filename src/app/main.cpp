/*
 * Passes the command line to Run, with RunWindowed playing the game.
 */
#include "app/CommandLine.h"
#include "app/WindowedSession.h"

int main(int argc, char** argv) { return Kiln::App::Run(argc, argv, &Kiln::App::RunWindowed); }
