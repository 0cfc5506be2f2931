/*
 * Carries out the file verbs of a world script straight on the disk, each answering Done,
 * Misshapen for a line it cannot read, or Failed with the path it could not change. File, mkdir
 * and rm share ChangeAt and differ only in the change they make at the line's path. Ini writes
 * through the settings helpers into the file found from the program's directory. Mp3 cuts its
 * trailing words off the raw text, so its path may hold spaces, while tag and link read theirs as
 * single words.
 */
#include "file_verbs.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "id3tag/id3_tags.h"
#include "platform/ini_file.h"
#include "script_numbers.h"
#include "sim/mp3_writer.h"

namespace jelt::scenario::file_verbs {

namespace {

// The fields of a "tag" line: "title=My Song artist=Bob" gives the text after each
// "NAME=" up to the next field's name.
std::vector<std::pair<std::string, std::string>> TagFields(const std::string& text) {
  // A name counts only at the start of the text or after a space, so a name that ends another word
  // does not open a field.
  static const char* const kNames[] = {"title=", "artist=", "album=", "year=", "comment="};
  std::vector<std::pair<std::size_t, std::string>> starts;
  for (const char* name : kNames) {
    // Every occurrence is tried, and searching again from at + 1 moves past one that sits inside a
    // word.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
      if (at == 0 || text[at - 1] == ' ') starts.emplace_back(at, name);
    }
  }
  // Sorted by position, each value runs up to the space before the next name: "title=A B
  // year=1999" has title= at 0 and year= at 10, giving "A B" and "1999".
  std::sort(starts.begin(), starts.end());
  std::vector<std::pair<std::string, std::string>> fields;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t from = starts[i].first + starts[i].second.size();
    // A name right after another, as in "title= year=1", gives to == from and an empty value; a
    // name given twice yields two fields, and the later one is written last.
    const std::size_t to = i + 1 < starts.size() ? starts[i + 1].first - 1 : text.size();
    fields.emplace_back(starts[i].second, text.substr(from, to > from ? to - from : 0));
  }
  return fields;
}

// Any name not matched above falls to the comment, which TagFields only produces for "comment=".
bool WriteTagField(id3tag::Id3Tags& tags, const std::string& path, const std::string& name,
                   const std::string& value) {
  if (name == "title=") return tags.SetTagTitle(path, value);
  if (name == "artist=") return tags.SetTagArtist(path, value);
  if (name == "album=") return tags.SetTagAlbum(path, value);
  if (name == "year=") return tags.SetTagYear(path, value);
  return tags.SetTagComment(path, value);
}

}  // namespace

// The whole of the words is the path, spaces included; an empty line is misshapen before `change`
// is called.
LineResult ChangeAt(const ScriptLine& line, std::string_view doing,
                    const std::function<bool(const std::filesystem::path&)>& change) {
  if (line.words.empty()) return Misshapen();
  if (!change(line.words)) return Failed("cannot " + std::string(doing) + " " + line.words);
  return Done();
}

LineResult Ini(FileSide& side, const ScriptLine& line) {
  // SECTION and KEY are single words; the rest of the line, trimmed, is the value, which may hold
  // spaces or be empty.
  std::istringstream parts(line.words);
  std::string section, key;
  parts >> section >> key;
  if (key.empty()) return Misshapen();
  std::string value;
  std::getline(parts, value);
  const std::string path = platform::SettingsFileIn(side.disk.Paths(), side.program_directory);
  if (!platform::WriteIniValue(side.disk, section, key, Trim(value), path)) {
    return Failed("cannot write " + path);
  }
  return Done();
}

// The path may hold spaces: SECONDS and "vbr" are read from the end of the line.
LineResult Mp3(FileSide&, const ScriptLine& line) {
  std::vector<std::string> args = line.args;
  // vbr counts only as the third or later word, so a path and a number of seconds must come before
  // it.
  const bool vbr = args.size() >= 3 && args.back() == "vbr";
  if (vbr) args.pop_back();
  const std::optional<double> seconds =
      args.size() >= 2 ? ParseSeconds(args.back(), kLongestMp3Seconds) : std::nullopt;
  // Zero seconds, or a count that ParseSeconds refuses under kLongestMp3Seconds, is misshapen.
  if (!seconds || *seconds == 0) return Misshapen();
  // The path is the line's text before the words read from its end (one or two).
  std::string path = line.words;
  // One pass for the seconds and one more when vbr was dropped: "my song.mp3 10 vbr" loses " vbr",
  // then " 10", leaving "my song.mp3".
  for (std::size_t taken = 0; taken < line.args.size() - args.size() + 1; ++taken) {
    path.erase(path.find_last_of(" \t"));
    path.erase(path.find_last_not_of(" \t") + 1);
  }
  // WriteMp3 reports failure by runtime_error, which becomes a failed line here.
  try {
    sim::WriteMp3(path, sim::Mp3Spec{.seconds = *seconds, .vbr = vbr});
  } catch (const std::runtime_error&) {
    return Failed("cannot write " + path);
  }
  return Done();
}

LineResult File(FileSide&, const ScriptLine& line) {
  return ChangeAt(line, "write", [](const std::filesystem::path& path) {
    std::error_code error;
    // The parents' error is kept, so a write under a directory that could not be made still fails.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file << "jelt";
    file.flush();
    return !error && file.good();
  });
}

LineResult MakeDirectory(FileSide&, const ScriptLine& line) {
  return ChangeAt(line, "mkdir", [](const std::filesystem::path& path) {
    std::error_code error;
    // An existing directory is not an error, so mkdir of the same path twice succeeds.
    std::filesystem::create_directories(path, error);
    return !error;
  });
}

LineResult Remove(FileSide&, const ScriptLine& line) {
  return ChangeAt(line, "rm", [](const std::filesystem::path& path) {
    std::error_code error;
    // A path that does not exist removes nothing and still counts as done.
    std::filesystem::remove_all(path, error);
    return !error;
  });
}

// As "ln -s" makes it: a relative target is read from the link's directory.
LineResult Link(FileSide&, const ScriptLine& line) {
  // TARGET and LINK are separate words, so neither may hold spaces; the target is stored as given,
  // not checked.
  if (line.args.size() != 2) return Misshapen();
  std::error_code failed;
  const std::filesystem::path path(line.args[1]);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), failed);
  // An entry already at the link's path makes create_symlink fail, and the line with it.
  if (!failed) std::filesystem::create_symlink(line.args[0], path, failed);
  if (failed) return Failed("cannot link " + line.args[1]);
  return Done();
}

LineResult Tag(FileSide& side, const ScriptLine& line) {
  // The path ends at the first space; a path with no fields after it is misshapen.
  const std::size_t space = line.words.find(' ');
  const std::string path = line.words.substr(0, space);
  if (path.empty() || space == std::string::npos) return Misshapen();
  id3tag::Id3Tags tags(side.disk);
  // Fields are written in order of position; the first that fails stops the rest, and the earlier
  // ones stay written. Text with no field names writes nothing and is done.
  for (const auto& [name, value] : TagFields(line.words.substr(space + 1))) {
    if (!WriteTagField(tags, path, name, value)) return Failed("cannot write a tag to " + path);
  }
  return Done();
}

}  // namespace jelt::scenario::file_verbs
