#include "program_process.h"

#include <chrono>
#include <optional>

#include "programs/protocol/transport.h"

namespace jelt::programs {

namespace {

constexpr char kWorldClass[] = "Jelt Test World";

// Each test world's window keeps what its program told it in the list its user data names.
LRESULT CALLBACK WorldProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* told =
      reinterpret_cast<std::vector<protocol::Message>*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message != WM_COPYDATA || told == nullptr) {
    return DefWindowProcA(window, message, wparam, lparam);
  }
  const std::optional<protocol::Message> received = protocol::Received(lparam);
  if (!received) return FALSE;
  told->push_back(*received);
  return TRUE;
}

// Runs the test's messages until `done` or the time is up; says which.
template <typename Done>
bool PumpUntil(Done done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  return true;
}

std::string ExeBeside(const char* name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string here(path, length);
  return here.substr(0, here.find_last_of("\\/") + 1) + name;
}

}  // namespace

ProgramProcess::ProgramProcess(std::string exe_name, std::string control_class)
    : exe_name_(std::move(exe_name)), control_class_(std::move(control_class)) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &WorldProc;
  window_class.lpszClassName = kWorldClass;
  RegisterClassA(&window_class);
  world_ =
      CreateWindowExA(0, kWorldClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  SetWindowLongPtrA(world_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&told_));
}

ProgramProcess::~ProgramProcess() {
  if (program_.hProcess != nullptr) {
    TerminateProcess(program_.hProcess, 0);
    WaitForSingleObject(program_.hProcess, 5000);
    CloseHandle(program_.hProcess);
    CloseHandle(program_.hThread);
  }
  DestroyWindow(world_);
}

bool ProgramProcess::Start(const std::string& name) {
  const std::string exe = ExeBeside(exe_name_.c_str());
  std::string line =
      "\"" + exe + "\" " + std::to_string(reinterpret_cast<UINT_PTR>(world_)) + " " + name;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (world_ == nullptr || !CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                                           nullptr, nullptr, &startup, &program_)) {
    return false;
  }
  const auto started = [this] {
    for (const protocol::Message& told : told_) {
      if (told.kind == protocol::Kind::kStarted) return true;
    }
    return false;
  };
  if (!PumpUntil(started, 30)) return false;
  // Windows' FindWindowA does not find message-only windows; FindWindowExA under
  // HWND_MESSAGE does. Of those, the program's is the one of its process.
  const char* class_name = control_class_.c_str();
  for (HWND found = FindWindowExA(HWND_MESSAGE, nullptr, class_name, nullptr);
       found != nullptr && control_ == nullptr;
       found = FindWindowExA(HWND_MESSAGE, found, class_name, nullptr)) {
    if (ProcessOf(found) == program_.dwProcessId) control_ = found;
  }
  return control_ != nullptr;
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
  return reinterpret_cast<HWND>(static_cast<UINT_PTR>(protocol::ParseNumber(field).value_or(0)));
}

}  // namespace jelt::programs
