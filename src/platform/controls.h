// The plain controls of the window toolkit: value holders that the forms own under the names
// the system gives them. Setting a value that differs from the one held tells the form.
#pragma once

#include <string>

#include "platform/control.h"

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

class TextBox final : public Control {
 public:
  explicit TextBox(std::string text = {}) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Assign(text_, std::move(text)); }

 private:
  std::string text_;
};

}  // namespace jelt::platform
