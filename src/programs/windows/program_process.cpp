/*
 * Starts a program's process and talks to it through a message-only world window whose user data
 * points back at its ProgramProcess. WorldProc decodes each WM_COPYDATA and hands it to Told. Told
 * spots the program's control window from its started message, then passes the message to on_told
 * or queues it in told_. Launch ends any earlier process, starts the new one and pumps messages
 * until a control window of that process is known. Send and Ask then go to that window.
 */
#include "programs/windows/program_process.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "programs/protocol/transport.h"

namespace jelt::programs {

namespace {

constexpr char kWorldClass[] = "Jelt World";

}  // namespace

bool PumpUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The wait ends on new input or after at most 20 ms, so done is checked again at least that
  // often even when no message comes.
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (done()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(std::min<long long>(left, 20)),
                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  return true;
}

std::string ExeBeside(const std::string& name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string here(path, length);
  // With no separator in the path, find_last_of gives npos, and npos + 1 is 0, so the bare name
  // comes back. Otherwise "C:\w\jelt.exe" and "x.exe" give "C:\w\x.exe".
  return here.substr(0, here.find_last_of("\\/") + 1) + name;
}

// Each world window keeps the program it speaks for in its user data.
LRESULT CALLBACK ProgramProcess::WorldProc(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  // User data is set only after CreateWindowExA returns, so messages sent during creation find no
  // program and go to the default procedure.
  auto* program = reinterpret_cast<ProgramProcess*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message != WM_COPYDATA || program == nullptr) {
    return DefWindowProcA(window, message, wparam, lparam);
  }
  std::optional<protocol::Message> received = protocol::Received(lparam);
  if (!received) return FALSE;
  // For WM_COPYDATA, wparam is the sending window.
  program->Told(reinterpret_cast<HWND>(wparam), std::move(*received));
  return TRUE;
}

void ProgramProcess::Told(HWND from, protocol::Message message) {
  // A new copy of the program says it has started from a control window of its own.
  if (message.kind == protocol::Kind::kStarted && from != nullptr) {
    char class_name[64] = {};
    // A class name longer than the buffer is cut off, so it never matches.
    GetClassNameA(from, class_name, sizeof class_name);
    if (control_class_ == class_name) control_ = from;
  }
  // Answers never reach on_told, so Ask finds them in told_ whether or not there is a listener.
  if (on_told && message.kind != protocol::Kind::kAnswer) {
    on_told(from, message);
  } else {
    told_.push_back(std::move(message));
  }
}

ProgramProcess::ProgramProcess(std::string exe_name, std::string control_class)
    : exe_name_(std::move(exe_name)), control_class_(std::move(control_class)) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &WorldProc;
  window_class.lpszClassName = kWorldClass;
  RegisterClassA(&window_class);
  world_ =
      CreateWindowExA(0, kWorldClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  SetWindowLongPtrA(world_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ProgramProcess::~ProgramProcess() {
  End();
  DestroyWindow(world_);
}

void ProgramProcess::End() {
  if (program_.hProcess == nullptr) return;
  TerminateProcess(program_.hProcess, 0);
  // The process is given up to 5 seconds to go; the handles are closed either way. program_ is
  // then cleared, so ProcessId gives 0 and a second End returns at once.
  WaitForSingleObject(program_.hProcess, 5000);
  CloseHandle(program_.hProcess);
  CloseHandle(program_.hThread);
  program_ = {};
  control_ = nullptr;
}

std::string ProgramProcess::WorldArgument() const {
  return std::to_string(reinterpret_cast<UINT_PTR>(world_));
}

bool ProgramProcess::Launch(const std::string& arguments, const std::string& exe_path,
                            const std::string& directory) {
  End();
  const std::string exe = exe_path.empty() ? ExeBeside(exe_name_) : exe_path;
  // The exe is quoted so that a path with spaces stays one argument. CreateProcessA may write into
  // the command line, hence the string's mutable data.
  std::string line = "\"" + exe + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (world_ == nullptr ||
      !CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup, &program_)) {
    return false;
  }
  // The control window that says so is of the program's class (Told); of those, the
  // program's is the one of its process.
  const DWORD process = program_.dwProcessId;
  return PumpUntil(
      [this, process] { return control_ != nullptr && ProcessOf(control_) == process; }, 30);
}

bool ProgramProcess::Send(const protocol::Message& message) {
  return protocol::Send(world_, control_, message);
}

std::vector<protocol::Message> ProgramProcess::TakeTold() {
  std::vector<protocol::Message> told;
  told.swap(told_);
  return told;
}

// Only the answer is taken: what the program told meanwhile stays for TakeTold.
std::vector<std::string> ProgramProcess::Ask(const protocol::Message& question) {
  // Send is answered before it returns, so any answer is already in told_. Only messages after
  // `before` are searched, and the first answer among them is removed; a failed send, or no
  // answer, gives an empty vector.
  const std::size_t before = told_.size();
  if (!Send(question)) return {};
  for (auto told = told_.begin() + static_cast<std::ptrdiff_t>(before); told != told_.end();
       ++told) {
    if (told->kind == protocol::Kind::kAnswer) {
      std::vector<std::string> answer = std::move(told->fields);
      told_.erase(told);
      return answer;
    }
  }
  return {};
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

HWND HandleFrom(const std::string& field) {
  // A field that does not parse gives 0, a null window.
  return reinterpret_cast<HWND>(static_cast<UINT_PTR>(protocol::ParseNumber(field).value_or(0)));
}

}  // namespace jelt::programs
