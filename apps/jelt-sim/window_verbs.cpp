/*
 * Carries out the script verbs that stand for a person working the program's windows, boxes and
 * menus. Run finds the line's verb in a table and calls its handler. The box and menu verbs queue
 * an answer on the headless UI. The others reach a window or a FORM.CONTROL control through
 * ProgramSide and fire mouse events or set values on it. Each handler answers Done, Misshapen for
 * a line of the wrong shape, or Failed with a reason.
 */
#include "window_verbs.h"

#include <array>
#include <sstream>
#include <string>
#include <utility>

#include "platform/controls.h"
#include "player/player_state.h"
#include "script_numbers.h"

namespace jelt::scenario::window_verbs {

namespace {

// Failure reasons for when ProgramSide has no headless UI, so there is nothing to queue answers,
// menu choices or drop points on.
constexpr std::string_view kAnsweredByHand = "the boxes are answered by hand here";
constexpr std::string_view kMenusByHand = "the menus are worked by hand here";
constexpr std::string_view kDraggedByHand = "the windows are dragged by hand here";

// Fills a text box of one of the program's windows, named "FORM.CONTROL", as the person types
// into it.
LineResult Fill(ProgramSide& program, const std::string& target, const std::string& value) {
  // Answers whether the control is a text box; a control of another kind, or no control at all, is
  // left untouched.
  const auto fill = [&value](platform::Form& form, const std::string& control) {
    platform::TextBox* box = form.Find<platform::TextBox>(control);
    if (box != nullptr) box->SetTypedText(value);
    return box != nullptr;
  };
  std::string error;
  // A false answer with a reason in error is a failure; a false answer with no text means the
  // line's shape was wrong.
  if (program.OnControl(target, "text", fill, error)) return Done();
  return error.empty() ? Misshapen() : Failed(error);
}

// The first word of the rest, and the value: everything after the one space that follows it.
std::pair<std::string, std::string> TargetAndValue(const std::string& rest) {
  // For example, rest "Form1.Text1  hi" gives target "Form1.Text1" and value " hi", since only the
  // first space after the target is dropped. A line with nothing after the target gives empty
  // text.
  std::istringstream parts(rest);
  std::string target;
  parts >> target;
  std::string value;
  std::getline(parts, value);
  if (!value.empty() && value.front() == ' ') value.erase(0, 1);
  return {target, value};
}

}  // namespace

LineResult Answer(ProgramSide& program, const ScriptLine& line) {
  if (program.Ui() == nullptr) return Failed(std::string(kAnsweredByHand));
  program.Ui()->QueueAnswer(line.rest);
  return Done();
}

LineResult Cancel(ProgramSide& program, const ScriptLine&) {
  if (program.Ui() == nullptr) return Failed(std::string(kAnsweredByHand));
  // nullopt stands for cancelling the box, unlike answer with no words, which queues empty text.
  program.Ui()->QueueAnswer(std::nullopt);
  return Done();
}

LineResult MenuChoice(ProgramSide& program, const ScriptLine& line) {
  if (line.args.size() > 1) return Misshapen();
  if (program.Ui() == nullptr) return Failed(std::string(kMenusByHand));
  program.Ui()->QueueMenuChoice(line.args.empty() ? std::nullopt
                                                  : std::optional<std::string>(line.args[0]));
  return Done();
}

LineResult Select(ProgramSide& program, const ScriptLine& line) {
  // Only "select List4 N" is taken, and the index is set on Form1's List4 directly, with no
  // simulated mouse events.
  const std::optional<int> index = line.args.size() == 2 && line.args[0] == "List4"
                                       ? ParseWhole<int>(line.args[1], -1)
                                       : std::nullopt;
  if (!index) return Misshapen();
  std::string error;
  program.OnWindow(
      "Form1",
      [&](platform::Form& form) { form.Get<platform::ListBox>("List4").SetListIndex(*index); },
      error);
  return Done();
}

// The rows name the three modes; the line's one word is one of them.
LineResult Option(ProgramSide& program, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  const std::string& name = line.args[0];
  // Any word other than these two selects kRandom.
  const int mode = name == "Normal"  ? player::kNormal
                   : name == "Cont." ? player::kContinuous
                                     : player::kRandom;
  std::string error;
  program.OnWindow(
      "Form1", [&](platform::Form& form) { form.Get<platform::OptionGroup>("modes").Select(mode); },
      error);
  return Done();
}

namespace {

// A person's click, or double click, on an entry of a list box: the press, the selection
// with its Click (raised anew when the entry was already selected), then the double click.
LineResult ClickEntry(ProgramSide& program, const ScriptLine& line, bool twice) {
  const std::optional<int> index = ParseWhole<int>(line.args[1], 0);
  if (!index) return Misshapen();
  bool beyond = false;
  const auto pick = [&](platform::Form& form, const std::string& control) {
    platform::ListBox* list = form.Find<platform::ListBox>(control);
    if (list == nullptr) return false;
    // An index past the end answers true, so the line is not taken as misshapen and fails below
    // instead. With 3 entries, "click Form1.List4 3" gives "Form1.List4 has no entry 3".
    if (*index >= list->ListCount()) {
      beyond = true;
      return true;
    }
    const platform::EventArgs args{.index = *index, .button = platform::MouseButton::kLeft};
    form.Fire(control, platform::Event::kMouseDown, args);
    if (list->ListIndex() == *index) {
      form.Fire(control, platform::Event::kClick, args);
    } else {
      list->SetListIndex(*index);
    }
    // Fired last, so the double click's handler sees the entry already selected.
    if (twice) form.Fire(control, platform::Event::kDblClick, args);
    return true;
  };
  std::string error;
  if (!program.OnControl(line.args[0], "an entry", pick, error))
    return error.empty() ? Misshapen() : Failed(error);
  if (beyond) return Failed(line.args[0] + " has no entry " + line.args[1]);
  return Done();
}

// "click FORM.CONTROL", "dblclick FORM.CONTROL", or either with an entry of a list box.
LineResult ClickOn(ProgramSide& program, const ScriptLine& line, platform::Event event,
                   const std::string& takes) {
  if (line.args.size() == 2) return ClickEntry(program, line, event == platform::Event::kDblClick);
  if (line.args.size() != 1) return Misshapen();
  const auto click = [event](platform::Form& form, const std::string& control) {
    return form.Fire(control, event);
  };
  std::string error;
  // The one-word form passes the whole argument text as the target, while the entry form passes
  // only its first word.
  if (program.OnControl(line.words, takes, click, error)) return Done();
  return error.empty() ? Misshapen() : Failed(error);
}

}  // namespace

LineResult Click(ProgramSide& program, const ScriptLine& line) {
  return ClickOn(program, line, platform::Event::kClick, "a click");
}

LineResult DblClick(ProgramSide& program, const ScriptLine& line) {
  return ClickOn(program, line, platform::Event::kDblClick, "a double click");
}

LineResult Press(ProgramSide& program, const ScriptLine& line) {
  if (line.args.size() != 2 || (line.args[1] != "left" && line.args[1] != "right"))
    return Misshapen();
  const platform::EventArgs args{.button = line.args[1] == "left" ? platform::MouseButton::kLeft
                                                                  : platform::MouseButton::kRight};
  const auto press = [&args](platform::Form& form, const std::string& control) {
    return form.Fire(control, platform::Event::kMouseDown, args);
  };
  std::string error;
  if (program.OnControl(line.args[0], "a mouse press", press, error)) return Done();
  return error.empty() ? Misshapen() : Failed(error);
}

LineResult Set(ProgramSide& program, const ScriptLine& line) {
  const auto [target, value] = TargetAndValue(line.rest);
  return Fill(program, target, value);
}

// "form10 TextN VALUE" is a shorter "set Form10.TextN VALUE".
LineResult Form10(ProgramSide& program, const ScriptLine& line) {
  const auto [box, value] = TargetAndValue(line.rest);
  return Fill(program, "Form10." + box, value);
}

// "drag FORM.CONTROL LEFT TOP" presses on the control, "drag FORM LEFT TOP" on the window's
// background; the person lets go with the window's corner there. A press that starts no
// drag leaves nothing behind for the next one.
LineResult Drag(ProgramSide& program, const ScriptLine& line) {
  const std::vector<std::string>& args = line.args;
  const std::optional<int> left =
      args.size() == 3 ? ParseWhole<int>(args[1], -1000000) : std::nullopt;
  const std::optional<int> top =
      args.size() == 3 ? ParseWhole<int>(args[2], -1000000) : std::nullopt;
  if (!left || !top) return Misshapen();
  if (program.Ui() == nullptr) return Failed(std::string(kDraggedByHand));
  // The drop point is set before the press, so a drag begun by the MouseDown handler finds where
  // to let go. It is cleared after the press on every path below.
  program.Ui()->SetDrop(ui::HeadlessUi::Drop{*left, *top});
  const platform::EventArgs press{.button = platform::MouseButton::kLeft};
  std::string error;
  bool pressed = false;
  // A target with no dot is a window: "drag Form3 120 40" presses Form3's background and drops its
  // corner at (120, 40).
  if (args[0].find('.') == std::string::npos) {
    if (program.OnWindow(
            args[0],
            [&](platform::Form& form) {
              // A window whose background takes no press answers false, and that becomes the error
              // only when OnWindow itself succeeded.
              pressed = form.FireOnWindow(platform::Event::kMouseDown, press);
            },
            error) &&
        !pressed)
      error = args[0] + " cannot be dragged by its background";
  } else {
    const auto act = [&press](platform::Form& form, const std::string& control) {
      return form.Fire(control, platform::Event::kMouseDown, press);
    };
    if (!program.OnControl(args[0], "a mouse press", act, error) && error.empty())
      error = "drag takes FORM.CONTROL or FORM, then LEFT TOP";
  }
  program.Ui()->SetDrop(std::nullopt);
  return error.empty() ? Done() : Failed(error);
}

// "drive NAME": the person picks a drive in the directory chooser's drive list.
LineResult PickDrive(ProgramSide& program, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  // Stays true unless Form2 was reached and SelectName found no such drive; a window that cannot
  // be reached fails with OnWindow's error.
  bool found = true;
  std::string error;
  if (!program.OnWindow(
          "Form2",
          [&](platform::Form& form) {
            found = form.Get<platform::ListBox>("Drive1").SelectName(line.args[0]);
          },
          error))
    return Failed(error);
  if (!found) return Failed("Form2 has no drive " + line.args[0]);
  return Done();
}

// "opendir PATH": the person opens a directory in the directory chooser's list; only a
// directory that can be read opens.
LineResult OpenDirectory(ProgramSide& program, const ScriptLine& line) {
  // The path is the whole argument text, so it may contain spaces.
  if (line.words.empty()) return Misshapen();
  bool opened = true;
  std::string error;
  if (!program.OnWindow(
          "Form2",
          [&](platform::Form& form) {
            opened = form.Get<platform::DirList>("Dir1").SetPath(line.words);
          },
          error))
    return Failed(error);
  if (!opened) return Failed("Form2 cannot open " + line.words);
  return Done();
}

namespace {

using Handler = LineResult (*)(ProgramSide& program, const ScriptLine& line);
struct Row {
  std::string_view verb;
  Handler handler;
};
// clang-format off
constexpr std::array kRows = {
    Row{"answer",   Answer},
    Row{"cancel",   Cancel},
    Row{"menu",     MenuChoice},
    Row{"select",   Select},
    Row{"option",   Option},
    Row{"click",    Click},
    Row{"dblclick", DblClick},
    Row{"press",    Press},
    Row{"set",      Set},
    Row{"form10",   Form10},
    Row{"drag",     Drag},
    Row{"drive",    PickDrive},
    Row{"opendir",  OpenDirectory},
};
// clang-format on

const Row* Find(std::string_view verb) {
  // Each verb appears once in kRows, so the first match is the only one.
  for (const Row& row : kRows) {
    if (row.verb == verb) return &row;
  }
  return nullptr;
}

}  // namespace

bool IsWindowVerb(std::string_view verb) {
  return Find(verb) != nullptr;
}

std::optional<LineResult> Run(ProgramSide& program, const ScriptLine& line) {
  const Row* row = Find(line.verb);
  // nullopt rather than a failure, so the caller can tell a verb this table lacks from one that
  // failed.
  if (row == nullptr) return std::nullopt;
  return row->handler(program, line);
}

}  // namespace jelt::scenario::window_verbs
