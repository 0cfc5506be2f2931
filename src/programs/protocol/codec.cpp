#include "programs/protocol/codec.h"

namespace jelt::programs::protocol {

std::string EncodeFields(const std::vector<std::string>& fields) {
  std::string payload;
  for (const std::string& field : fields) {
    payload += std::to_string(field.size());
    payload += ':';
    payload += field;
  }
  return payload;
}

std::optional<std::vector<std::string>> DecodeFields(std::string_view payload) {
  std::vector<std::string> fields;
  while (!payload.empty()) {
    const std::size_t colon = payload.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // A length is written without leading zeros, so that one payload has one spelling.
    const std::string_view digits = payload.substr(0, colon);
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    const std::optional<std::uint64_t> length = ParseNumber(digits);
    if (!length || *length > payload.size() - colon - 1) return std::nullopt;
    fields.emplace_back(payload.substr(colon + 1, *length));
    payload.remove_prefix(colon + 1 + *length);
  }
  return fields;
}

std::string EncodePayload(const Message& message) {
  return EncodeFields(message.fields);
}

std::optional<Message> Decode(std::uint64_t kind, std::string_view payload) {
  if (kind > UINT32_MAX) return std::nullopt;
  const KindRow* row = FindKind(static_cast<std::uint32_t>(kind));
  if (row == nullptr) return std::nullopt;
  std::optional<std::vector<std::string>> fields = DecodeFields(payload);
  if (!fields || fields->size() < row->min_fields || fields->size() > row->max_fields) {
    return std::nullopt;
  }
  return Message{row->kind, std::move(*fields)};
}

}  // namespace jelt::programs::protocol
