#include "platform/file_list.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace jelt::platform {

namespace {

// "*" and "?" over characters; both sides already lower-cased.
bool GlobMatch(std::string_view name, std::string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star_p = std::string_view::npos;
  std::size_t star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star_p = ++p;
      star_n = n;
      continue;
    }
    if (p < pattern.size()) {
      std::size_t next_n = n;
      const char32_t c = NextChar(name, next_n);
      std::size_t next_p = p;
      const char32_t pc = NextChar(pattern, next_p);
      if (pc == U'?' || pc == c) {
        n = next_n;
        p = next_p;
        continue;
      }
    }
    if (star_p == std::string_view::npos) return false;
    NextChar(name, star_n);
    n = star_n;
    p = star_p;
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

// Without "?", the pattern's literal runs match byte for byte: in UTF-8 a run that begins
// with a whole character can only be found where a character begins. Each run between
// stars is then found with one search, the first run at the front and the last at the end.
bool StarMatch(std::string_view name, std::string_view pattern) {
  const std::size_t first_star = pattern.find('*');
  if (first_star == std::string_view::npos) return name == pattern;
  const std::size_t last_star = pattern.rfind('*');
  const std::string_view head = pattern.substr(0, first_star);
  const std::string_view tail = pattern.substr(last_star + 1);
  if (name.size() < head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail))
    return false;
  name = name.substr(head.size(), name.size() - head.size() - tail.size());
  pattern = pattern.substr(first_star + 1, last_star - first_star);
  while (!pattern.empty()) {
    const std::size_t star = pattern.find('*');
    const std::string_view run = pattern.substr(0, star);
    if (!run.empty()) {
      const std::size_t at = name.find(run);
      if (at == std::string_view::npos) return false;
      name.remove_prefix(at + run.size());
    }
    pattern.remove_prefix(star + 1);
  }
  return true;
}

bool Matches(std::string_view name, std::string_view pattern) {
  return pattern.find('?') == std::string_view::npos ? StarMatch(name, pattern)
                                                     : GlobMatch(name, pattern);
}

}  // namespace

bool FileNameMatches(std::string_view name, std::string_view pattern) {
  return Matches(LowerCase(name), LowerCase(pattern));
}

bool FileList::SetPath(std::string_view path) {
  path_ = files_->Paths().TidyDirectory(path);
  Refresh();
  return !path_.empty() && files_->IsReadableDirectory(path_);
}

void FileList::Refresh() {
  ReplaceItems(ListedNames());
}

std::vector<std::string> FileList::ListedNames() const {
  if (path_.empty()) return {};
  std::optional<std::vector<std::string>> files = files_->ListFiles(path_);
  if (!files) return {};
  const std::string pattern = LowerCase(pattern_);
  struct Entry {
    std::string key;
    std::string name;
  };
  std::vector<Entry> entries;
  for (std::string& name : *files) {
    if (name.starts_with('.')) continue;
    std::string lowered = LowerCase(name);
    if (!Matches(lowered, pattern)) continue;
    entries.push_back({std::move(lowered), std::move(name)});
  }
  // The entries stay where they are and only pointers to them move while sorting.
  std::vector<Entry*> order;
  order.reserve(entries.size());
  for (Entry& e : entries)
    order.push_back(&e);
  std::sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
    const int by_key = a->key.compare(b->key);
    return by_key != 0 ? by_key < 0 : a->name < b->name;
  });
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (Entry* e : order)
    names.push_back(std::move(e->name));
  return names;
}

}  // namespace jelt::platform
