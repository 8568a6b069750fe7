// The one rule by which texts are compared without regard to case, in every rule and every search.
#pragma once

#include <QStringView>

namespace utils {

/// The same character for all that differ from `character` only in case: its upper, lower, title and folded case
/// and theirs in turn. So Σ, σ and ς are alike, S, s and ſ, and I, i, İ and ı. The key takes as many UTF-16 code
/// units as the character.
char32_t caseKey(char32_t character);

/// Whether the texts are the same character by character when case is ignored.
bool equalIgnoringCase(QStringView a, QStringView b);

} // namespace utils
