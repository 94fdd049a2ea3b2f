/* netkindscan: inflection-type detection, as the stress marker (quolder)
 * calls it.
 *
 * This build is a stand-in that answers from a plain-text table (format in
 * ../kindscan/type_table.h): the file named by the environment variable
 * NETKINDSCAN_TABLE, or the bundled data/sample/netkindscan.tab. It is the
 * same code as the kindscan stand-in, over its own table. */
#ifndef OUTSIDE_NETKINDSCAN_NETKINDSCAN_H_
#define OUTSIDE_NETKINDSCAN_NETKINDSCAN_H_

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the type string of `word` (codes such as "17_S", separated by '|'
 * between alternatives and '~' between the two codes of one word) into
 * `types` as NUL-terminated text; a word the table does not know gets the
 * empty text. Never writes more than `capacity` bytes, NUL included; a type
 * string that does not fit is cut before an alternative. `flags` is 0.
 * Answers the length written, or -1 when nothing could be written. */
int FindTypes(const char* word, char* types, int capacity, int flags);

#ifdef __cplusplus
}
#endif

#endif /* OUTSIDE_NETKINDSCAN_NETKINDSCAN_H_ */
