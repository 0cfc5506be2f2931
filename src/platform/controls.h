// The plain controls of the window toolkit: value holders that the forms own under the names
// the system gives them. Setting a value that differs from the one held tells the form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/text.h"

namespace jelt::platform {

// A control that shows a caption and can be greyed (a disabled one ignores clicks).
class CaptionedControl : public Control {
 public:
  explicit CaptionedControl(std::string caption = {}) : caption_(std::move(caption)) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Assign(enabled_, enabled); }

 protected:
  ~CaptionedControl() = default;

 private:
  std::string caption_;
  bool enabled_ = true;
};

class Label final : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;
};

class Button final : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;
};

// A text box. Its MaxLength (in characters; 0 for none) limits what the person types into it,
// as an edit control's limit does; text the program sets is kept whole.
class TextBox final : public Control {
 public:
  explicit TextBox(std::string text = {}, std::size_t max_length = 0)
      : text_(std::move(text)), max_length_(max_length) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Assign(text_, std::move(text)); }
  std::size_t MaxLength() const { return max_length_; }
  // What the person typed: no more of it than the box takes.
  void SetTypedText(std::string_view text) {
    SetText(
        std::string(max_length_ == 0 ? text : text.substr(0, ByteOffsetOfChar(text, max_length_))));
  }

 private:
  std::string text_;
  std::size_t max_length_;
};

}  // namespace jelt::platform
