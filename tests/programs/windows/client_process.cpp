/*
 * Collects protocol messages that a client process sends by WM_COPYDATA to a message-only window
 * of the test's own. Start launches jelt-client.exe from the test's folder with that window's
 * handle and the member on its command line. It pumps messages until a started message comes in,
 * then finds the client's control window by its process id. Send goes from the test's window to
 * that control window. TakeTold swaps out the collected list. Ask never pumps, so it relies on the
 * answer having come in by the time Send returns.
 */
#include "client_process.h"

#include <chrono>
#include <optional>

#include "programs/protocol/transport.h"

namespace jelt::programs {

namespace {

constexpr char kWorldClass[] = "Jelt Test World";

// One list for the whole process, shared by every ClientProcess: WorldProc appends to it and
// TakeTold empties it.
std::vector<protocol::Message>& Told() {
  static std::vector<protocol::Message> told;
  return told;
}

LRESULT CALLBACK WorldProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_COPYDATA) return DefWindowProcA(window, message, wparam, lparam);
  // A message that protocol::Received cannot read is answered FALSE and not kept.
  const std::optional<protocol::Message> received = protocol::Received(lparam);
  if (!received) return FALSE;
  Told().push_back(*received);
  return TRUE;
}

// Runs the test's messages until `done` or the time is up; says which.
template <typename Done>
bool PumpUntil(Done done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    // The deadline is checked only after `done`, so a `done` that holds when the time is up still
    // gives true.
    if (std::chrono::steady_clock::now() > end) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // Waits at most 20 ms for new input, so the loop does not spin between checks.
    MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  return true;
}

std::string ExeBeside(const char* name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string here(path, length);
  // Keeps the running exe's folder up to and including its last slash, so "C:\t\test.exe" gives
  // "C:\t\jelt-client.exe". With no slash, npos + 1 is 0 and only the name is left.
  return here.substr(0, here.find_last_of("\\/") + 1) + name;
}

}  // namespace

ClientProcess::ClientProcess() {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &WorldProc;
  window_class.lpszClassName = kWorldClass;
  RegisterClassA(&window_class);
  world_ =
      CreateWindowExA(0, kWorldClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  // Drops messages left by an earlier instance, since the list outlives each one.
  Told().clear();
}

ClientProcess::~ClientProcess() {
  if (client_.hProcess != nullptr) {
    TerminateProcess(client_.hProcess, 0);
    // Waits up to 5 seconds for the ended process before its handles are closed.
    WaitForSingleObject(client_.hProcess, 5000);
    CloseHandle(client_.hProcess);
    CloseHandle(client_.hThread);
  }
  DestroyWindow(world_);
}

bool ClientProcess::Start(const std::string& member) {
  const std::string exe = ExeBeside("jelt-client.exe");
  // For example "\"C:\t\jelt-client.exe\" 1234 JoeBloggs", with the world window's handle written
  // as a decimal number.
  std::string line =
      "\"" + exe + "\" " + std::to_string(reinterpret_cast<UINT_PTR>(world_)) + " " + member;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (world_ == nullptr || !CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                                           nullptr, nullptr, &startup, &client_)) {
    return false;
  }
  const auto started = [] {
    for (const protocol::Message& told : Told()) {
      if (told.kind == protocol::Kind::kStarted) return true;
    }
    return false;
  };
  if (!PumpUntil(started, 30)) return false;
  // Windows' FindWindowA does not find message-only windows; FindWindowExA under
  // HWND_MESSAGE does. Of those, the client's is the one of its process.
  for (HWND found = FindWindowExA(HWND_MESSAGE, nullptr, "Jelt Client Control", nullptr);
       found != nullptr && control_ == nullptr;
       found = FindWindowExA(HWND_MESSAGE, found, "Jelt Client Control", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(found, &process);
    // The loop condition stops the search at the first control window of the started process.
    if (process == client_.dwProcessId) control_ = found;
  }
  return control_ != nullptr;
}

bool ClientProcess::Send(const protocol::Message& message) {
  return protocol::Send(world_, control_, message);
}

std::vector<protocol::Message> ClientProcess::TakeTold() {
  std::vector<protocol::Message> told;
  told.swap(Told());
  return told;
}

std::vector<std::string> ClientProcess::Ask(protocol::Kind question) {
  // Discards earlier messages so that only what follows this question is searched.
  TakeTold();
  if (!Send({question, {}})) return {};
  for (const protocol::Message& told : TakeTold()) {
    if (told.kind == protocol::Kind::kAnswer) return told.fields;
  }
  return {};
}

HWND HandleFrom(const std::string& field) {
  // A field that does not parse gives 0, a null handle.
  return reinterpret_cast<HWND>(static_cast<UINT_PTR>(protocol::ParseNumber(field).value_or(0)));
}

}  // namespace jelt::programs
