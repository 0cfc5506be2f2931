#include "programs/client/gdi/client_look.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "programs/client/chat_room.h"
#include "programs/client/input_box.h"
#include "programs/client/people_list.h"
#include "programs/client/transcript_box.h"

namespace jelt::programs::client {

namespace {

// The sizes the windows take, in pixels.
constexpr int kFrameWidth = 1000;
constexpr int kFrameHeight = 640;
constexpr int kFramePosition = 40;
constexpr int kUploadPosition = 120;
constexpr int kToolbarHeight = 40;
constexpr int kToolbarIconSize = 32;
constexpr int kLinkBoxWidth = 260;
constexpr int kMargin = 8;
constexpr int kCaptionHeight = 22;
constexpr int kRowHeight = 22;
constexpr int kListRowHeight = 18;
constexpr int kIconWidth = 64;
constexpr int kIconHeight = 26;
constexpr int kRoomWidth = 620;
constexpr int kPeopleWidth = 170;
constexpr int kSideWidth = 330;
constexpr int kSideHeight = 240;
// Each client window on the right lies this much below the one before it.
constexpr int kSideStep = 28;
constexpr int kUploadWidth = 320;
constexpr int kUploadHeight = 160;

// The kinds of window the client draws, by class (and, for "RICHCNTL", by what it holds).
enum class Kind {
  kOther,  // a class of Windows' own: not the client's to draw
  kFrame,
  kBar,  // the toolbar, its frame, the link box's frame and the upload window
  kClientWindow,
  kTranscript,
  kInput,
  kText,  // a "RICHCNTL" or "_AOL_Edit" that only holds its window text
  kList,
  kIcon,
  kStatic,
  kCheckbox,
  kGauge,
  kImage,
};

std::string ClassOf(HWND hwnd) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

Kind KindOf(HWND hwnd) {
  struct Row {
    const char* class_name;
    Kind kind;
  };
  constexpr Row kRows[] = {
      {"AOL Frame25", Kind::kFrame},  {"AOL Toolbar", Kind::kBar},
      {"_AOL_Toolbar", Kind::kBar},   {"_AOL_Combobox", Kind::kBar},
      {"_AOL_Modal", Kind::kBar},     {"AOL Child", Kind::kClientWindow},
      {"_AOL_Listbox", Kind::kList},  {"_AOL_Icon", Kind::kIcon},
      {"_AOL_Static", Kind::kStatic}, {"_AOL_Checkbox", Kind::kCheckbox},
      {"_AOL_Edit", Kind::kText},     {"_AOL_Gauge", Kind::kGauge},
      {"_AOL_Image", Kind::kImage},
  };
  const std::string name = ClassOf(hwnd);
  if (name == "RICHCNTL") {
    if (ClientWindow::Of<TranscriptBox>(hwnd) != nullptr) return Kind::kTranscript;
    if (ClientWindow::Of<InputBox>(hwnd) != nullptr) return Kind::kInput;
    return Kind::kText;
  }
  for (const Row& row : kRows) {
    if (name == row.class_name) return row.kind;
  }
  return Kind::kOther;
}

std::string CaptionOf(HWND hwnd) {
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  const int length = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
  return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

RECT ClientRectOf(HWND hwnd) {
  RECT rect{};
  GetClientRect(hwnd, &rect);
  return rect;
}

// A window moved or sized is painted whole again: what it shows hangs on its size (the
// transcript's last lines at its bottom), so no part of it is kept from where it was.
void Place(HWND hwnd, int x, int y, int width, int height) {
  SetWindowPos(hwnd, nullptr, x, y, std::max(width, 0), std::max(height, 0),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  InvalidateRect(hwnd, nullptr, TRUE);
}

HFONT NormalFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HFONT BoldFont() {
  static const HFONT font =
      CreateFontA(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
  return font;
}

// A transcript line as a person reads it: "NAME: TEXT", the HTML of the text stripped to
// what it says, and any control character (a line break a person typed, a NUL) a space.
std::string Readable(const std::string& line) {
  struct Entity {
    const char* name;
    char text;
  };
  constexpr Entity kEntities[] = {{"&lt;", '<'},   {"&gt;", '>'},   {"&amp;", '&'},
                                  {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
  std::string out;
  const std::size_t tab = line.find(":\t");
  std::size_t i = 0;
  if (tab != std::string::npos) {
    out = line.substr(0, tab) + ": ";
    i = tab + 2;
  }
  while (i < line.size()) {
    const char c = line[i];
    if (c == '<') {
      const std::size_t end = line.find('>', i);
      if (end == std::string::npos) break;
      i = end + 1;
      continue;
    }
    if (c == '&') {
      const Entity* found = nullptr;
      for (const Entity& entity : kEntities) {
        if (line.compare(i, std::strlen(entity.name), entity.name) == 0) found = &entity;
      }
      if (found != nullptr) {
        out.push_back(found->text);
        i += std::strlen(found->name);
        continue;
      }
    }
    out.push_back(static_cast<unsigned char>(c) < 32 ? ' ' : c);
    ++i;
  }
  return out;
}

// ---- Layout ----------------------------------------------------------------------------

// The toolbar's icons in a row, and the link box after them.
void ArrangeToolbar(HWND toolbar) {
  int x = kMargin / 2;
  const int top = (kToolbarHeight - kToolbarIconSize) / 2;
  for (const HWND child : ChildrenOf(toolbar)) {
    if (KindOf(child) == Kind::kIcon) {
      Place(child, x, top, kToolbarIconSize, kToolbarIconSize);
      x += kToolbarIconSize + 2;
    } else {
      Place(child, x + kMargin, (kToolbarHeight - kRowHeight) / 2, kLinkBoxWidth, kRowHeight);
    }
  }
}

// The chat room: the transcript with the input box and the icons under it on the left, the
// people on the right ("People Here:" above the list, the other statics under it).
void ArrangeRoom(HWND hwnd, const ChatRoom& room) {
  const RECT area = ClientRectOf(hwnd);
  const int side_x = area.right - kMargin - kPeopleWidth;
  const int left_width = side_x - 2 * kMargin;
  const int icons_y = area.bottom - kMargin - kIconHeight;
  const int input_y = icons_y - kMargin - kIconHeight;
  const int top = kCaptionHeight + kMargin;
  Place(room.TranscriptWindow(), kMargin, top, left_width, input_y - kMargin - top);
  Place(room.InputWindow(), kMargin, input_y, left_width, kIconHeight);
  int icon_x = kMargin;
  int static_y = top;
  bool first_static = true;
  for (const HWND child : ChildrenOf(hwnd)) {
    const Kind kind = KindOf(child);
    if (kind == Kind::kIcon) {
      Place(child, icon_x, icons_y, kIconWidth, kIconHeight);
      icon_x += kIconWidth + kMargin;
    } else if (kind == Kind::kStatic && first_static) {
      Place(child, side_x, top, kPeopleWidth, kRowHeight);
      first_static = false;
    } else if (kind == Kind::kStatic) {
      static_y = std::max<int>(static_y, area.bottom - kMargin - 2 * kRowHeight);
      Place(child, side_x, static_y, kPeopleWidth, kRowHeight);
      static_y += kRowHeight;
    }
  }
  const int list_y = top + kRowHeight;
  Place(room.PeopleWindow(), side_x, list_y, kPeopleWidth,
        area.bottom - kMargin - 2 * kRowHeight - kMargin - list_y);
}

// Any other window with windows inside: one below the other in the order they were made,
// full width, and the icons in rows at the bottom.
void ArrangeStacked(HWND hwnd, int top) {
  const RECT area = ClientRectOf(hwnd);
  const int width = area.right - 2 * kMargin;
  const int per_row = std::max(1, (width + kMargin) / (kIconWidth + kMargin));
  std::vector<HWND> icons;
  int y = top;
  for (const HWND child : ChildrenOf(hwnd)) {
    int height = kRowHeight;
    switch (KindOf(child)) {
      case Kind::kIcon:
        icons.push_back(child);
        continue;
      case Kind::kImage:
        height = 3 * kRowHeight;
        break;
      case Kind::kList:
      case Kind::kText:
        height = ClassOf(child) == "_AOL_Edit" ? kRowHeight : 4 * kRowHeight;
        break;
      default:
        break;
    }
    Place(child, kMargin, y, width, height);
    y += height + kMargin / 2;
  }
  const int rows = (static_cast<int>(icons.size()) + per_row - 1) / per_row;
  int icons_y = std::max<int>(y, area.bottom - kMargin - rows * (kIconHeight + kMargin / 2));
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const int column = static_cast<int>(i) % per_row;
    if (i > 0 && column == 0) icons_y += kIconHeight + kMargin / 2;
    Place(icons[i], kMargin + column * (kIconWidth + kMargin), icons_y, kIconWidth, kIconHeight);
  }
}

// The chat room fills the left of the main window below the toolbar, as wide as the other
// client windows leave it, and follows the main window's size. Every other client window lies
// on the right of it: one just made below the last there, the others where they were.
void PlaceClientWindows(HWND mdi) {
  const RECT area = ClientRectOf(mdi);
  const int room_width = std::max<int>(kRoomWidth, area.right - kSideWidth - 3 * kMargin);
  const int side_x = room_width + 2 * kMargin;
  const int side_width = std::min<int>(kSideWidth, area.right - side_x - kMargin);
  int placed_on_side = 0;
  std::vector<HWND> fresh;
  for (const HWND child : ChildrenOf(mdi)) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, mdi, reinterpret_cast<POINT*>(&rect), 2);
    if (ClientWindow::Of<ChatRoom>(child) != nullptr) {
      Place(child, kMargin, kMargin, room_width, area.bottom - 2 * kMargin);
    } else if (rect.right > rect.left) {
      if (rect.left != side_x) Place(child, side_x, rect.top, side_width, kSideHeight);
      ++placed_on_side;
    } else {
      fresh.push_back(child);
    }
  }
  for (const HWND child : fresh) {
    const int y = kMargin + (placed_on_side++ % 8) * kSideStep;
    Place(child, side_x, y, side_width, kSideHeight);
  }
}

void ArrangeFrame(HWND frame) {
  const RECT area = ClientRectOf(frame);
  for (const HWND child : ChildrenOf(frame)) {
    if (ClassOf(child) == "MDIClient") {
      Place(child, 0, kToolbarHeight, area.right, area.bottom - kToolbarHeight);
      PlaceClientWindows(child);
    } else {
      Place(child, 0, 0, area.right, kToolbarHeight);
    }
  }
}

void Arrange(HWND hwnd) {
  switch (KindOf(hwnd)) {
    case Kind::kFrame:
      ArrangeFrame(hwnd);
      break;
    case Kind::kBar:
      if (ClassOf(hwnd) == "_AOL_Toolbar") {
        ArrangeToolbar(hwnd);
      } else if (ClassOf(hwnd) == "_AOL_Modal") {
        ArrangeStacked(hwnd, kMargin);
      } else {
        const RECT area = ClientRectOf(hwnd);
        for (const HWND child : ChildrenOf(hwnd))
          Place(child, 0, 0, area.right, area.bottom);
      }
      break;
    case Kind::kClientWindow:
      if (const ChatRoom* room = ClientWindow::Of<ChatRoom>(hwnd)) {
        ArrangeRoom(hwnd, *room);
      } else {
        ArrangeStacked(hwnd, kCaptionHeight + kMargin);
      }
      break;
    default:
      break;
  }
}

// ---- Painting --------------------------------------------------------------------------

void Fill(HDC dc, const RECT& rect, int color) {
  FillRect(dc, &rect, GetSysColorBrush(color));
}

RECT Inset(RECT rect, int by) {
  InflateRect(&rect, -by, -by);
  return rect;
}

// A white box with a sunken edge, as an edit control or a list box has; the rect inside.
RECT PaintBox(HDC dc, RECT rect) {
  Fill(dc, rect, COLOR_WINDOW);
  DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
  return Inset(rect, 4);
}

void PaintText(HDC dc, const std::string& text, RECT rect, UINT format) {
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

// The last lines, the newest at the bottom, each wrapped to the width, as far up as they go.
void PaintTranscript(HDC dc, const RECT& area, TranscriptBox& transcript) {
  const RECT inside = PaintBox(dc, area);
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  const auto& lines = transcript.Lines().Lines();
  int bottom = inside.bottom;
  for (auto line = lines.rbegin(); line != lines.rend() && bottom > inside.top; ++line) {
    const std::string text = Readable(*line);
    RECT measure{inside.left, 0, inside.right, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &measure,
              DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    const int height = measure.bottom - measure.top;
    const RECT row{inside.left, bottom - height, inside.right, bottom};
    PaintText(dc, text, row, DT_WORDBREAK);
    bottom -= height;
  }
}

int TextWidth(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The draft on one line, scrolled so that the caret shows, the selection highlighted, and the
// caret while the box has the keyboard.
void PaintInput(HDC dc, HWND hwnd, const RECT& area, const InputBox& input) {
  const RECT inside = PaintBox(dc, area);
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  const std::string& draft = input.Draft();
  const std::size_t start = std::min(input.SelectionStart(), draft.size());
  const std::size_t end = std::min(input.SelectionEnd(), draft.size());
  const int caret = TextWidth(dc, draft.substr(0, end));
  const int width = inside.right - inside.left - 2;
  const int x = inside.left - std::max(0, caret - width);
  const int y = inside.top + (inside.bottom - inside.top - kListRowHeight) / 2 + 2;
  TextOutA(dc, x, y, draft.c_str(), static_cast<int>(draft.size()));
  if (start < end) {
    const std::string selected = draft.substr(start, end - start);
    const int from = x + TextWidth(dc, draft.substr(0, start));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    TextOutA(dc, from, y, selected.c_str(), static_cast<int>(selected.size()));
  }
  if (GetFocus() == hwnd) {
    PatBlt(dc, x + caret, inside.top + 1, 1, inside.bottom - inside.top - 2, BLACKNESS);
  }
}

void PaintList(HDC dc, const RECT& area, const std::vector<std::string>& names, int selected) {
  const RECT inside = PaintBox(dc, area);
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int top = inside.top + static_cast<int>(i) * kListRowHeight;
    const RECT row{inside.left, top, inside.right, top + kListRowHeight};
    const bool chosen = static_cast<int>(i) == selected;
    if (chosen) Fill(dc, row, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    PaintText(dc, " " + names[i], row, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
}

// A client window's own caption strip (the windows inside the main window have no frame of
// Windows' own) and its raised edge.
void PaintClientWindow(HDC dc, HWND hwnd, const RECT& area) {
  Fill(dc, area, COLOR_BTNFACE);
  RECT edge = area;
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  const RECT strip{area.left + 2, area.top + 2, area.right - 2, area.top + kCaptionHeight};
  Fill(dc, strip, COLOR_ACTIVECAPTION);
  SelectObject(dc, BoldFont());
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  const RECT text{strip.left + 6, strip.top, strip.right - 6, strip.bottom};
  PaintText(dc, CaptionOf(hwnd), text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void Paint(HWND hwnd, Kind kind) {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(hwnd, &paint);
  const RECT area = ClientRectOf(hwnd);
  SelectObject(dc, NormalFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  switch (kind) {
    case Kind::kClientWindow:
      PaintClientWindow(dc, hwnd, area);
      break;
    case Kind::kTranscript:
      PaintTranscript(dc, area, *ClientWindow::Of<TranscriptBox>(hwnd));
      break;
    case Kind::kInput:
      PaintInput(dc, hwnd, area, *ClientWindow::Of<InputBox>(hwnd));
      break;
    case Kind::kText: {
      const RECT inside = PaintBox(dc, area);
      PaintText(dc, Readable(CaptionOf(hwnd)), inside, DT_WORDBREAK);
      break;
    }
    case Kind::kList:
      if (const PeopleList* people = ClientWindow::Of<PeopleList>(hwnd)) {
        PaintList(dc, area, people->Names(), people->Selected());
      } else {
        PaintList(dc, area, {}, -1);
      }
      break;
    case Kind::kIcon: {
      Fill(dc, area, COLOR_BTNFACE);
      RECT edge = area;
      DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
      PaintText(dc, CaptionOf(hwnd), area, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
      break;
    }
    case Kind::kStatic:
      Fill(dc, area, COLOR_BTNFACE);
      PaintText(dc, CaptionOf(hwnd), area, DT_WORDBREAK);
      break;
    case Kind::kCheckbox: {
      Fill(dc, area, COLOR_BTNFACE);
      const bool checked = SendMessageA(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
      RECT box{area.left, area.top + 3, area.left + 14, area.top + 17};
      DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0));
      const RECT text{area.left + 20, area.top, area.right, area.bottom};
      PaintText(dc, CaptionOf(hwnd), text, DT_SINGLELINE | DT_VCENTER);
      break;
    }
    case Kind::kGauge:
      Fill(dc, area, COLOR_BTNFACE);
      PaintBox(dc, Inset(area, 2));
      break;
    case Kind::kImage:
      Fill(dc, area, COLOR_ACTIVECAPTION);
      break;
    default:
      Fill(dc, area, COLOR_BTNFACE);
      break;
  }
  EndPaint(hwnd, &paint);
}

HWND InputOfRoomIn(HWND frame) {
  for (const HWND child : ChildrenOf(frame)) {
    if (ClassOf(child) != "MDIClient") continue;
    for (const HWND window : ChildrenOf(child)) {
      if (const ChatRoom* room = ClientWindow::Of<ChatRoom>(window)) return room->InputWindow();
    }
  }
  return nullptr;
}

}  // namespace

std::optional<LRESULT> LookAnswer(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const Kind kind = KindOf(hwnd);
  if (kind == Kind::kOther) return std::nullopt;
  switch (message) {
    case WM_PAINT:
      Paint(hwnd, kind);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // every window fills its whole area as it paints
    case WM_SIZE:
      Arrange(hwnd);
      return std::nullopt;
    case WM_PARENTNOTIFY:
      if (LOWORD(wparam) == WM_CREATE) Arrange(hwnd);
      return std::nullopt;
    case WM_SETCURSOR:
      if (LOWORD(lparam) != HTCLIENT) return std::nullopt;
      SetCursor(LoadCursorA(nullptr, kind == Kind::kInput ? IDC_IBEAM : IDC_ARROW));
      return TRUE;
    case WM_LBUTTONDOWN:
      if (kind == Kind::kInput) SetFocus(hwnd);
      return std::nullopt;
    case WM_SETFOCUS:
      if (kind == Kind::kFrame) {
        if (const HWND input = InputOfRoomIn(hwnd)) SetFocus(input);
        return 0;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void LookAfter(HWND hwnd, UINT message) {
  if (message == WM_NCDESTROY) return;
  switch (message) {
    case WM_SETTEXT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case BM_SETCHECK:
      InvalidateRect(hwnd, nullptr, TRUE);
      return;
    case WM_CREATE:
      if (KindOf(hwnd) == Kind::kFrame) {
        Place(hwnd, kFramePosition, kFramePosition, kFrameWidth, kFrameHeight);
      } else if (ClassOf(hwnd) == "_AOL_Modal") {
        Place(hwnd, kUploadPosition, kUploadPosition, kUploadWidth, kUploadHeight);
      } else if (const HWND parent = GetParent(hwnd); ClassOf(parent) == "MDIClient") {
        // Windows' MDI client tells nobody of the windows made inside it.
        PlaceClientWindows(parent);
      }
      return;
    default:
      return;
  }
}

}  // namespace jelt::programs::client
