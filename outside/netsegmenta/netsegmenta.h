/* netsegmenta: syllabification of Estonian words, as the stress marker
 * (quolder) calls it.
 *
 * This build is a stand-in: a rule-based syllabifier (syllabifier.h) that
 * gives one syllabification per word. */
#ifndef OUTSIDE_NETSEGMENTA_NETSEGMENTA_H_
#define OUTSIDE_NETSEGMENTA_NETSEGMENTA_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One syllabification of a word. */
typedef struct syllabifyResult {
  /* The word with '-' between syllables, NUL-terminated; when no NUL stands
   * among the 128 bytes, all 128 bytes are the text. */
  char text[128];
  /* The number of syllables. */
  int32_t count;
  /* The next syllabification, null at the end of the list. */
  struct syllabifyResult* next;
} syllabifyResult;

/* Syllabifies `word`, a NUL-terminated Windows-1257 word of at most 255
 * bytes, plain or already holding '-' between syllables (those stay). Answers
 * the head of a list that the caller hands back with deleteResults, or null
 * when there is no answer: an empty or null word, a word longer than 255
 * bytes, or a form too long for the 128 bytes of `text`. */
syllabifyResult* syllabify(const char* word);

/* Frees a list that syllabify answered; null is allowed. */
void deleteResults(syllabifyResult* head);

#ifdef __cplusplus
}
#endif

#endif /* OUTSIDE_NETSEGMENTA_NETSEGMENTA_H_ */
