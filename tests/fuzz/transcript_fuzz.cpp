// Arbitrary bytes as a little history of a chat room's transcript, told step by step to a
// tiny client on the simulated desktop while a TranscriptReader reads it. Each step is one
// byte, some followed by bytes of their own:
//
//   0  a line is added: the next byte gives its length n (1 or more), and the n bytes after it
//      are the line, whatever they are (NUL, CR, LF, ":\t" and markup included)
//   1  the line added last is added again, as many times as the next byte says (1 to 16)
//   2  the transcript keeps another number of lines: the next byte gives it (1 to 32); the
//      oldest beyond it go at once
//   3  the reader reads
//   4  the modify flag is set with no line added
//   5  the member moves to a new room
//
// and the reader reads once more at the end. What must hold, besides not crashing: the first
// read of a room gives nothing; every other read gives lines that end the lines added since
// the read before, in order, never one more (so no line is ever handed over twice); and when
// no line was dropped from the top since the read before, exactly the lines added.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "aolwin/client.h"
#include "chat/transcript_reader.h"
#include "platform/basic_event_loop.h"
#include "platform/text.h"
#include "sim/desktop.h"
#include "sim/transcript_control.h"
#include "sim/virtual_clock.h"
#include "sim/win32_program.h"
#include "ui/headless_ui.h"

namespace {

using jelt::platform::Hwnd;
using jelt::platform::Lparam;
using jelt::platform::Lresult;
using jelt::platform::Uint;
using jelt::platform::Wparam;
using Lines = std::vector<std::string>;

enum Step : std::uint8_t { kAdd, kRepeat, kLimit, kRead, kTouch, kNewRoom, kSteps };

// The least of the client that the reader looks at: the main window, the MDI client and one
// chat room, whose transcript is the simulated client's own control.
class TinyClient final : public jelt::sim::Win32Program {
 public:
  explicit TinyClient(jelt::sim::Desktop& desktop) : Win32Program(desktop, "client") {
    RegisterClassA("RICHCNTL", [this](Hwnd w, Uint m, Wparam wp, Lparam lp) -> Lresult {
      if (w == transcript_) {
        if (const auto answer = control_.Answer(m, wp, lp)) return *answer;
      }
      return DefWindowProcA(w, m, wp, lp);
    });
    mdi_ = CreateWindowExA("MDIClient", "", CreateWindowExA("AOL Frame25", "America  Online", 0));
    OpenRoom();
  }
  // The windows go while the control their procedure reads is still there.
  ~TinyClient() override { ExitProcess(); }

  void OpenRoom() {
    if (room_ != 0) DestroyWindow(room_);
    room_ = CreateWindowExA("AOL Child", "Lobby", mdi_);
    transcript_ = CreateWindowExA("RICHCNTL", "", room_);
    CreateWindowExA("RICHCNTL", "", room_);  // the input box
    CreateWindowExA("_AOL_Listbox", "", room_);
    CreateWindowExA("_AOL_Icon", "", room_);
    CreateWindowExA("_AOL_Static", "", room_);
    const std::size_t limit = limit_;
    control_ = jelt::sim::TranscriptControl();
    control_.SetLimit(limit);
  }

  // Returns how many lines were dropped from the top.
  std::size_t Add(const std::string& line) {
    const std::size_t before = control_.Lines().size();
    control_.Add(line);
    return before + 1 - control_.Lines().size();
  }
  std::size_t SetLimit(std::size_t limit) {
    limit_ = limit;
    const std::size_t before = control_.Lines().size();
    control_.SetLimit(limit);
    return before - control_.Lines().size();
  }
  void Touch() { control_.Answer(jelt::platform::EM_SETMODIFY, 1, 0); }

 private:
  Hwnd mdi_ = 0;
  Hwnd room_ = 0;
  Hwnd transcript_ = 0;
  std::size_t limit_ = jelt::sim::TranscriptControl::kDefaultLimit;
  jelt::sim::TranscriptControl control_;
};

void Check(bool holds) {
  if (!holds) std::abort();
}

class Run {
 public:
  Run() : clock_(jelt::platform::LocalTime{2001, 10, 23, 21, 5, 0, 0}), client_(desktop_) {
    desktop_.SetCaller(desktop_.StartProcess("jelt"));
  }

  void Add(const std::string& line) {
    dropped_ += client_.Add(line);
    added_.push_back(jelt::platform::Cp1252ToUtf8(line));
    last_ = line;
  }
  void Repeat(int times) {
    for (int i = 0; i < times && !last_.empty(); ++i)
      Add(last_);
  }
  void SetLimit(std::size_t limit) { dropped_ += client_.SetLimit(limit); }
  void Touch() { client_.Touch(); }
  void NewRoom() {
    client_.OpenRoom();
    first_read_ = true;
  }

  void Read() {
    const Lines got = reader_.ReadNewLines();
    if (first_read_) {
      Check(got.empty());
    } else {
      Check(got.size() <= added_.size());
      Check(std::equal(got.begin(), got.end(), added_.end() - static_cast<long>(got.size())));
      if (dropped_ == 0) Check(got == added_);
    }
    first_read_ = false;
    added_.clear();
    dropped_ = 0;
  }

 private:
  jelt::sim::VirtualClock clock_;
  jelt::platform::BasicEventLoop loop_{clock_};
  jelt::sim::Desktop desktop_{loop_};
  TinyClient client_;
  jelt::ui::HeadlessUi ui_;
  jelt::aolwin::Client windows_{desktop_, loop_, ui_};
  jelt::chat::TranscriptReader reader_{windows_};
  Lines added_;
  std::size_t dropped_ = 0;
  std::string last_;
  bool first_read_ = true;
};

// The next byte of the input, 0 past its end.
std::uint8_t Take(std::string_view& input) {
  if (input.empty()) return 0;
  const auto byte = static_cast<std::uint8_t>(input.front());
  input.remove_prefix(1);
  return byte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Run run;
  while (!input.empty()) {
    switch (Take(input) % kSteps) {
      case kAdd: {
        const std::uint8_t wanted = Take(input);
        const std::size_t length = std::min<std::size_t>(wanted, input.size());
        // The client never adds an empty line (it writes at least the speaker's ":\t"), and
        // an empty control reads alike with one empty line or none.
        if (length > 0) run.Add(std::string(input.substr(0, length)));
        input.remove_prefix(length);
        break;
      }
      case kRepeat:
        run.Repeat(1 + Take(input) % 16);
        break;
      case kLimit:
        run.SetLimit(1 + Take(input) % 32);
        break;
      case kRead:
        run.Read();
        break;
      case kTouch:
        run.Touch();
        break;
      default:
        run.NewRoom();
        break;
    }
  }
  run.Read();
  return 0;
}
