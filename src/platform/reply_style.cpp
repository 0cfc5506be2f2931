/*
 * Concat adds up the parts' sizes and reserves that room once before appending the parts in order;
 * BaseBody puts kBasePrefix ahead of Concat's result.
 */
#include "platform/reply_style.h"

namespace jelt::platform {

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts)
    size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts)
    text += part;
  return text;
}

std::string BaseBody(std::initializer_list<std::string_view> parts) {
  std::string body(kBasePrefix);
  body += Concat(parts);
  return body;
}

}  // namespace jelt::platform
