// The tag viewer (Form9) and the tag editor (Form10): two small windows that show and change
// the ID3v1 tag of the song selected in the play list. Each is loaded when it is first shown
// (its load step runs then) and unloaded when it is closed, so the next showing loads it
// afresh. The viewer, which the room is told about each time it is shown, is loaded afresh by
// every showing; the editor keeps what is typed in it until it is closed.
#pragma once

#include "id3tag/id3_tags.h"
#include "id3tag/tag_editor.h"
#include "id3tag/tag_viewer.h"
#include "id3tag/tag_window_context.h"
#include "platform/form_holder.h"

namespace jelt::id3tag {

class TagWindows {
 public:
  explicit TagWindows(const TagWindowsContext& context);
  TagWindows(const TagWindows&) = delete;
  TagWindows& operator=(const TagWindows&) = delete;

  // The viewer is loaded afresh, the one already loaded unloaded first; the editor is
  // loaded when it is not loaded. Either is then shown.
  TagViewer& ShowForm9();
  TagEditor& ShowForm10();
  // The windows while they are loaded; null otherwise.
  TagViewer* Form9() const { return form9_.Get(); }
  TagEditor* Form10() const { return form10_.Get(); }

  Id3Tags& Tags() { return context_.tags; }

 private:
  TagWindowsContext context_;
  platform::FormHolder<TagViewer> form9_;
  platform::FormHolder<TagEditor> form10_;
};

}  // namespace jelt::id3tag
