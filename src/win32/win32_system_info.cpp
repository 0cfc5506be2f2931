#include "win32/win32_system_info.h"

#include <windows.h>

#include "win32/unique_handle.h"

namespace jelt::win32 {

namespace {

// Switches the shutdown privilege on in the process's token. AdjustTokenPrivileges
// succeeds even when the token lacks the privilege, and says so only in the last error.
bool EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    return false;
  }
  const UniqueHandle owned(token);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
    return false;
  }
  return AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
         GetLastError() == ERROR_SUCCESS;
}

}  // namespace

std::uint64_t Win32SystemInfo::TickCount64() {
  return GetTickCount64();
}

platform::MemoryStatus Win32SystemInfo::GlobalMemoryStatus() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return {};
  return {status.ullTotalPhys, status.ullAvailPhys};
}

// Without the privilege Windows refuses, and nothing is left to do but carry on.
void Win32SystemInfo::ExitWindowsEx(platform::ExitKind how) {
  EnableShutdownPrivilege();
  const UINT flags = how == platform::ExitKind::kReboot ? EWX_REBOOT : EWX_SHUTDOWN;
  ::ExitWindowsEx(flags, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED);
}

}  // namespace jelt::win32
