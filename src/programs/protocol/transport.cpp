#include "programs/protocol/transport.h"

#include <string>
#include <string_view>

namespace jelt::programs::protocol {

using namespace win32;

bool Send(HWND from, HWND to, const Message& message) {
  std::string payload = EncodePayload(message);
  COPYDATASTRUCT data{};
  data.dwData = static_cast<ULONG_PTR>(message.kind);
  data.cbData = static_cast<DWORD>(payload.size());
  data.lpData = payload.empty() ? nullptr : payload.data();
  return SendMessageA(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from),
                      reinterpret_cast<LPARAM>(&data)) != 0;
}

std::optional<Message> Received(LPARAM lparam) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
  if (data == nullptr || (data->lpData == nullptr && data->cbData != 0)) return std::nullopt;
  const std::string_view payload(static_cast<const char*>(data->lpData), data->cbData);
  return Decode(data->dwData, payload);
}

}  // namespace jelt::programs::protocol
