/* torvelone: analysis of running text, as brenvik calls it.
 *
 * This is the C interface of libtorvelone.so. The bundled library is a small
 * stand-in driven by a pronunciation table (see pronunciation_table.h); a
 * real implementation with the same exports and record layout can take its
 * place without a rebuild of brenvik.
 *
 * Calling order: InitLibraries once per text, then Analyysi once per chunk of
 * whole lines, then CloseLibraries (also after a failed InitLibraries).
 */
#ifndef OUTSIDE_TORVELONE_TORVELONE_H_
#define OUTSIDE_TORVELONE_TORVELONE_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One item of the list that Analyysi returns. The field order is fixed:
 * next, one unused word, text, flags. On 64-bit Linux the fields have their
 * natural sizes: next, reserved and text are 8-byte pointers at offsets 0, 8
 * and 16, flags is a 32-bit integer at offset 24, and the record takes 32
 * bytes (4 bytes of padding at its end). */
struct result_node {
  struct result_node* next; /* the next item; null ends the list */
  void* reserved;           /* not read by callers */
  char* text;               /* NUL-terminated Windows-1257 text; callers use its first token */
  int32_t flags;            /* an item is to be used when TORVELONE_ITEM_USED is set */
};

#define TORVELONE_ITEM_USED 0x10

/* Starts the library for one text. Returns 0 when it is ready, non-zero when
 * it cannot start (the stand-in: its table cannot be read; the reason goes to
 * standard error). */
int InitLibraries(void);

/* Analyses a NUL-terminated chunk of whole lines. Returns the first item of
 * the chunk's items in text order, or null when there is none (or the library
 * is not started). The list belongs to the library and stays readable until
 * the next call of Analyysi or CloseLibraries. */
struct result_node* Analyysi(const char* text, int32_t flags);

/* Frees what the library holds. Safe after a failed or without an
 * InitLibraries. Returns 0. */
int CloseLibraries(void);

#ifdef __cplusplus
}
#endif

#endif /* OUTSIDE_TORVELONE_TORVELONE_H_ */
