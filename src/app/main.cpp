#include "app/CommandLine.h"

int main(int argc, char** argv) { return Kiln::App::Run(argc, argv); }
