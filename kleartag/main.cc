// kleartag: writes a copy of each cohort file named on the command line with
// clause-bracket cohorts inserted. All the work is in kleartag_main.cc.
#include "kleartag/kleartag_main.h"

int main(int argc, char** argv) { return kleartag::kleartag_main(argc, argv); }
