#include "platform/path_rules.h"

#include <vector>

namespace jelt::platform {

namespace {

// A path cut where its separators are: the root as written, and the names after it, without
// the empty ones that repeated separators leave.
struct PathParts {
  std::string_view root;
  std::vector<std::string_view> names;
};

std::vector<std::string_view> NamesOf(const PathRules& rules, std::string_view text) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !rules.IsSeparator(text[i])) continue;
    if (i > start) names.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return names;
}

PathParts PartsOf(const PathRules& rules, std::string_view path) {
  const std::size_t root = rules.RootLength(path);
  return {path.substr(0, root), NamesOf(rules, path.substr(root))};
}

bool HasSeparator(const PathRules& rules, std::string_view text) {
  for (const char c : text) {
    if (rules.IsSeparator(c)) return true;
  }
  return false;
}

// Two roots are one when both start from the top of their drive or both from its current
// directory, and their names (a drive, a server and its share) are the same: "C:\" and "c:/"
// are one root, "C:" and "C:\" are not.
bool SameRoot(const PathRules& rules, std::string_view a, std::string_view b) {
  if (HasSeparator(rules, a) != HasSeparator(rules, b)) return false;
  const std::vector<std::string_view> a_names = NamesOf(rules, a);
  const std::vector<std::string_view> b_names = NamesOf(rules, b);
  if (a_names.size() != b_names.size()) return false;
  for (std::size_t i = 0; i < a_names.size(); ++i) {
    if (!rules.SameName(a_names[i], b_names[i])) return false;
  }
  return true;
}

}  // namespace

std::string PathRules::JoinPath(std::string_view directory, std::string_view name) const {
  std::string path(directory);
  path.push_back(Separator());
  path.append(name);
  return path;
}

std::string PathRules::TidyDirectory(std::string_view directory) const {
  const std::size_t root = RootLength(directory);
  while (directory.size() > root && IsSeparator(directory.back()))
    directory.remove_suffix(1);
  return std::string(directory);
}

std::string PathRules::ParentDirectory(std::string_view path) const {
  std::string parent = TidyDirectory(path);
  const std::size_t root = RootLength(parent);
  std::size_t end = parent.size();
  while (end > root && !IsSeparator(parent[end - 1]))
    --end;
  while (end > root && IsSeparator(parent[end - 1]))
    --end;
  parent.resize(end);
  return parent;
}

bool PathRules::IsRoot(std::string_view path) const {
  const std::size_t root = RootLength(path);
  return root > 0 && HasSeparator(*this, path.substr(0, root)) &&
         NamesOf(*this, path.substr(root)).empty();
}

bool PathRules::IsWithin(std::string_view path, std::string_view directory) const {
  const PathParts inner = PartsOf(*this, path);
  const PathParts outer = PartsOf(*this, directory);
  if (!SameRoot(*this, inner.root, outer.root) || outer.names.size() > inner.names.size())
    return false;
  for (std::size_t i = 0; i < outer.names.size(); ++i) {
    if (!SameName(inner.names[i], outer.names[i])) return false;
  }
  return true;
}

}  // namespace jelt::platform
