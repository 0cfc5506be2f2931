// A line of parts that matter more or less, fitted to a width: the parts keep their order,
// and the least important give way first, whole, so that what is shown is never cut in the
// middle of a word or a label. Before any gives way, the blanks around the separators
// tighten ("  ·  " becomes " · "). One part may give way by growing shorter instead, cut at the
// end of a word and marked "…" (a song's name); it does so before any part is dropped, down
// to a shortest width, and below that only once every part beneath it is gone.
#pragma once

#include <string_view>
#include <vector>

#include "ui/terminal/html_render.h"

namespace jelt::ui {

struct LinePart {
  // What stands before the part when another part is shown before it (a separator), and
  // the same tightened.
  StyledText lead;
  StyledText tight_lead;
  StyledText text;
  // Parts of lower rank are dropped first.
  int rank = 0;
  // Whether the part may be shortened rather than dropped.
  bool shortens = false;
};

// Joins parts into a line, with their leads, at whatever width it takes.
StyledText JoinParts(const std::vector<LinePart>& parts);
// Joins as many parts as fit in `columns`, dropping and shortening as above.
StyledText FitParts(const std::vector<LinePart>& parts, int columns);
// The text cut at the end of a word and marked "…" to fit `columns`; a first word that is
// too long alone is cut where the columns end. Text that fits stays whole; nothing fits in
// no columns.
StyledText ShortenAtWord(const StyledText& text, int columns);

// A text in one style, as one part.
LinePart Part(std::string_view text, const TextStyle& style, int rank, std::string_view lead = "",
              const TextStyle& lead_style = {});

}  // namespace jelt::ui
