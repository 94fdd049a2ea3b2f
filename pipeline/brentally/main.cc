// brentally NAME: frequency reports over the sentence files of a text. The
// work is in brentally.h.
#include <iostream>

#include "pipeline/brentally/brentally.h"

int main(int argc, char** argv) { return pipeline::BrentallyMain(argc, argv, std::cout); }
