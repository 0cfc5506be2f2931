#include "platform/keep_on_screen.h"

namespace jelt::platform {

namespace {

constexpr int kGlideStep = 10;
// A window that ends nearer than this to an edge of the screen goes against it.
constexpr int kSnapDistance = 400;

// One side of the window's place: its left or its top, against the screen's width or height.
class Side {
 public:
  Side(Form& form, EventLoop& loop, bool horizontal)
      : form_(form), loop_(loop), horizontal_(horizontal) {}

  int Place() const { return horizontal_ ? form_.Left() : form_.Top(); }
  int Size() const { return horizontal_ ? form_.Width() : form_.Height(); }

  // Steps towards `direction` (+1 or -1) for as long as `more` says, then stands at `end`.
  template <typename More>
  void Glide(int direction, More more, int end) {
    while (more(Place())) {
      loop_.DoEvents();
      Set(Place() + direction * kGlideStep);
    }
    Set(end);
  }

 private:
  void Set(int place) {
    if (horizontal_) {
      form_.Move(place, form_.Top());
    } else {
      form_.Move(form_.Left(), place);
    }
  }

  Form& form_;
  EventLoop& loop_;
  bool horizontal_;
};

}  // namespace

// Each run of steps ends by setting the place outright, so the window stands on the edge
// however far it overshot by the last step.
void KeepOnScreen(UiHost& ui, EventLoop& loop, Form& form) {
  const ScreenSize screen = ui.Screen();
  const Form::Glide glide(form);
  Side left(form, loop, true);
  Side top(form, loop, false);
  const int right_edge = screen.width_twips - left.Size();
  const int bottom_edge = screen.height_twips - top.Size();

  if (left.Place() < 0)
    left.Glide(
        +1, [](int at) { return at < 0; }, 0);
  if (top.Place() < 0)
    top.Glide(
        +1, [](int at) { return at < 0; }, 0);
  if (top.Place() > bottom_edge)
    top.Glide(
        -1, [=](int at) { return at > bottom_edge; }, bottom_edge);
  if (left.Place() > right_edge)
    left.Glide(
        -1, [=](int at) { return at > right_edge; }, right_edge);

  if (left.Place() - kSnapDistance < 0)
    left.Glide(
        -1, [](int at) { return at > 0; }, 0);
  if (top.Place() - kSnapDistance < 0)
    top.Glide(
        -1, [](int at) { return at > 0; }, 0);
  if (left.Place() + kSnapDistance > right_edge)
    left.Glide(
        +1, [=](int at) { return at < right_edge; }, right_edge);
  if (top.Place() + kSnapDistance > bottom_edge)
    top.Glide(
        +1, [=](int at) { return at < bottom_edge; }, bottom_edge);
}

}  // namespace jelt::platform
