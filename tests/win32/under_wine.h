// Whether the tests run under Wine rather than on Windows, for the few cases where Wine's
// own code is known to part from Windows'.
#pragma once

namespace jelt::test {

bool UnderWine();

}  // namespace jelt::test
