// Derivation through the real shared library and its two stand-ins, driven
// by the host program on a copy of the bundled sample data: derived words by
// rule and by exception, in output forms 1 and 4, with derivation off, with
// the dictionary check refusing a derived word, and the "der.srt" the
// library writes into the copy.
#include <string>

#include <gtest/gtest.h>

#include "analyser/tests/sample_library.h"
#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::W;

using DerivationLibraryTest = testing::SampleLibraryTest;

TEST_F(DerivationLibraryTest, SampleDerivationsByRuleAndByException) {
  EXPECT_EQ(Ask("kirjutajale\nõpetus\nlugemine\nmajakene\ninimlik\nõpilane\n"),
            W("kirjutajale =kirjutaja  (sg-all--  >kirjutaja !01_S\r\n"
              "\"kirjutaja %kirjuta  )ja  <kirjutama ;27_V\r\n"
              "õpetus =õpetus  (sg-nom--  >õpetus !11_S\r\n"
              "\"õpetus %õpeta  )us  <õpetama ;27_V\r\n"
              "lugemine =lugemine  (sg-nom--  >lugemine !12_S\r\n"
              "\"lugemine %luge  )mine  <lugema ;33_V\r\n"
              "majakene =majakene  (sg-nom--  >majakene !12_S\r\n"
              "\"majakene %maja  )kene  <maja ;17_S\r\n"
              "inimlik =inimlik  (sg-nom--  >inimlik !02_A\r\n"
              "\"inimlik %inim  )lik  <inimene ;12_S\r\n"
              "õpilane =õpilane  (sg-nom--  >õpilane !12_S\r\n"
              "\"õpilane %õpi  )lane  <õppima ;28_V\r\n"));
  EXPECT_EQ(platform::testing::ReadBytes(data_ / "data/der.srt"),
            W("12_S,inimene,inim,inimlik,lik,*\r\n"
              "26_S,puu,pui,puine,ne,!\r\n"
              "28_V,õppima,õpi,õpilane,lane,!\r\n"));
  EXPECT_EQ(Ask("kirjutajale\n", "--derivation 0"),
            W("kirjutajale =kirjutaja  (sg-all--  >kirjutaja !01_S\r\n"));
}

TEST_F(DerivationLibraryTest, FormFourMarksTheBaseAndTheDictionaryCheckMarksARefusedWord) {
  EXPECT_EQ(Ask("kirjutaja\n", "--form 3"),
            W("    kirjuta=ja+0 //_S_ sg n, // ¤ kirjutaja =kirjutaja  (sg-nom--  >kirjutaja !01_S\r\n"
              "    kirjuta=ja+0 //_S_ sg g, // ¤ kirjutaja =kirjutaja  (sg-gen--  >kirjutaja !01_S\r\n"));
  // "majakene" is not in the lemma dictionary; its base "maja" is.
  EXPECT_EQ(Ask("majakene\n", "--dictionary 1"),
            W("?majakene =majakene  (sg-nom--  >majakene !12_S\r\n"
              "\"majakene %maja  )kene  <maja ;17_S\r\n"));
}

}  // namespace
}  // namespace sanvik
