#include "under_wine.h"

#include <windows.h>

namespace jelt::test {

// Wine's ntdll exports its version; Windows' has no such function.
bool UnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace jelt::test
