// Splitting a text too long for one IRC line into several.
//
// A server takes a line of at most 512 bytes, CR LF included, and when it relays a message
// to the others it puts the sender's full source in front of it, so the room for the text
// is what remains of 512 bytes after ":nick!user@host PRIVMSG target :" and CR LF.
// PayloadBytes works that out, assuming the longest user and host a server gives when they
// are not known.
//
// SplitText cuts at the last space that fits, and inside a word only when a word alone is
// longer than a line; never inside a UTF-8 character or a formatting code. The spaces at a
// cut are dropped. Each further piece starts with the codes of the styles and colours in
// force where the one before it ended, so that the text looks as one line would have.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "irc/message.h"

namespace jelt::irc {

// The user and host assumed when the server has not said them: ten characters of user name
// and the "~" a server puts before one it could not check, and the 63 characters of the
// longest host name servers give.
inline constexpr std::size_t kAssumedUserBytes = 11;
inline constexpr std::size_t kAssumedHostBytes = 63;
// Pieces are never made smaller than this, so that every formatting code and a character
// always fit in one.
inline constexpr std::size_t kMinPayloadBytes = 64;

// The most bytes of text a message of `command` to `target` from `self` may hold so that
// the server can relay it whole. An empty user or host of `self` counts as the longest.
std::size_t PayloadBytes(const Source& self, std::string_view command, std::string_view target);

// The text in pieces of at most `max_bytes` bytes each (at least kMinPayloadBytes), none
// without visible text. Nothing for a text with nothing visible in it.
std::vector<std::string> SplitText(std::string_view text, std::size_t max_bytes);

}  // namespace jelt::irc
