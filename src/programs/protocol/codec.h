// The payload of a protocol message (message_kinds.h): its fields, each written as its length
// in decimal, a colon, and its bytes, so that a field may hold any byte, NUL, tab and line
// break included. Reading takes nothing on trust: a payload that is cut short, has a length
// that is not a plain number or runs past its end, or has bytes after its last field, is
// refused whole, and so is a kind that is not in the table or a field count its row does not
// allow. A program never acts on part of a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/protocol/message_kinds.h"

namespace jelt::programs::protocol {

struct Message {
  Kind kind = Kind::kAnswer;
  std::vector<std::string> fields;

  bool operator==(const Message& other) const = default;
};

std::string EncodeFields(const std::vector<std::string>& fields);
std::optional<std::vector<std::string>> DecodeFields(std::string_view payload);

// A message as it travels: dwData, and the payload's bytes.
std::string EncodePayload(const Message& message);
std::optional<Message> Decode(std::uint64_t kind, std::string_view payload);

}  // namespace jelt::programs::protocol
