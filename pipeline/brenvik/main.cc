// brenvik: a text's source file through the morphology library into its
// phonetic word list. The work is in transcription_driver.h; this file binds
// the driver to libtorvelone.so.
#include "outside/torvelone/torvelone.h"
#include "pipeline/brenvik/transcription_driver.h"

namespace {

class Torvelone : public brenvik::MorphologyLibrary {
 public:
  int InitLibraries() override { return ::InitLibraries(); }
  const result_node* Analyysi(const char* chunk, int32_t flags) override {
    return ::Analyysi(chunk, flags);
  }
  void CloseLibraries() override { ::CloseLibraries(); }
};

}  // namespace

int main(int argc, char** argv) {
  Torvelone library;
  return brenvik::brenvik_main(argc, argv, library);
}
