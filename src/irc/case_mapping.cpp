/*
 * Folds single characters to lower case under one of three rules, and builds string folding and
 * comparison on top of that, one character at a time so that the length never changes.
 */
#include "irc/case_mapping.h"

namespace jelt::irc {

namespace {

char Fold(char c, CaseMapping mapping) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (mapping == CaseMapping::kAscii) return c;
  switch (c) {
    case '[':
      return '{';
    case ']':
      return '}';
    case '\\':
      return '|';
    case '~':
      // Only the RFC 1459 rule pairs '~' with '^'; the strict rule leaves '~' as it is.
      return mapping == CaseMapping::kRfc1459 ? '^' : c;
    default:
      return c;
  }
}

}  // namespace

CaseMapping CaseMappingNamed(std::string_view name) {
  if (name == "ascii") return CaseMapping::kAscii;
  if (name == "strict-rfc1459") return CaseMapping::kStrictRfc1459;
  // Any other name, the empty one included, falls back to the RFC 1459 rule.
  return CaseMapping::kRfc1459;
}

std::string FoldCase(std::string_view text, CaseMapping mapping) {
  std::string out(text);
  for (char& c : out)
    c = Fold(c, mapping);
  return out;
}

bool EqualFolded(std::string_view a, std::string_view b, CaseMapping mapping) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i], mapping) != Fold(b[i], mapping)) return false;
  }
  return true;
}

}  // namespace jelt::irc
