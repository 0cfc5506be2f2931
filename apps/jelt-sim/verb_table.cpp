/*
 * Keeps every script verb in one constant table and dispatches lines through it: FindVerb matches
 * a line to a row by its verb, or by its verb and first argument for a family row, and RunLine
 * calls that row's handler with the stage. A handler answers done, misshapen or failed; RunLine
 * turns misshapen into the row's usage or, when that is empty, the family's usage built from the
 * family rows' forms. OnProgram and OnFiles adapt handlers that take one side of the stage to the
 * table's single handler type. PrintVerbTable walks the same rows in order, so row order governs
 * both matching and the README.
 */
#include "verb_table.h"

#include <array>

#include "file_verbs.h"
#include "verbs.h"
#include "window_verbs.h"

namespace jelt::scenario {

namespace {

// A verb that acts on the program's side, as the stage reaches it.
template <LineResult (*verb)(ProgramSide& program, const ScriptLine& line)>
LineResult OnProgram(Stage& stage, const ScriptLine& line) {
  // Each instantiation is an ordinary function of the table's handler type;
  // OnProgram<window_verbs::Select>, for instance, hands Select only stage.program_side and the
  // unchanged line.
  return verb(stage.program_side, line);
}

// A verb that acts on files, as the stage reaches them.
template <LineResult (*verb)(FileSide& side, const ScriptLine& line)>
LineResult OnFiles(Stage& stage, const ScriptLine& line) {
  // The same adapter for file handlers: only stage.file_side is passed on, so the mkdir, rm, link,
  // tag, mp3, file and ini rows reuse file_verbs functions as they are.
  return verb(stage.file_side, line);
}

// Whether "at" may put a line of the verb off.
constexpr bool kLater = true;
// Gives may_follow_at readable values in each row. Only start, wait and at are kNow, so At rejects
// them as its inner line: `at 5 wait 10` is misshapen, while `at 5 say Joe: hi` is scheduled.
constexpr bool kNow = false;

// What the rows that share one line of the README's table do.
constexpr std::string_view kWelcomeWindow = "opens or closes the client's welcome window";
// Paired rows share these constants so their what texts are identical: PrintVerbTable compares
// what by content between neighbours, so `fault refuse` and `fault accept` print as one README
// line only while they stay adjacent and their texts match exactly.
constexpr std::string_view kLinesTaken = "the client stops taking lines, or takes them again";
// Shared by fault open and fault write; both handlers pass args[1] as PATH to the file fault
// switches.
constexpr std::string_view kFileFaults =
    "from then on every open of the file at PATH by the program (to read it, write into it, "
    "replace it or wipe it) fails, or every write into it fails before a byte gets there; the "
    "script's own lines still reach the file";
constexpr std::string_view kLinksTaken =
    "the client ignores the links typed into its link box (it opens nothing), or obeys them "
    "again";
// Shared by offline and online, which are separate verbs rather than a family, so each of the two
// rows carries its own usage.
constexpr std::string_view kSignedOn =
    "the client refuses instant messages to NAME (not signed on), or takes them again; "
    "everyone else is signed on";
// Shared by three rows all named plain room, not a family: FindVerb returns the first of them for
// every room line, so only that row's usage is ever reported, and the other two add their forms to
// the same printed line.
constexpr std::string_view kRoomPlans =
    "what the service makes of the member's tries to enter the private room NAME (its name "
    "compared without spaces, in any case): the next K tries are answered that the room is "
    "full, then it lets him in; every try is answered with a message box holding TEXT (`room "
    "Vip answer We are sorry. That room cannot be entered`); or the client captions the room's "
    "window TEXT when he enters (`room Mo Town caption motown`)";
// buddylist open, close and stuck form a family, so a bare `buddylist` or one with an unknown word
// gets `buddylist takes open, close or stuck`.
constexpr std::string_view kBuddyList =
    "the client's buddy list window is open or closed; `buddylist stuck`: the key stroke that "
    "asks the client for it opens nothing, until `buddylist open` or `buddylist close`";
constexpr std::string_view kDirectories = "makes a directory, removes a file or directory";
// The three option rows make a family whose forms give `option takes Normal, Cont. or Rand`; all
// three call the same Option handler, which receives the line to tell them apart.
constexpr std::string_view kModeButtons = "clicks a mode button of the main window";

// clang-format off
constexpr std::array kVerbs = {
    //   name, form, at, handler, usage (empty: the family's),
    //   what it does
    Verb{"start", "start", kNow, verbs::Start, "",
         "starts the program (its whole start-up)"},
    Verb{"wait", "wait SECONDS", kNow, verbs::Wait,
         "wait takes a number of seconds, at most 21600 (six hours)",
         "lets that much virtual time pass, at most 21600 seconds (six hours) a line"},
    Verb{"say", "say NAME: TEXT", kLater, verbs::Say, "say takes NAME: TEXT",
         "NAME says TEXT in the room (TEXT is everything after the first \": \", spaces kept); "
         "the member's own lines go through the client as if he typed and sent them"},
    Verb{"type", "type TEXT", kLater, verbs::Type, "",
         "the member types TEXT into the input box without sending it (a draft)"},
    Verb{"key", "key TEXT", kLater, verbs::Key, "key takes the characters to press",
         "the member presses the keys of TEXT in the input box: each character reaches the "
         "client as a key stroke (WM_CHAR) and goes into the box at its caret, replacing what is "
         "selected, when the client gets to it (`type` replaces the whole box; after `type` the "
         "caret is at the end)"},
    Verb{"people", "people NAME, NAME, …", kLater, verbs::People, "",
         "who is in the room besides the member"},
    Verb{"welcome open", "welcome open", kLater, verbs::Welcome, "",
         kWelcomeWindow},
    Verb{"welcome close", "welcome close", kLater, verbs::Welcome, "",
         kWelcomeWindow},
    Verb{"offline", "offline NAME", kLater, verbs::Offline, "offline takes a screen name",
         kSignedOn},
    Verb{"online", "online NAME", kLater, verbs::Online, "online takes a screen name",
         kSignedOn},
    Verb{"upload", "upload TEXT", kLater, verbs::Upload, "upload takes a status text or done",
         "the client's upload window opens with that status text (`upload Now Uploading "
         "song.mp3`), or takes it when it is open; `upload done` closes it"},
    Verb{"download", "download FILE | CAPTION | TIMELEFT", kLater, verbs::Download,
         "download takes FILE | CAPTION | TIMELEFT, or done",
         "the client's download window opens (or takes the new texts): its first static "
         "\"Now Downloading FILE\", its caption CAPTION (`File Transfer - 42%`), its second "
         "static \"About TIMELEFT remaining.\"; `download done` closes it"},
    Verb{"room", "room NAME full K", kLater, verbs::Room,
         "room takes NAME full K, NAME answer TEXT or NAME caption TEXT", kRoomPlans},
    Verb{"room", "room NAME answer TEXT", kLater, verbs::Room, "", kRoomPlans},
    Verb{"room", "room NAME caption TEXT", kLater, verbs::Room, "", kRoomPlans},
    Verb{"buddylist open", "buddylist open", kLater, verbs::BuddyList, "",
         kBuddyList},
    Verb{"buddylist close", "buddylist close", kLater, verbs::BuddyList, "",
         kBuddyList},
    Verb{"buddylist stuck", "buddylist stuck", kLater, verbs::BuddyList, "",
         kBuddyList},
    Verb{"dialog", "dialog CAPTION", kLater, verbs::Dialog, "dialog takes a caption",
         "another program (neither the client nor AIM) shows a \"#32770\" dialog with that "
         "caption; it stays until it is closed"},
    Verb{"window", "window CAPTION", kLater, verbs::Window, "window takes a caption",
         "the client opens another client window with that caption"},
    Verb{"enter", "enter NAME", kLater, verbs::Enter, "enter takes a room's name",
         "the member goes into the room NAME himself: the client opens it in place of the room "
         "he is in, with the people set before"},
    Verb{"signon", "signon NAME", kLater, verbs::SignOn, "signon takes a screen name",
         "the client (started again if it was closed) signs NAME on, opens the welcome window "
         "and puts him in the room with the people set before"},
    Verb{"aim", "aim NAME", kLater, verbs::Aim, "aim takes a screen name or off",
         "AIM runs, signed on as NAME (started again if it ran); `aim off`: AIM is not running"},
    Verb{"aimoffline", "aimoffline NAME", kLater, verbs::AimOffline,
         "aimoffline takes a screen name",
         "AIM cannot reach NAME: a message to him brings up its \"Information\" notice"},
    Verb{"answer", "answer TEXT", kLater, OnProgram<window_verbs::Answer>, "",
         "the answer to the next input box (`answer` alone: an empty answer)"},
    Verb{"cancel", "cancel", kLater, OnProgram<window_verbs::Cancel>, "",
         "cancels the next input box (an input box with no answer queued is cancelled too)"},
    Verb{"menu", "menu [ITEM]", kLater, OnProgram<window_verbs::MenuChoice>, "menu takes one item's name",
         "the next popup menu that opens chooses the item of that name (the menu window's own "
         "names: `play`, `vi`, `set`, `ran`, `she`, `cm`, `end`, …); `menu` alone dismisses it. "
         "A greyed item, a separator, a submenu or a name the menu does not hold cannot be "
         "chosen: the menu closes with nothing chosen, as does a menu with no `menu` line "
         "queued"},
    Verb{"ini", "ini SECTION KEY VALUE…", kLater, OnFiles<file_verbs::Ini>, "ini takes SECTION KEY VALUE",
         "writes a value to the settings file"},
    Verb{"at", "at SECONDS LINE", kNow, verbs::At,
         "at takes SECONDS and a line (not at, wait or start)",
         "the script line happens that many seconds from now, so that it can come while the "
         "program is inside a wait (`at 1 say JoeBloggs: p 1`)"},
    Verb{"limit", "limit LINES", kLater, verbs::Limit, "limit takes a number of lines (1 or more)",
         "how many lines the room's transcript keeps (100 unless set)"},
    Verb{"fault slow", "fault slow K", kLater, verbs::FaultSlow,
         "fault slow takes a number of Enter presses",
         "the client ignores the next K Enter presses in the input box"},
    Verb{"fault refuse", "fault refuse", kLater, verbs::FaultRefuse, "",
         kLinesTaken},
    Verb{"fault accept", "fault accept", kLater, verbs::FaultAccept, "",
         kLinesTaken},
    Verb{"fault close", "fault close [SECONDS]", kLater, verbs::FaultClose,
         "fault close takes a number of seconds",
         "the client closes (all its windows gone), now or that many seconds from now"},
    Verb{"fault open", "fault open PATH", kLater, verbs::FaultOpen, "",
         kFileFaults},
    Verb{"fault write", "fault write PATH", kLater, verbs::FaultWrite, "",
         kFileFaults},
    Verb{"fault memory", "fault memory [off]", kLater, verbs::FaultMemory, "",
         "from then on every read of the client's memory by the program fails (the people "
         "list's items are read there), or, with `off`, reads again"},
    Verb{"fault torn", "fault torn", kLater, verbs::FaultTorn, "",
         "the program's next read of the room's transcript comes apart, as a read does when the "
         "client adds a line while it is being read"},
    Verb{"fault backwards", "fault backwards [off]", kLater, verbs::FaultBackwards, "",
         "from then on the room's transcript gives the starts of its lines going backwards "
         "(each line after the first starts where the one before it does), or, with `off`, in "
         "order again"},
    Verb{"fault nolink", "fault nolink", kLater, verbs::FaultNoLink, "",
         kLinksTaken},
    Verb{"fault link", "fault link", kLater, verbs::FaultLink, "",
         kLinksTaken},
    Verb{"mp3", "mp3 PATH SECONDS [vbr]", kLater, OnFiles<file_verbs::Mp3>,
         "mp3 takes PATH SECONDS [vbr], SECONDS more than 0 and at most 86400",
         "writes an MP3 file of that length (silent frames; directories made as needed); PATH "
         "may hold spaces, since SECONDS and `vbr` are read from the end of the line"},
    Verb{"file", "file PATH", kLater, OnFiles<file_verbs::File>, "file takes a path",
         "writes a small file that is not an MP3"},
    Verb{"pipe", "pipe PATH", kLater, verbs::Pipe, "pipe takes a path",
         "makes a named pipe that nobody writes into (directories made as needed): a file that "
         "a program waits on for ever when it opens it to read"},
    Verb{"mkdir", "mkdir PATH", kLater, OnFiles<file_verbs::MakeDirectory>, "mkdir takes a path",
         kDirectories},
    Verb{"rm", "rm PATH", kLater, OnFiles<file_verbs::Remove>, "rm takes a path",
         kDirectories},
    Verb{"link", "link TARGET PATH", kLater, OnFiles<file_verbs::Link>, "link takes TARGET and PATH",
         "makes PATH a symbolic link to TARGET (as `ln -s` does: a relative TARGET is read from "
         "PATH's directory)"},
    Verb{"tag", "tag PATH title=… artist=… album=… year=… comment=…", kLater, OnFiles<file_verbs::Tag>,
         "tag takes PATH and fields such as title=... artist=...",
         "puts an ID3v1 tag on a file (any of the fields, each running to the next field's "
         "name)"},
    Verb{"select", "select List4 N", kLater, OnProgram<window_verbs::Select>,
         "select takes List4 and an index (0-based, -1 for none)",
         "selects entry N (0-based; -1 for none) of the main window's play list"},
    Verb{"option Normal", "option Normal", kLater, OnProgram<window_verbs::Option>, "",
         kModeButtons},
    Verb{"option Cont.", "option Cont.", kLater, OnProgram<window_verbs::Option>, "",
         kModeButtons},
    Verb{"option Rand", "option Rand", kLater, OnProgram<window_verbs::Option>, "",
         kModeButtons},
    Verb{"click", "click FORM.CONTROL [N]", kLater, OnProgram<window_verbs::Click>, "click takes FORM.CONTROL [N]",
         "clicks a control of one of the program's windows, as a person would: any control "
         "that the window lists with a Click, such as `Form1.Label9` (PLay List), "
         "`Form3.Label1` (close), `Form5.Label4` (next), `Form10.Command1` (Set Tags), "
         "`Form9.Label14` (close), `Form8.Command1` (stop busting), `Form1.Label14` (close and end); with N, entry N (0-based) "
         "of a list box (`click Form3.List1 2`: the press, then the selection with its Click); "
         "a greyed control ignores it, and a window that is not loaded now is not there to "
         "click"},
    Verb{"dblclick", "dblclick FORM.CONTROL [N]", kLater, OnProgram<window_verbs::DblClick>,
         "dblclick takes FORM.CONTROL [N]",
         "double-clicks a control (`dblclick Form1.Label5`: the title strip), or entry N of a "
         "list box (`dblclick Form1.List4 0`: the click on the entry, then the double click)"},
    Verb{"press", "press FORM.CONTROL left|right", kLater, OnProgram<window_verbs::Press>,
         "press takes FORM.CONTROL and left or right",
         "a mouse button pressed on a control, such as `press Form1.List4 right` (the play list: "
         "the right button opens the menu)"},
    Verb{"drive", "drive NAME", kLater, OnProgram<window_verbs::PickDrive>, "drive takes a drive's name",
         "the person picks a drive in the directory chooser's drive list (`drive a:`; the "
         "simulated desktop has c:, the root of the disk, and a:, a floppy drive with nothing "
         "in it)"},
    Verb{"opendir", "opendir PATH", kLater, OnProgram<window_verbs::OpenDirectory>, "opendir takes a path",
         "the person opens that directory in the directory chooser's directory list"},
    Verb{"set", "set FORM.CONTROL VALUE", kLater, OnProgram<window_verbs::Set>, "set takes FORM.CONTROL and a value",
         "fills a text box of one of the program's windows with VALUE (everything after the one "
         "space that follows the name), such as `set Form10.Text4 1999`; nothing happens while "
         "the window is not loaded"},
    Verb{"form10", "form10 TextN VALUE", kLater, OnProgram<window_verbs::Form10>, "form10 takes TextN and a value",
         "`set Form10.TextN VALUE`: fills a box of the tag editor (Text1 artist, Text2 album, "
         "Text3 title, Text4 year, Text5 comment)"},
    Verb{"drag", "drag FORM.CONTROL LEFT TOP", kLater, OnProgram<window_verbs::Drag>,
         "drag takes FORM.CONTROL or FORM, then LEFT TOP",
         "a person presses the left button on that control (`drag FORM LEFT TOP`: on the "
         "window's background), drags, and lets go with the window's top-left corner at LEFT, "
         "TOP (twips), such as `drag Form7.List1 0 0`; a window that the program slides back "
         "onto the screen goes on from there"},
};
// clang-format on

// Whether the row is one of the family of rows that name `verb` and a first word.
bool InFamily(const Verb& row, std::string_view verb) {
  // Needs a longer name, the verb as its prefix and a space right after it, so verb fault matches
  // `fault slow` but not a row named exactly fault, and verb buddy does not match `buddylist
  // open`, because the character after the prefix is l.
  return row.name.size() > verb.size() && row.name.starts_with(verb) &&
         row.name[verb.size()] == ' ';
}

// What a family of rows takes, from their forms: "fault takes slow K, refuse, … or write
// PATH". Empty for a verb that has no family.
std::string FamilyUsage(std::string_view verb) {
  // Forms are collected in table order with the verb and its space cut off the front; InFamily
  // guarantees the name is longer than the verb, and each family row's form starts with the same
  // verb.
  std::vector<std::string_view> forms;
  for (const Verb& row : kVerbs) {
    if (InFamily(row, verb)) forms.push_back(row.form.substr(verb.size() + 1));
  }
  // A verb with no family rows, such as an unknown word, gives an empty string, which RunLine
  // reads as an unknown verb.
  if (forms.empty()) return "";
  std::string usage = std::string(verb) + " takes ";
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // Commas between forms, with or before the last: forms slow K, refuse, accept give `fault
    // takes slow K, refuse or accept`, since i is 1 and then 2 of 3 and only i + 1 == 3 picks or;
    // a single form gets no separator.
    if (i > 0) usage += i + 1 == forms.size() ? " or " : ", ";
    usage += forms[i];
  }
  return usage;
}

// A row's own usage wins; otherwise the verb is the name up to its first space, so `fault refuse`
// reports the whole fault family, and when find returns npos substr keeps the whole name.
std::string UsageOf(const Verb& row) {
  if (!row.usage.empty()) return std::string(row.usage);
  return FamilyUsage(row.name.substr(0, row.name.find(' ')));
}

}  // namespace

// The span views the static kVerbs array, so it stays valid for the whole run and lists the rows
// in table order.
std::span<const Verb> Verbs() {
  return kVerbs;
}

// Rows are tried in table order and the first match wins; for each row an exact name is checked
// before a family match on args[0]. `fault slow 3` has verb fault and args[0] slow, so it finds
// `fault slow`; `room Vip full 2` finds the first room row by its name. A line with no arguments
// can match only by exact name, so a bare `fault` returns null.
const Verb* FindVerb(const ScriptLine& line) {
  for (const Verb& row : kVerbs) {
    if (row.name == line.verb) return &row;
    if (!line.args.empty() && InFamily(row, line.verb) &&
        row.name.substr(line.verb.size() + 1) == line.args[0]) {
      return &row;
    }
  }
  return nullptr;
}

// A null row still gets a family's usage when the verb names one, so `fault bogus` and a bare
// `fault` both report what fault takes, while `dance` reports unknown verb 'dance'. The handler's
// kind picks the result: nullopt for done, the usage for misshapen, and the handler's own message
// for failed.
std::optional<std::string> RunLine(Stage& stage, const ScriptLine& line) {
  const Verb* row = FindVerb(line);
  if (row == nullptr) {
    const std::string family = FamilyUsage(line.verb);
    return family.empty() ? "unknown verb '" + line.verb + "'" : family;
  }
  const LineResult result = row->handler(stage, line);
  switch (result.kind) {
    case LineResult::Kind::kDone:
      return std::nullopt;
    case LineResult::Kind::kMisshapen:
      return UsageOf(*row);
    case LineResult::Kind::kFailed:
      return result.why;
  }
  // Reached only when result.kind holds none of the three enumerators; the line is then reported
  // as done.
  return std::nullopt;
}

// Neighbouring rows with equal what text collapse into one table line: each row opens with `| `
// or, after a matching neighbour, `, `, and only the last row of such a run writes ` | what |` and
// the newline. The welcome rows print as `| `welcome open`, `welcome close` | opens or closes the
// client's welcome window |`.
void PrintVerbTable(std::ostream& out) {
  out << "| verb | what it does |\n|---|---|\n";
  for (std::size_t i = 0; i < kVerbs.size(); ++i) {
    out << (i > 0 && kVerbs[i - 1].what == kVerbs[i].what ? ", " : "| ");
    out << '`' << kVerbs[i].form << '`';
    if (i + 1 == kVerbs.size() || kVerbs[i + 1].what != kVerbs[i].what)
      out << " | " << kVerbs[i].what << " |\n";
  }
}

}  // namespace jelt::scenario
