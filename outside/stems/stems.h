/* Stems: lemma generation. For a stem and an inflection type it answers the
 * lemmas that stem can belong to. The analyser (analyser/) calls it once per
 * stem and type it tries. This build answers from a plain-text rule table
 * (stems_rules.h describes it). */
#ifndef OUTSIDE_STEMS_STEMS_H_
#define OUTSIDE_STEMS_STEMS_H_

#ifdef __cplusplus
extern "C" {
#endif

/* Writes into `lemmas` the lemma candidates of `stem` under the inflection
 * type `type_number` and its `subtype` (0 to 3 characters): candidates joined
 * by '|', each possibly followed by a remark in parentheses, NUL-terminated;
 * the empty text when there is none. At most `lemmas_capacity` bytes are
 * written, the NUL included; a candidate that would not fit whole is left
 * out. `second` receives the empty text (when `second_capacity` > 0).
 * `reserved` is not used. Answers the number of candidates written. */
int CreateLemma(const char* stem, int type_number, const char* subtype,
                char* lemmas, int lemmas_capacity,
                char* second, int second_capacity, int reserved);

#ifdef __cplusplus
}
#endif

#endif /* OUTSIDE_STEMS_STEMS_H_ */
