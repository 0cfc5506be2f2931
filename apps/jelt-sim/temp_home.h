// A directory made for a run under the system's temporary directory, and removed with what
// it holds when the object goes.
#pragma once

#include <string>
#include <string_view>

namespace jelt::scenario {

class TempHome {
 public:
  // "NAME-XXXXXX", the X's made unique; an empty path when it cannot be made.
  explicit TempHome(std::string_view name);
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  ~TempHome();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace jelt::scenario
