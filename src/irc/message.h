// One IRC message: optional tags, an optional source, a command and up to 15 parameters, as
// the protocol writes them on one line:
//
//   [@key=value;key2 ]:[nick!user@host ]COMMAND param param :trailing parameter
//
// Lines come from a server that may be hostile, so reading one never trusts it: a line with
// NUL, CR or LF inside, a line longer than kMaxIncomingLineBytes, a command that is neither
// letters nor three digits, or a source with nothing in it is refused whole. Everything else
// is taken as the protocol allows, leniently: runs of spaces between parts, a 15th parameter
// without its colon, tags whose values need unescaping. Control characters inside
// parameters are kept, since the text formatting of IRC is made of them.
//
// Writing a message is strict: what cannot be read back as the same message (a middle
// parameter with a space, a parameter with CR, LF or NUL, more than 15 parameters) is not
// written at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jelt::irc {

// The most bytes of a line a server takes or sends, CR LF included, tags not counted.
inline constexpr std::size_t kMaxLineBytes = 512;
// The most bytes of the tags, their "@" and the space after them included.
inline constexpr std::size_t kMaxTagBytes = 8191;
// The most bytes of a line this side reads, without its line end.
inline constexpr std::size_t kMaxIncomingLineBytes = kMaxTagBytes + kMaxLineBytes - 2;
inline constexpr std::size_t kMaxParams = 15;

struct Tag {
  std::string key;
  std::string value;  // unescaped
  bool operator==(const Tag&) const = default;
};

// Who a message is from: a person's nick with his user and host as the server shows them,
// or, with user and host empty, a server's name.
struct Source {
  std::string nick;
  std::string user;
  std::string host;
  bool operator==(const Source&) const = default;
};

struct Message {
  std::vector<Tag> tags;
  std::optional<Source> source;
  // Letters in upper case, or three digits.
  std::string command;
  std::vector<std::string> params;
  bool operator==(const Message&) const = default;

  // The parameter at an index, or "" when there are fewer.
  std::string_view Param(std::size_t index) const {
    return index < params.size() ? std::string_view(params[index]) : std::string_view();
  }
};

// Reads one line, without its line end. Nothing when the line is not a message.
std::optional<Message> ParseMessage(std::string_view line);

// Writes a message as one line, without its line end. Nothing when it cannot be written so
// that it reads back as the same message.
std::optional<std::string> SerializeMessage(const Message& message);

// A message from no source, for sending.
Message MakeMessage(std::string_view command, std::vector<std::string> params);

Source ParseSource(std::string_view text);
// "nick!user@host", "nick@host" or "nick" as the parts allow.
std::string FormatSource(const Source& source);

}  // namespace jelt::irc
