/*
 * Reads and writes IRC lines. ParseMessage moves one cursor through the line: leading spaces, then
 * an optional "@" word handed to ParseTags, then an optional ":" word handed to ParseSource, then
 * a command that IsValidCommand checks and that is raised to upper case, then the parameters.
 * SerializeMessage builds a line in the same order and gives up on any part that would not read
 * back the same. EscapeTagValue and UnescapeTagValue map the same five characters to and from
 * their escapes, so a tag value survives a write and a read.
 */
#include "irc/message.h"

namespace jelt::irc {

namespace {

// Built with its length, since a literal that starts with "\0" would give an empty view if its
// length were taken up to the terminating NUL.
constexpr std::string_view kLineBreaksAndNul("\0\r\n", 3);

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsValidCommand(std::string_view command) {
  // Three digits are checked first because the letter loop would turn them down; a mix such as
  // "1A2" fails both tests.
  if (command.size() == 3 && IsDigit(command[0]) && IsDigit(command[1]) && IsDigit(command[2])) {
    return true;
  }
  if (command.empty()) return false;
  for (const char c : command) {
    if (!IsLetter(c)) return false;
  }
  return true;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// A key is an optional "+" (a client's own tag), then letters, digits, hyphens, and the dots
// and slash of a vendor's name.
bool IsValidTagKey(std::string_view key) {
  if (key.starts_with('+')) key.remove_prefix(1);
  if (key.empty()) return false;
  for (const char c : key) {
    if (!IsLetter(c) && !IsDigit(c) && c != '-' && c != '.' && c != '/') return false;
  }
  return true;
}

std::string UnescapeTagValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    if (++i == value.size()) break;  // a lone backslash at the end stands for nothing
    // For example "a\sb" becomes "a b", and "a\\b" becomes "a\b".
    switch (value[i]) {
      case ':':
        out += ';';
        break;
      case 's':
        out += ' ';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      default:  // "\\" and any other escaped character stand for the character
        out += value[i];
        break;
    }
  }
  return out;
}

std::string EscapeTagValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    switch (c) {
      case ';':
        out += "\\:";
        break;
      case ' ':
        out += "\\s";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

// Tags with a bad key are left out; a key given twice keeps its last value.
std::vector<Tag> ParseTags(std::string_view text) {
  std::vector<Tag> tags;
  while (!text.empty()) {
    // When no ";" is left, npos is clamped to the rest of the text. For "a=1;b" the item is "a=1",
    // and the next round reads "b".
    const std::size_t end = std::min(text.find(';'), text.size());
    const std::string_view item = text.substr(0, end);
    // end + 1 skips the ";", and the min keeps the last item from removing past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t equals = std::min(item.find('='), item.size());
    const std::string_view key = item.substr(0, equals);
    // Empty items, as from ";;" or a trailing ";", fail here because their key is empty.
    if (!IsValidTagKey(key)) continue;
    // Both "key" and "key=" give an empty value, which SerializeMessage writes back as the bare
    // key.
    std::string value =
        equals < item.size() ? UnescapeTagValue(item.substr(equals + 1)) : std::string();
    bool replaced = false;
    for (Tag& tag : tags) {
      if (tag.key == key) {
        tag.value = std::move(value);
        replaced = true;
        break;
      }
    }
    if (!replaced) tags.push_back({std::string(key), std::move(value)});
  }
  return tags;
}

bool HasSpaceOrBreak(std::string_view text) {
  return text.find(' ') != std::string_view::npos ||
         text.find_first_of(kLineBreaksAndNul) != std::string_view::npos;
}

// True only when ParseSource would split the written text back into the same three parts: a nick
// with no "!" or "@", a user with no "@", and no spaces, CR, LF or NUL anywhere.
bool IsWritableSource(const Source& source) {
  if (source.nick.empty() || HasSpaceOrBreak(source.nick) || HasSpaceOrBreak(source.user) ||
      HasSpaceOrBreak(source.host)) {
    return false;
  }
  if (source.nick.find_first_of("!@") != std::string::npos) return false;
  return source.user.find('@') == std::string::npos;
}

}  // namespace

Source ParseSource(std::string_view text) {
  Source source;
  // "n!u@h" gives n, u and h; "n@h" gives n and host h; "n!u" gives user u with no host; a server
  // name with neither mark is all nick.
  const std::size_t nick_end = std::min(text.find_first_of("!@"), text.size());
  source.nick = text.substr(0, nick_end);
  if (nick_end == text.size()) return source;
  std::string_view rest = text.substr(nick_end);
  if (rest.starts_with('!')) {
    rest.remove_prefix(1);
    const std::size_t at = std::min(rest.find('@'), rest.size());
    source.user = rest.substr(0, at);
    rest.remove_prefix(at);
  }
  if (rest.starts_with('@')) source.host = rest.substr(1);
  return source;
}

std::string FormatSource(const Source& source) {
  std::string text = source.nick;
  if (!source.user.empty()) text += "!" + source.user;
  if (!source.host.empty()) text += "@" + source.host;
  return text;
}

std::optional<Message> ParseMessage(std::string_view line) {
  if (line.size() > kMaxIncomingLineBytes) return std::nullopt;
  if (line.find_first_of(kLineBreaksAndNul) != std::string_view::npos) return std::nullopt;

  std::size_t at = 0;
  // Both helpers advance the shared cursor at. take_word stops at the next space and returns an
  // empty view at the end of the line.
  const auto skip_spaces = [&] {
    while (at < line.size() && line[at] == ' ')
      ++at;
  };
  const auto take_word = [&] {
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ')
      ++at;
    return line.substr(start, at - start);
  };

  Message message;
  skip_spaces();
  if (at < line.size() && line[at] == '@') {
    ++at;
    const std::string_view tags = take_word();
    // The +2 counts the "@" already skipped and the space after the tags, both of which
    // kMaxTagBytes includes.
    if (tags.size() + 2 > kMaxTagBytes) return std::nullopt;
    message.tags = ParseTags(tags);
    skip_spaces();
  }
  if (at < line.size() && line[at] == ':') {
    ++at;
    const std::string_view source = take_word();
    message.source = ParseSource(source);
    // A source must name somebody, or nothing could be told about whom the line is from.
    if (message.source->nick.empty()) return std::nullopt;
    skip_spaces();
  }
  const std::string_view command = take_word();
  // An empty command fails here, as in a line of spaces only or a line that ends after its source.
  if (!IsValidCommand(command)) return std::nullopt;
  message.command = UpperAscii(command);

  for (;;) {
    skip_spaces();
    if (at >= line.size()) break;
    if (line[at] == ':') {
      // The trailing parameter may be empty: "PRIVMSG #a :" gives the parameters "#a" and "".
      message.params.emplace_back(line.substr(at + 1));
      break;
    }
    // The last parameter takes the rest of the line, spaces and all, with or without its
    // colon.
    if (message.params.size() == kMaxParams - 1) {
      message.params.emplace_back(line.substr(at));
      break;
    }
    message.params.emplace_back(take_word());
  }
  return message;
}

std::optional<std::string> SerializeMessage(const Message& message) {
  if (!IsValidCommand(message.command) || message.params.size() > kMaxParams) return std::nullopt;
  std::string line;
  if (!message.tags.empty()) {
    line += '@';
    for (std::size_t i = 0; i < message.tags.size(); ++i) {
      const Tag& tag = message.tags[i];
      if (!IsValidTagKey(tag.key)) return std::nullopt;
      if (i > 0) line += ';';
      line += tag.key;
      if (!tag.value.empty()) line += "=" + EscapeTagValue(tag.value);
    }
    // The + 1 is the space still to come; line already holds the "@".
    if (line.size() + 1 > kMaxTagBytes) return std::nullopt;
    line += ' ';
  }
  if (message.source) {
    if (!IsWritableSource(*message.source)) return std::nullopt;
    line += ":" + FormatSource(*message.source) + " ";
  }
  line += message.command;
  for (std::size_t i = 0; i < message.params.size(); ++i) {
    const std::string& param = message.params[i];
    if (param.find_first_of(kLineBreaksAndNul) != std::string::npos) return std::nullopt;
    const bool last = i + 1 == message.params.size();
    // A parameter that is empty, starts with ":" or holds a space can only be written as the
    // colon-led last one. {"#a", "hi there"} gives "PRIVMSG #a :hi there", but a space in "#a"
    // refuses the whole message.
    const bool needs_colon =
        param.empty() || param.starts_with(':') || param.find(' ') != std::string::npos;
    if (needs_colon && !last) return std::nullopt;
    line += needs_colon ? " :" : " ";
    line += param;
  }
  return line;
}

// Nothing is checked here; SerializeMessage refuses what cannot be written.
Message MakeMessage(std::string_view command, std::vector<std::string> params) {
  Message message;
  message.command = std::string(command);
  message.params = std::move(params);
  return message;
}

}  // namespace jelt::irc
