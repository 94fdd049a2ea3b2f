/* sanvik: the morphological analyser library for Estonian words.
 *
 * A host loads libsanvik.so; the library reads its data files while it is
 * loaded (from the folder named by EST_MORPHO_DATA, else the current
 * folder). All text is 8-bit Windows-1257.
 *
 * The word-answering exports take a writable buffer holding the
 * NUL-terminated input and its size; only the low 16 bits of the size count.
 * The answer replaces the input: at most (size mod 65536) - 1 bytes and a
 * NUL; nothing at all when the low 16 bits are 0. Calls must not overlap.
 */
#ifndef SANVIK_H_
#define SANVIK_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The analysis lines of the word, each ending in CR LF. The input "?"
 * answers the last answer again (the start-up log before the first word);
 * a call while another runs answers "#:(". */
void analyys(char* buffer, int32_t size);

/* The inflection types of the word, as the type service gives them. */
void tyybituvastus(char* buffer, int32_t size);

/* Selects output form n + 1 (1 to 4); ignored without "fcodes.ini". */
void sea_vxljundvorm(int32_t n);

/* Dictionary check, derivation and compound analysis: 0 off, 1 on (low
 * byte). Every setter empties the result cache. */
void sea_sqnastikuga(int32_t flag);
void sea_tuletusega(int32_t flag);
void sea_liitsqna(int32_t flag);

#ifdef __cplusplus
}
#endif

#endif /* SANVIK_H_ */
