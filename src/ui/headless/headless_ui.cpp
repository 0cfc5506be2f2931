/*
 * Carries out the headless view's calls by telling each dialog, menu and window change to the
 * observer as a tagged line. Answers and menu choices come off the front of their queues, one per
 * call. A window change is applied and told only when the window is not already in that state.
 * Showing a window can be told on the loop's next pass.
 */
#include "ui/headless/headless_ui.h"

#include <cctype>

#include "ui/visible_text.h"

namespace jelt::ui {

void HeadlessUi::ShowMessageBox(std::string_view text, std::string_view) {
  Tell("[msgbox] " + VisibleText(text));
}

std::string HeadlessUi::InputBox(std::string_view prompt, std::string_view, std::string_view) {
  Tell("[inputbox] " + VisibleText(prompt));
  // An empty queue cancels with the empty string, just as a queued nullopt does through value_or.
  if (answers_.empty()) return "";
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer.value_or("");
}

const platform::MenuItem* HeadlessUi::ChooseFromMenu(const platform::Menu& menu) {
  Tell("[menu] " + VisibleText(menu.Top().name));
  if (choices_.empty()) return nullptr;
  const std::optional<std::string> choice = std::move(choices_.front());
  choices_.pop_front();
  // The choice is used up even when no item matches it, so the next menu takes the next queued
  // choice.
  const platform::MenuItem* item = choice ? menu.Reachable(*choice) : nullptr;
  return item != nullptr && item->CanBeChosen() ? item : nullptr;
}

namespace {

std::string Tag(const platform::Form& form) {
  std::string tag = "[" + form.Name() + "]";
  // Names are lowercased, so a window named Form3 is told as [form3].
  for (char& c : tag)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tag;
}

}  // namespace

void HeadlessUi::TellShown(const platform::Form& form) {
  std::string event = Tag(form) + " shown";
  for (const std::string& line : form.Lines())
    event += "\n\t" + VisibleText(line);
  Tell(event);
}

void HeadlessUi::ShowForm(platform::Form& form) {
  // This is read before the setters change it, so a window that is already visible and not
  // minimised is not told again.
  const bool was_shown = form.Visible() && !form.Minimised();
  form.SetVisible(true);
  form.SetMinimised(false);
  if (was_shown) return;
  if (loop_ == nullptr) {
    TellShown(form);
  } else {
    loop_->Post([this, &form] { TellShown(form); });
  }
}

void HeadlessUi::HideForm(platform::Form& form) {
  if (!form.Visible()) return;
  form.SetVisible(false);
  Tell(Tag(form) + " hidden");
}

// The drop is taken: the next drag without one of its own lets go where it pressed.
void HeadlessUi::DragForm(platform::Form& form) {
  if (!drop_) return;
  const Drop drop = *drop_;
  drop_.reset();
  form.Move(drop.left, drop.top);
}

void HeadlessUi::FormPlaced(const platform::Form& form) {
  Tell(Tag(form) + " at " + std::to_string(form.Left()) + " " + std::to_string(form.Top()) + " " +
       std::to_string(form.Width()) + " " + std::to_string(form.Height()));
}

void HeadlessUi::MinimiseForm(platform::Form& form) {
  if (form.Minimised()) return;
  form.SetMinimised(true);
  Tell(Tag(form) + " minimised");
}

void HeadlessUi::ShowFormMinimised(platform::Form& form) {
  // Only MinimiseForm tells, so a window first shown this way is told as minimised and never as
  // shown.
  form.SetVisible(true);
  MinimiseForm(form);
}

}  // namespace jelt::ui
