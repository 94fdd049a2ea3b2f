/* quolder: stress and quantity marks for single Estonian words.
 *
 * A host loads libquolder.so; while it loads, the library reads "chars.ini",
 * "quolda.rul" and (when present) "quolda.era" from the working directory.
 * If one of them is missing or unreadable, the reason goes to standard error
 * and the library stays loaded but disabled: both functions then answer "#".
 *
 * All text is Windows-1257. Calls must not overlap (no threads, no
 * re-entry): the library keeps one set of per-call lists. */
#ifndef STRESS_QUOLDER_H_
#define STRESS_QUOLDER_H_

#ifdef __cplusplus
extern "C" {
#endif

/* The size of the buffer a caller must hand to either function. The input
 * is read up to its NUL (at most this many bytes); the answer, NUL included,
 * is never longer: a longer answer is cut to QUOLDER_ANSWER_CAPACITY - 1
 * bytes and a NUL. */
#define QUOLDER_ANSWER_CAPACITY 4096

/* `buffer` holds a word, or a word, a space and a type string (such as
 * "17_S|22_S"). It is overwritten with the answer: the marked forms joined by
 * '|' (or "#"), a space, the type string shown, and each trace line ("E: "
 * for an exception entry, "R: " for a rule) after CR LF. */
void stress_with_rule(char* buffer);

/* The same, answering only the marked forms joined by '|', or "#". */
void stress(char* buffer);

#ifdef __cplusplus
}
#endif

#endif /* STRESS_QUOLDER_H_ */
