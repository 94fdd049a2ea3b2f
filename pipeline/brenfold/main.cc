// brenfold NAME: cuts the merged phonetic list of a text into sentence
// files. The work is in brenfold.h.
#include <iostream>

#include "pipeline/brenfold/brenfold.h"
#include "platform/key_press.h"

int main(int argc, char** argv) {
  return pipeline::BrenfoldMain(argc, argv, std::cout, platform::ReadKeyPress);
}
