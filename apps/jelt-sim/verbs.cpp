#include "verbs.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "app/settings.h"
#include "id3tag/id3_tags.h"
#include "platform/ini_file.h"
#include "screen_name.h"
#include "script_numbers.h"
#include "sim/mp3_writer.h"

namespace jelt::scenario::verbs {

namespace {

constexpr std::string_view kAnsweredByHand = "the boxes are answered by hand here";
constexpr std::string_view kMenusByHand = "the menus are worked by hand here";
constexpr std::string_view kDraggedByHand = "the windows are dragged by hand here";

LineResult Done() {
  return LineResult::Done();
}
LineResult Misshapen() {
  return LineResult::Misshapen();
}
LineResult Failed(std::string why) {
  return LineResult::Failed(std::move(why));
}

// The names in "NAME, NAME, …", without the spaces around them; empty ones are dropped.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  for (std::string item; std::getline(stream, item, ',');) {
    item = Trim(item);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// The fields of a "tag" line: "title=My Song artist=Bob" gives the text after each
// "NAME=" up to the next field's name.
std::vector<std::pair<std::string, std::string>> TagFields(const std::string& text) {
  static const char* const kNames[] = {"title=", "artist=", "album=", "year=", "comment="};
  std::vector<std::pair<std::size_t, std::string>> starts;
  for (const char* name : kNames) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
      if (at == 0 || text[at - 1] == ' ') starts.emplace_back(at, name);
    }
  }
  std::sort(starts.begin(), starts.end());
  std::vector<std::pair<std::string, std::string>> fields;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t from = starts[i].first + starts[i].second.size();
    const std::size_t to = i + 1 < starts.size() ? starts[i + 1].first - 1 : text.size();
    fields.emplace_back(starts[i].second, text.substr(from, to > from ? to - from : 0));
  }
  return fields;
}

bool WriteTagField(id3tag::Id3Tags& tags, const std::string& path, const std::string& name,
                   const std::string& value) {
  if (name == "title=") return tags.SetTagTitle(path, value);
  if (name == "artist=") return tags.SetTagArtist(path, value);
  if (name == "album=") return tags.SetTagAlbum(path, value);
  if (name == "year=") return tags.SetTagYear(path, value);
  return tags.SetTagComment(path, value);
}

// A change of the file system at the path that the line's words name: `change` makes it and
// says whether it could; "cannot DOING PATH" when it could not.
LineResult ChangeAt(const ScriptLine& line, std::string_view doing,
                    const std::function<bool(const std::filesystem::path&)>& change) {
  if (line.words.empty()) return Misshapen();
  if (!change(line.words)) return Failed("cannot " + std::string(doing) + " " + line.words);
  return Done();
}

// Fills a text box of one of the program's windows, named "FORM.CONTROL", as the person types
// into it.
LineResult Fill(Stage& stage, const std::string& target, const std::string& value) {
  const auto fill = [&value](platform::Form& form, const std::string& control) {
    platform::TextBox* box = form.Find<platform::TextBox>(control);
    if (box != nullptr) box->SetTypedText(value);
    return box != nullptr;
  };
  std::string error;
  if (stage.OnControl(target, "text", fill, error)) return Done();
  return error.empty() ? Misshapen() : Failed(error);
}

// The first word of the rest, and the value: everything after the one space that follows it.
std::pair<std::string, std::string> TargetAndValue(const std::string& rest) {
  std::istringstream parts(rest);
  std::string target;
  parts >> target;
  std::string value;
  std::getline(parts, value);
  if (!value.empty() && value.front() == ' ') value.erase(0, 1);
  return {target, value};
}

}  // namespace

LineResult Start(Stage& stage, const ScriptLine&) {
  stage.session.StartProgram();
  return Done();
}

LineResult Wait(Stage& stage, const ScriptLine& line) {
  const std::optional<double> seconds =
      line.args.size() == 1 ? ParseSeconds(line.args[0], kLongestWaitSeconds) : std::nullopt;
  if (!seconds) return Misshapen();
  std::string error;
  if (!stage.Later(*seconds, error)) return Failed(error);
  stage.session.Wait(*seconds);
  return Done();
}

// "at SECONDS LINE": the line happens that many seconds from now, as an event of the world,
// so it can come while the program is inside a wait. What it makes of itself is known only
// then, and is reported under its own number.
LineResult At(Stage& stage, const ScriptLine& line) {
  const std::string_view rest = line.rest;
  const std::size_t from = std::min(rest.find_first_not_of(" \t"), rest.size());
  const std::size_t to = std::min(rest.find_first_of(" \t", from), rest.size());
  const std::optional<double> seconds = ParseSeconds(rest.substr(from, to - from));
  const std::size_t text = std::min(rest.find_first_not_of(" \t", to), rest.size());
  const ScriptLine later = SplitLine(rest.substr(text), line.number);
  const Verb* verb = FindVerb(later);
  if (!seconds || later.verb.empty() || (verb != nullptr && !verb->may_follow_at)) {
    return Misshapen();
  }
  std::string error;
  const std::optional<double> when = stage.Later(*seconds, error);
  if (!when) return Failed(error);
  stage.world.loop.ScheduleWorld(*when, [&stage, later] {
    if (const std::optional<std::string> failed = RunLine(stage, later))
      stage.FailLater(later.number, *failed);
  });
  return Done();
}

// The member's own lines go through the client, as if he typed and sent them.
LineResult Say(Stage& stage, const ScriptLine& line) {
  const std::size_t colon = line.rest.find(": ");
  if (colon == std::string::npos) return Misshapen();
  const std::string name = Trim(line.rest.substr(0, colon));
  const std::string text = line.rest.substr(colon + 2);
  sim::AolClient& client = stage.world.client;
  if (name == client.Member()) {
    client.MemberSends(text);
  } else {
    client.Say(name, text);
  }
  return Done();
}

LineResult Type(Stage& stage, const ScriptLine& line) {
  stage.world.client.MemberTypes(line.rest);
  return Done();
}

LineResult Key(Stage& stage, const ScriptLine& line) {
  if (line.rest.empty()) return Misshapen();
  stage.world.client.MemberKeys(line.rest);
  return Done();
}

LineResult People(Stage& stage, const ScriptLine& line) {
  stage.world.client.SetPeople(SplitList(line.words));
  return Done();
}

LineResult Welcome(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  if (line.args[0] == "open") {
    stage.world.client.OpenWelcome();
  } else {
    stage.world.client.CloseWelcome();
  }
  return Done();
}

LineResult Limit(Stage& stage, const ScriptLine& line) {
  const std::optional<std::size_t> lines =
      line.args.size() == 1 ? ParseWhole<std::size_t>(line.args[0], 1) : std::nullopt;
  if (!lines) return Misshapen();
  stage.world.client.SetTranscriptLimit(*lines);
  return Done();
}

LineResult Offline(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.SetOffline(line.words, true);
  return Done();
}

LineResult Online(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.SetOffline(line.words, false);
  return Done();
}

LineResult Upload(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  if (line.words == "done") {
    stage.world.client.CloseUpload();
  } else {
    stage.world.client.OpenUpload(line.words);
  }
  return Done();
}

// "download FILE | CAPTION | TIMELEFT", each part without the spaces around it.
LineResult Download(Stage& stage, const ScriptLine& line) {
  if (line.words == "done") {
    stage.world.client.CloseDownload();
    return Done();
  }
  std::vector<std::string> parts;
  std::stringstream stream(line.words);
  for (std::string part; std::getline(stream, part, '|');)
    parts.push_back(Trim(part));
  if (parts.size() != 3 || parts[0].empty()) return Misshapen();
  stage.world.client.OpenDownload(parts[0], parts[1], parts[2]);
  return Done();
}

// "room NAME full K", "room NAME answer TEXT", "room NAME caption TEXT": the name runs to the
// first of the three words that follows it, so that it may hold spaces.
LineResult Room(Stage& stage, const ScriptLine& line) {
  const std::vector<std::string>& args = line.args;
  for (std::size_t at = 1; at + 1 < args.size(); ++at) {
    const std::string& kind = args[at];
    if (kind != "full" && kind != "answer" && kind != "caption") continue;
    std::string name = args[0];
    for (std::size_t i = 1; i < at; ++i)
      name += " " + args[i];
    std::string text = args[at + 1];
    for (std::size_t i = at + 2; i < args.size(); ++i)
      text += " " + args[i];
    if (kind == "full") {
      const std::optional<int> tries =
          at + 2 == args.size() ? ParseWhole<int>(args[at + 1], 0) : std::nullopt;
      if (!tries) return Misshapen();
      stage.world.client.SetRoomFull(name, *tries);
    } else if (kind == "answer") {
      stage.world.client.SetRoomAnswer(name, text);
    } else {
      stage.world.client.SetRoomCaption(name, text);
    }
    return Done();
  }
  return Misshapen();
}

LineResult BuddyList(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  if (line.args[0] == "open") {
    stage.world.client.OpenBuddyList();
  } else if (line.args[0] == "close") {
    stage.world.client.CloseBuddyList();
  } else {
    stage.world.client.SetBuddyListStuck();
  }
  return Done();
}

LineResult Dialog(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.other.ShowDialog(line.words);
  return Done();
}

LineResult Window(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.OpenWindow(line.words);
  return Done();
}

LineResult Enter(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.EnterRoom(line.words);
  return Done();
}

LineResult SignOn(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  if (!FitsScreenName(line.words)) return Failed("signon takes " + std::string(kScreenNameRule));
  stage.world.client.SignOn(line.words);
  return Done();
}

LineResult Aim(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  if (line.words == "off") {
    stage.world.aim.Stop();
  } else {
    stage.world.aim.Start(line.words);
  }
  return Done();
}

LineResult AimOffline(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.aim.SetRefused(line.words, true);
  return Done();
}

LineResult Answer(Stage& stage, const ScriptLine& line) {
  if (stage.ui == nullptr) return Failed(std::string(kAnsweredByHand));
  stage.ui->QueueAnswer(line.rest);
  return Done();
}

LineResult Cancel(Stage& stage, const ScriptLine&) {
  if (stage.ui == nullptr) return Failed(std::string(kAnsweredByHand));
  stage.ui->QueueAnswer(std::nullopt);
  return Done();
}

LineResult MenuChoice(Stage& stage, const ScriptLine& line) {
  if (line.args.size() > 1) return Misshapen();
  if (stage.ui == nullptr) return Failed(std::string(kMenusByHand));
  stage.ui->QueueMenuChoice(line.args.empty() ? std::nullopt
                                              : std::optional<std::string>(line.args[0]));
  return Done();
}

LineResult FaultSlow(Stage& stage, const ScriptLine& line) {
  const std::optional<int> presses =
      line.args.size() == 2 ? ParseWhole<int>(line.args[1], 0) : std::nullopt;
  if (!presses) return Misshapen();
  stage.world.faults.IgnoreEnterPresses(*presses);
  return Done();
}

LineResult FaultRefuse(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.RefuseLines(true);
  return Done();
}

LineResult FaultAccept(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.RefuseLines(false);
  return Done();
}

LineResult FaultClose(Stage& stage, const ScriptLine& line) {
  if (line.args.size() == 1) {
    stage.world.faults.CloseClient();
    return Done();
  }
  const std::optional<double> seconds =
      line.args.size() == 2 ? ParseSeconds(line.args[1]) : std::nullopt;
  if (!seconds) return Misshapen();
  std::string error;
  const std::optional<double> when = stage.Later(*seconds, error);
  if (!when) return Failed(error);
  stage.world.faults.CloseClientAt(*when);
  return Done();
}

LineResult FaultOpen(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 2) return Misshapen();
  stage.world.faults.FailFileOpens(line.args[1], true);
  return Done();
}

LineResult FaultWrite(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 2) return Misshapen();
  stage.world.faults.FailFileWrites(line.args[1], true);
  return Done();
}

LineResult FaultNoLink(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.IgnoreLinks(true);
  return Done();
}

LineResult FaultLink(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.IgnoreLinks(false);
  return Done();
}

// The program reads the client's memory (the people list's items); those reads fail.
LineResult FaultMemory(Stage& stage, const ScriptLine& line) {
  const bool off = line.args.size() == 2 && line.args[1] == "off";
  if (line.args.size() != 1 && !off) return Misshapen();
  stage.world.faults.FailMemoryReads(stage.world.client.ProcessId(), !off);
  return Done();
}

LineResult FaultTorn(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.TearTranscriptReads(1);
  return Done();
}

LineResult FaultBackwards(Stage& stage, const ScriptLine& line) {
  const bool off = line.args.size() == 2 && line.args[1] == "off";
  if (line.args.size() != 1 && !off) return Misshapen();
  stage.world.faults.GiveStartsBackwards(!off);
  return Done();
}

LineResult Ini(Stage& stage, const ScriptLine& line) {
  std::istringstream parts(line.words);
  std::string section, key;
  parts >> section >> key;
  if (key.empty()) return Misshapen();
  std::string value;
  std::getline(parts, value);
  const std::string path =
      platform::SettingsFilePath(stage.world.disk.Paths(), stage.world.process);
  if (!platform::WriteIniValue(stage.world.disk, section, key, Trim(value), path)) {
    return Failed("cannot write " + path);
  }
  return Done();
}

// The path may hold spaces: SECONDS and "vbr" are read from the end of the line.
LineResult Mp3(Stage&, const ScriptLine& line) {
  std::vector<std::string> args = line.args;
  const bool vbr = args.size() >= 3 && args.back() == "vbr";
  if (vbr) args.pop_back();
  const std::optional<double> seconds =
      args.size() >= 2 ? ParseSeconds(args.back(), kLongestMp3Seconds) : std::nullopt;
  if (!seconds || *seconds == 0) return Misshapen();
  // The path is the line's text before the words read from its end (one or two).
  std::string path = line.words;
  for (std::size_t taken = 0; taken < line.args.size() - args.size() + 1; ++taken) {
    path.erase(path.find_last_of(" \t"));
    path.erase(path.find_last_not_of(" \t") + 1);
  }
  try {
    sim::WriteMp3(path, sim::Mp3Spec{.seconds = *seconds, .vbr = vbr});
  } catch (const std::runtime_error&) {
    return Failed("cannot write " + path);
  }
  return Done();
}

LineResult File(Stage&, const ScriptLine& line) {
  return ChangeAt(line, "write", [](const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file << "jelt";
    file.flush();
    return !error && file.good();
  });
}

// A named pipe that nobody writes into: whoever opens it to read waits for ever.
LineResult Pipe(Stage&, const ScriptLine& line) {
  return ChangeAt(line, "make a pipe at", [](const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return !error && ::mkfifo(path.c_str(), 0644) == 0;
  });
}

LineResult MakeDirectory(Stage&, const ScriptLine& line) {
  return ChangeAt(line, "mkdir", [](const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
  });
}

LineResult Remove(Stage&, const ScriptLine& line) {
  return ChangeAt(line, "rm", [](const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
  });
}

// As "ln -s" makes it: a relative target is read from the link's directory.
LineResult Link(Stage&, const ScriptLine& line) {
  if (line.args.size() != 2) return Misshapen();
  std::error_code failed;
  const std::filesystem::path path(line.args[1]);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), failed);
  if (!failed) std::filesystem::create_symlink(line.args[0], path, failed);
  if (failed) return Failed("cannot link " + line.args[1]);
  return Done();
}

LineResult Tag(Stage& stage, const ScriptLine& line) {
  const std::size_t space = line.words.find(' ');
  const std::string path = line.words.substr(0, space);
  if (path.empty() || space == std::string::npos) return Misshapen();
  id3tag::Id3Tags tags(stage.world.disk);
  for (const auto& [name, value] : TagFields(line.words.substr(space + 1))) {
    if (!WriteTagField(tags, path, name, value)) return Failed("cannot write a tag to " + path);
  }
  return Done();
}

LineResult Select(Stage& stage, const ScriptLine& line) {
  const std::optional<int> index = line.args.size() == 2 && line.args[0] == "List4"
                                       ? ParseWhole<int>(line.args[1], -1)
                                       : std::nullopt;
  if (!index) return Misshapen();
  std::string error;
  stage.OnWindow(
      "Form1",
      [&](platform::Form& form) { form.Get<platform::ListBox>("List4").SetListIndex(*index); },
      error);
  return Done();
}

// The rows name the three modes; the line's one word is one of them.
LineResult Option(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  const std::string& name = line.args[0];
  const int mode = name == "Normal"  ? player::kNormal
                   : name == "Cont." ? player::kContinuous
                                     : player::kRandom;
  std::string error;
  stage.OnWindow(
      "Form1", [&](platform::Form& form) { form.Get<platform::OptionGroup>("modes").Select(mode); },
      error);
  return Done();
}

namespace {

// A person's click, or double click, on an entry of a list box: the press, the selection
// with its Click (raised anew when the entry was already selected), then the double click.
LineResult ClickEntry(Stage& stage, const ScriptLine& line, bool twice) {
  const std::optional<int> index = ParseWhole<int>(line.args[1], 0);
  if (!index) return Misshapen();
  bool beyond = false;
  const auto pick = [&](platform::Form& form, const std::string& control) {
    platform::ListBox* list = form.Find<platform::ListBox>(control);
    if (list == nullptr) return false;
    if (*index >= list->ListCount()) {
      beyond = true;
      return true;
    }
    const platform::EventArgs args{.index = *index, .button = platform::MouseButton::kLeft};
    form.Fire(control, platform::Event::kMouseDown, args);
    if (list->ListIndex() == *index) {
      form.Fire(control, platform::Event::kClick, args);
    } else {
      list->SetListIndex(*index);
    }
    if (twice) form.Fire(control, platform::Event::kDblClick, args);
    return true;
  };
  std::string error;
  if (!stage.OnControl(line.args[0], "an entry", pick, error))
    return error.empty() ? Misshapen() : Failed(error);
  if (beyond) return Failed(line.args[0] + " has no entry " + line.args[1]);
  return Done();
}

// "click FORM.CONTROL", "dblclick FORM.CONTROL", or either with an entry of a list box.
LineResult ClickOn(Stage& stage, const ScriptLine& line, platform::Event event,
                   const std::string& takes) {
  if (line.args.size() == 2) return ClickEntry(stage, line, event == platform::Event::kDblClick);
  if (line.args.size() != 1) return Misshapen();
  const auto click = [event](platform::Form& form, const std::string& control) {
    return form.Fire(control, event);
  };
  std::string error;
  if (stage.OnControl(line.words, takes, click, error)) return Done();
  return error.empty() ? Misshapen() : Failed(error);
}

}  // namespace

LineResult Click(Stage& stage, const ScriptLine& line) {
  return ClickOn(stage, line, platform::Event::kClick, "a click");
}

LineResult DblClick(Stage& stage, const ScriptLine& line) {
  return ClickOn(stage, line, platform::Event::kDblClick, "a double click");
}

LineResult Press(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 2 || (line.args[1] != "left" && line.args[1] != "right"))
    return Misshapen();
  const platform::EventArgs args{.button = line.args[1] == "left" ? platform::MouseButton::kLeft
                                                                  : platform::MouseButton::kRight};
  const auto press = [&args](platform::Form& form, const std::string& control) {
    return form.Fire(control, platform::Event::kMouseDown, args);
  };
  std::string error;
  if (stage.OnControl(line.args[0], "a mouse press", press, error)) return Done();
  return error.empty() ? Misshapen() : Failed(error);
}

LineResult Set(Stage& stage, const ScriptLine& line) {
  const auto [target, value] = TargetAndValue(line.rest);
  return Fill(stage, target, value);
}

// "form10 TextN VALUE" is a shorter "set Form10.TextN VALUE".
LineResult Form10(Stage& stage, const ScriptLine& line) {
  const auto [box, value] = TargetAndValue(line.rest);
  return Fill(stage, "Form10." + box, value);
}

// "drag FORM.CONTROL LEFT TOP" presses on the control, "drag FORM LEFT TOP" on the window's
// background; the person lets go with the window's corner there. A press that starts no
// drag leaves nothing behind for the next one.
LineResult Drag(Stage& stage, const ScriptLine& line) {
  const std::vector<std::string>& args = line.args;
  const std::optional<int> left =
      args.size() == 3 ? ParseWhole<int>(args[1], -1000000) : std::nullopt;
  const std::optional<int> top =
      args.size() == 3 ? ParseWhole<int>(args[2], -1000000) : std::nullopt;
  if (!left || !top) return Misshapen();
  if (stage.ui == nullptr) return Failed(std::string(kDraggedByHand));
  stage.ui->SetDrop(ui::HeadlessUi::Drop{*left, *top});
  const platform::EventArgs press{.button = platform::MouseButton::kLeft};
  std::string error;
  bool pressed = false;
  if (args[0].find('.') == std::string::npos) {
    if (stage.OnWindow(
            args[0],
            [&](platform::Form& form) {
              pressed = form.FireOnWindow(platform::Event::kMouseDown, press);
            },
            error) &&
        !pressed)
      error = args[0] + " cannot be dragged by its background";
  } else {
    const auto act = [&press](platform::Form& form, const std::string& control) {
      return form.Fire(control, platform::Event::kMouseDown, press);
    };
    if (!stage.OnControl(args[0], "a mouse press", act, error) && error.empty())
      error = "drag takes FORM.CONTROL or FORM, then LEFT TOP";
  }
  stage.ui->SetDrop(std::nullopt);
  return error.empty() ? Done() : Failed(error);
}

// "drive NAME": the person picks a drive in the directory chooser's drive list.
LineResult PickDrive(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  bool found = true;
  std::string error;
  if (!stage.OnWindow(
          "Form2",
          [&](platform::Form& form) {
            found = form.Get<platform::ListBox>("Drive1").SelectName(line.args[0]);
          },
          error))
    return Failed(error);
  if (!found) return Failed("Form2 has no drive " + line.args[0]);
  return Done();
}

// "opendir PATH": the person opens a directory in the directory chooser's list; only a
// directory that can be read opens.
LineResult OpenDirectory(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  bool opened = true;
  std::string error;
  if (!stage.OnWindow(
          "Form2",
          [&](platform::Form& form) {
            opened = form.Get<platform::DirList>("Dir1").SetPath(line.words);
          },
          error))
    return Failed(error);
  if (!opened) return Failed("Form2 cannot open " + line.words);
  return Done();
}

}  // namespace jelt::scenario::verbs
