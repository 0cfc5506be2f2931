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
// read gives nothing; every other read gives lines that end the lines added since the read
// before (in the room that came up since, when the member moved: what was said in the room he
// left after the read before went with it), in order, never one more (so no line is ever
// handed over twice); and when no line was dropped from the top since the read before,
// exactly the lines added.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "aolwin/client.h"
#include "chat/transcript_reader.h"
#include "platform/text.h"
#include "programs/shared/transcript_control.h"
#include "sim/basic_event_loop.h"
#include "sim/desktop.h"
#include "sim/desktop_process.h"
#include "sim/fault_plan.h"
#include "sim/virtual_clock.h"
#include "sim/win32_api.h"
#include "ui/headless/headless_ui.h"

namespace {

using namespace jelt::sim::win32;
using jelt::programs::TranscriptControl;
using Lines = std::vector<std::string>;

enum Step : std::uint8_t { kAdd, kRepeat, kLimit, kRead, kTouch, kNewRoom, kSteps };

// The least of the client that the reader looks at: the main window, the MDI client and one
// chat room, whose transcript is the simulated client's own control. It is a small Win32
// program on the simulated desktop.
class TinyClient final {
 public:
  explicit TinyClient(jelt::sim::Desktop& desktop) : process_(desktop, "client") {
    process_.Run([this] {
      for (const LPCSTR name :
           {"AOL Frame25", "AOL Child", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
        Register(name, &DefWindowProcA);
      }
      Register("RICHCNTL", &TranscriptProc);
      const HWND main = CreateWindowExA(0, "AOL Frame25", "America  Online", WS_VISIBLE, 0, 0, 0, 0,
                                        nullptr, nullptr, nullptr, nullptr);
      mdi_ = Child("MDIClient", main);
      OpenRoom();
    });
  }

  void OpenRoom() {
    process_.Run([this] {
      if (room_ != nullptr) DestroyWindow(room_);
      control_ = TranscriptControl();
      control_.SetLimit(limit_);
      room_ = CreateWindowExA(0, "AOL Child", "Lobby", kChild, 0, 0, 0, 0, mdi_, nullptr, nullptr,
                              nullptr);
      CreateWindowExA(0, "RICHCNTL", "", kChild, 0, 0, 0, 0, room_, nullptr, nullptr, &control_);
      Child("RICHCNTL", room_);  // the input box
      for (const LPCSTR name : {"_AOL_Listbox", "_AOL_Icon", "_AOL_Static"})
        Child(name, room_);
    });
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
  void Touch() { control_.Answer(jelt::platform::em::kSetModify, 1, 0); }

 private:
  static constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

  // The transcript finds its control from its handle, given to it at its creation.
  static LRESULT CALLBACK TranscriptProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (auto* control =
            reinterpret_cast<TranscriptControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))) {
      if (const auto answer = control->Answer(message, wparam, lparam)) return *answer;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }
  static void Register(LPCSTR name, WNDPROC procedure) {
    WNDCLASSA wnd_class{};
    wnd_class.lpfnWndProc = procedure;
    wnd_class.lpszClassName = name;
    RegisterClassA(&wnd_class);
  }
  static HWND Child(LPCSTR class_name, HWND parent) {
    return CreateWindowExA(0, class_name, "", kChild, 0, 0, 0, 0, parent, nullptr, nullptr,
                           nullptr);
  }

  // The control outlives the process, whose windows point at it.
  TranscriptControl control_;
  std::size_t limit_ = TranscriptControl::kDefaultLimit;
  jelt::sim::DesktopProcess process_;
  HWND mdi_ = nullptr;
  HWND room_ = nullptr;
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
    added_.clear();
    dropped_ = 0;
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
  jelt::sim::BasicEventLoop loop_{clock_};
  jelt::sim::FaultPlan faults_{loop_};
  jelt::sim::Desktop desktop_{loop_, faults_};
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
