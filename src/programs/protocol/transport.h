// How a protocol message travels between windows, the same for the world and the programs:
// SendMessageA of WM_COPYDATA, the sender's window in wparam, the kind in dwData and the
// payload in the data block. On Windows the system copies the block into the receiver's
// process; on the simulated desktop the receiver reads it where it is. Either way the
// receiver reads it before the call returns.
#pragma once

#include <optional>

#include "programs/protocol/codec.h"
#include "programs/win32.h"

namespace jelt::programs::protocol {

// True when the receiver took the message.
bool Send(win32::HWND from, win32::HWND to, const Message& message);

// The message a WM_COPYDATA's lparam carries, or none when it does not decode.
std::optional<Message> Received(win32::LPARAM lparam);

}  // namespace jelt::programs::protocol
