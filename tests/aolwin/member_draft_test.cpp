#include "aolwin/member_draft.h"

#include <gtest/gtest.h>

namespace jelt::aolwin {
namespace {

// What the member typed into the box while it held the program's line goes into his draft at
// his caret, replacing what he had selected; a box filled anew as a whole is his new draft.
TEST(MemberDraft, KeysTypedIntoTheLineGoIntoTheDraftAtHisCaret) {
  struct Case {
    const char* name;
    std::string draft;
    std::size_t start, end;  // his selection
    std::string box;         // what the box holds instead of the line "</s>reply"
    std::string text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"keys before the line, caret inside the draft", "helo", 3, 3, "l</s>reply", "hello", 4},
      {"keys after the line", "he", 2, 2, "</s>replyllo", "hello", 5},
      {"keys inside the line", "", 0, 0, "</s>rehiply", "hi", 2},
      {"keys that read like the line's own", "", 0, 0, "</s></s>reply", "</s>", 4},
      {"keys over his selection", "hello world", 6, 11, "there</s>reply", "hello there", 11},
      {"a selection given backwards", "hello world", 11, 6, "there</s>reply", "hello there", 11},
      {"a caret past the draft's end", "ab", 9, 9, "c</s>reply", "abc", 3},
      {"a box filled anew", "old", 1, 1, "something else", "something else", 14},
      {"a box with part of the line gone", "old", 3, 3, "</s>rep", "</s>rep", 7},
      {"an empty box", "old", 1, 2, "", "old", 1},
  };
  for (const Case& c : cases) {
    MemberDraft draft(c.draft, c.start, c.end);
    draft.TakeTyping("</s>reply", c.box);
    EXPECT_EQ(draft.Text(), c.text) << c.name;
    if (c.box.empty()) continue;
    EXPECT_EQ(draft.SelectionStart(), c.caret) << c.name;
    EXPECT_EQ(draft.SelectionEnd(), c.caret) << c.name;
  }
}

}  // namespace
}  // namespace jelt::aolwin
