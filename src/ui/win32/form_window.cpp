/*
 * Shows a platform::Form as a Win32 popup window laid out from a FormLayout in twips, which Dpi
 * turns into pixels. Labels are painted by the window itself; text boxes, lists, option groups and
 * buttons are native child windows whose procedures are replaced by ChildProcedure. Changes to the
 * form arrive through the observer calls, which run Sync for the window or Update for one control;
 * input arrives through Procedure and Handle, which pass it to MouseDown, MouseUp and Command, and
 * those hand changes to the form through Run. syncing_ marks changes the window makes itself, so
 * that their notifications are not reported back. After FormGone the window is destroyed but the
 * object lives on until its owner deletes it.
 */
#include "ui/win32/form_window.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/palette.h"
#include "ui/win32/gdi_object.h"
#include "ui/win32/transport_glyph.h"
#include "win32/wide_text.h"

namespace jelt::ui {

namespace {

constexpr wchar_t kClassName[] = L"JeltForm";
// A child's id: its slot, and the option within a group.
constexpr int kFirstId = 1000;
// Each slot owns 16 ids: the control's own at offset 0 and option i at 1 + i. Command and
// MeasureItem recover them by division and remainder; e.g. slot 2's third option is 1000 + 32 + 3
// = 1035.
constexpr int kIdsPerSlot = 16;
// The system's move loop, started as if the window's caption had been pressed.
constexpr WPARAM kDragMove = 0xF012;

using platform::ControlKind;
using platform::Event;

// A text as a window shows it: up to its first NUL (a tag's field is padded with them).
std::wstring Wide(std::string_view text) {
  // A text that cannot be widened shows as "?"; one with no NUL is taken whole.
  return win32::Widen(text.substr(0, text.find('\0'))).value_or(L"?");
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One extra character for the terminating NUL; the text is then cut to the count actually
  // copied.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return win32::Narrow(text);
}

void RegisterClassOnce() {
  // The static's initializer runs once, however many windows are made. The class starts windows on
  // DefWindowProcW; each window swaps in Procedure after creation.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    RegisterClassExW(&window_class);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    return true;
  }();
  (void)registered;
}

UINT Align(platform::Align align) {
  switch (align) {
    case platform::Align::kCentre:
      return DT_CENTER;
    case platform::Align::kRight:
      return DT_RIGHT;
    case platform::Align::kLeft:
      break;
  }
  // kLeft and any value not listed align left.
  return DT_LEFT;
}

// The subdirectories of a directory, by their full paths, sorted by name.
std::vector<std::string> Subdirectories(const std::string& directory) {
  std::vector<std::string> found;
  WIN32_FIND_DATAW entry{};
  // A backslash is added only when missing; e.g. "C:\" searches "C:\*" and "C:\a" searches
  // "C:\a\*".
  const std::wstring pattern = Wide(directory + (directory.ends_with('\\') ? "*" : "\\*"));
  const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    const std::string name = win32::Narrow(entry.cFileName);
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || name == "." || name == "..")
      continue;
    // Only the name is kept; UpdateDirList joins it to the path.
    found.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  // Sorted without regard to case.
  std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) < 0;
  });
  return found;
}

}  // namespace

FormWindow::FormWindow(platform::Form& form, const platform::FormLayout& layout,
                       platform::EventLoop& loop, Picture picture)
    : form_(&form),
      layout_(layout),
      loop_(loop),
      picture_(std::move(picture)),
      dpi_(Dpi::OfScreen()),
      fonts_(dpi_) {
  RegisterClassOnce();
  // A form that its program never places comes up in the middle of the screen.
  if (form.Left() == 0 && form.Top() == 0) {
    // Centred in pixels, then stored in twips; e.g. a 1920-pixel screen and an 800-pixel window
    // give 560 pixels, 8400 twips at 96 dots per inch.
    const SIZE size = WindowSize();
    form.Move(dpi_.TwipsX((GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2),
              dpi_.TwipsY((GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2));
  }
  const bool framed = layout_.border == platform::Border::kToolWindow;
  const DWORD style =
      WS_POPUP | WS_CLIPCHILDREN | (framed ? WS_CAPTION | WS_SYSMENU : WS_MINIMIZEBOX | WS_SYSMENU);
  // Only the main window has a button on the taskbar.
  const DWORD ex_style = form.Name() == "Form1" ? 0 : WS_EX_TOOLWINDOW;
  const SIZE size = WindowSize();
  // Created with DefWindowProcW as its procedure, so messages sent during creation never reach
  // Handle.
  window_ = CreateWindowExW(ex_style, kClassName, L"", style, dpi_.PixelsX(form.Left()),
                            dpi_.PixelsY(form.Top()), size.cx, size.cy, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  // The pointer is stored before the procedure is swapped, so Procedure finds it from the first
  // message on.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::Procedure));
  // Children are made before the form observes the window and before Sync shows it.
  CreateControls();
  form.SetObserver(this);
  Sync();
}

FormWindow::~FormWindow() {
  // Detaches first, so that the form never calls back into a destroyed object.
  if (form_ != nullptr) form_->SetObserver(nullptr);
  if (window_ != nullptr) {
    // Cleared before DestroyWindow, so the messages of destruction go to DefWindowProcW, not
    // Handle.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  // The brushes ColourControl made are freed only here.
  for (const auto& [colour, brush] : brushes_)
    DeleteObject(brush);
}

// A window of Windows' own frame gets its inside from the layout; one without a frame is as
// big as the form says, which the main window changes to roll itself up.
SIZE FormWindow::WindowSize() const {
  if (layout_.border == platform::Border::kToolWindow) {
    RECT rect{0, 0, dpi_.PixelsX(layout_.width), dpi_.PixelsY(layout_.height)};
    // Grows the inside to the whole window's size for a tool window's caption and frame.
    AdjustWindowRectEx(&rect, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_TOOLWINDOW);
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
  // A width or height of zero or less in the form falls back to the layout's.
  const int width = form_ != nullptr && form_->Width() > 0 ? form_->Width() : layout_.width;
  const int height = form_ != nullptr && form_->Height() > 0 ? form_->Height() : layout_.height;
  return {dpi_.PixelsX(width), dpi_.PixelsY(height)};
}

// Rows that are hidden, or whose name matches no control of the form, are skipped; a Shown's slot
// is the control's index in the form's list.
void FormWindow::CreateControls() {
  const std::vector<platform::ListedControl>& controls = form_->Controls();
  for (const platform::ControlLayout& row : layout_.controls) {
    if (!row.visible) continue;
    const auto listed = std::find_if(controls.begin(), controls.end(),
                                     [&](const auto& control) { return control.name == row.name; });
    if (listed == controls.end()) continue;
    Shown shown;
    shown.slot = static_cast<std::size_t>(listed - controls.begin());
    shown.row = &row;
    shown.rect = dpi_.Pixels(row.left, row.top, row.width, row.height);
    shown_.push_back(std::move(shown));
  }
  // The tab order is the order in which the children are made.
  std::vector<Shown*> children;
  for (Shown& shown : shown_) {
    const ControlKind kind = controls[shown.slot].Kind();
    if (kind != ControlKind::kLabel && kind != ControlKind::kMenu) children.push_back(&shown);
  }
  // Labels and menus get no child window. The stable sort keeps designer order among equal tab
  // indexes, and each child gets its value right after it is made.
  std::stable_sort(children.begin(), children.end(), [](const Shown* a, const Shown* b) {
    return a->row->tab_index < b->row->tab_index;
  });
  for (Shown* shown : children) {
    CreateChild(*shown, controls[shown->slot]);
    Update(*shown);
  }
}

void FormWindow::CreateChild(Shown& shown, const platform::ListedControl& listed) {
  const platform::Style& style = shown.row->style;
  const RECT& r = shown.rect;
  const int id = kFirstId + static_cast<int>(shown.slot) * kIdsPerSlot;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // A negative tab index leaves the control out of Tab and Shift+Tab.
  const DWORD tab = shown.row->tab_index >= 0 ? WS_TABSTOP : 0;
  const DWORD border = style.border ? WS_BORDER : 0;
  const auto make = [&](const wchar_t* window_class, DWORD child_style, int child_id, RECT place,
                        const wchar_t* text = L"") {
    const HWND child =
        CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | child_style, place.left,
                        place.top, place.right - place.left, place.bottom - place.top, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(child_id)), instance, nullptr);
    // Sets the style's font without redrawing.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(style.font)), FALSE);
    return child;
  };
  switch (listed.Kind()) {
    case ControlKind::kTextBox: {
      shown.child = make(L"EDIT", ES_AUTOHSCROLL | tab | border, id, r);
      const std::size_t limit = std::get<platform::TextBox*>(listed.control)->MaxLength();
      // A MaxLength of 0 sets no limit here.
      if (limit > 0) SendMessageW(shown.child, EM_LIMITTEXT, limit, 0);
      break;
    }
    case ControlKind::kListBox:
    case ControlKind::kFileList:
      if (listed.name.starts_with("Drive")) {
        // A drive list drops down from one line.
        RECT dropped = r;
        // 1800 twips is an inch and a quarter, 120 pixels at 96 dots per inch.
        dropped.bottom += dpi_.PixelsY(1800);
        shown.child = make(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | tab, id, dropped);
        break;
      }
      // Other lists and file lists take the same owner-drawn list as a directory list, so their
      // items come through MeasureItem and DrawListItem.
      [[fallthrough]];
    case ControlKind::kDirList:
      shown.child = make(L"LISTBOX",
                         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                             WS_VSCROLL | tab | border,
                         id, r);
      break;
    case ControlKind::kOptionGroup: {
      // Each option as wide as its caption asks, beside a button's width of its own.
      const auto& group = *std::get<platform::OptionGroup*>(listed.control);
      // Each option gets a share of the width in proportion to its caption's length plus 4. E.g.
      // 300 pixels with "Yes" (7) and "Never" (9) give 131 and 168; the pixel lost to rounding
      // stays at the right. The max guards a group with no options.
      std::size_t asked = 0;
      for (int i = 0; i < group.Count(); ++i)
        asked += group.Caption(i).size() + 4;
      int left = r.left;
      for (int i = 0; i < group.Count(); ++i) {
        const int width =
            static_cast<int>(static_cast<std::size_t>(r.right - r.left) *
                             (group.Caption(i).size() + 4) / std::max<std::size_t>(asked, 1));
        const RECT place{left, r.top, left + width, r.bottom};
        left += width;
        // Only the first option starts the group and takes a tab stop. The buttons do not check
        // themselves; Update sets their checks from the group.
        shown.options.push_back(make(L"BUTTON", BS_RADIOBUTTON | (i == 0 ? WS_GROUP | tab : 0),
                                     id + 1 + i, place, Wide(group.Caption(i)).c_str()));
      }
      break;
    }
    case ControlKind::kButton:
      shown.child = make(L"BUTTON", BS_OWNERDRAW | tab, id, r);
      break;
    case ControlKind::kLabel:
    case ControlKind::kMenu:
      break;
  }
  std::vector<HWND> children = shown.options;
  if (shown.child != nullptr) children.push_back(shown.child);
  for (const HWND child : children) {
    // The child's own procedure is kept in its user data, where ChildProcedure reads it back.
    SetWindowLongPtrW(child, GWLP_USERDATA, GetWindowLongPtrW(child, GWLP_WNDPROC));
    SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::ChildProcedure));
  }
  // Options get no tool tip, only a single child.
  if (shown.child != nullptr && !style.tool_tip.empty()) AddToolTip(shown.child, style.tool_tip);
}

void FormWindow::AddToolTip(HWND child, std::string_view text) {
  // One tool tip window, made on first need, serves every child of the window.
  if (tool_tips_ == nullptr) {
    tool_tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  std::wstring wide = Wide(text);
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  // The tool is named by the child's handle, and the tool tip watches the child's mouse messages
  // itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(child);
  tool.lpszText = wide.data();
  SendMessageW(tool_tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Carries one control's value to what shows it.
void FormWindow::Update(Shown& shown) {
  const platform::ListedControl& listed = form_->Controls()[shown.slot];
  switch (listed.Kind()) {
    case ControlKind::kLabel:
      // A label has no window; its rectangle is repainted by Paint.
      InvalidateRect(window_, &shown.rect, FALSE);
      break;
    case ControlKind::kTextBox: {
      const std::string& text = std::get<platform::TextBox*>(listed.control)->Text();
      // Set only on a difference. syncing_ makes Command ignore the EN_CHANGE this set sends, so
      // the program's own text is not reported as typed.
      if (TextOf(shown.child) != text) {
        syncing_ = true;
        SetWindowTextW(shown.child, Wide(text).c_str());
        syncing_ = false;
      }
      break;
    }
    case ControlKind::kListBox: {
      const auto& list = *std::get<platform::ListBox*>(listed.control);
      UpdateList(shown, list.Items(), list.ListIndex(), listed.name.starts_with("Drive"));
      break;
    }
    case ControlKind::kFileList: {
      const auto& list = *std::get<platform::FileList*>(listed.control);
      UpdateList(shown, list.Items(), list.ListIndex(), false);
      break;
    }
    case ControlKind::kDirList:
      UpdateDirList(shown);
      break;
    case ControlKind::kOptionGroup: {
      const auto& group = *std::get<platform::OptionGroup*>(listed.control);
      for (std::size_t i = 0; i < shown.options.size(); ++i) {
        SendMessageW(shown.options[i], BM_SETCHECK,
                     group.IsSelected(static_cast<int>(i)) ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      break;
    }
    case ControlKind::kButton:
      EnableWindow(shown.child, std::get<platform::Button*>(listed.control)->Enabled());
      InvalidateRect(shown.child, nullptr, FALSE);
      break;
    case ControlKind::kMenu:
      break;
  }
}

// A list that only grew takes the new items at its end; any other change fills it anew.
void FormWindow::UpdateList(Shown& shown, const std::vector<std::string>& items, int index,
                            bool combo) {
  const UINT reset = combo ? CB_RESETCONTENT : LB_RESETCONTENT;
  const UINT add = combo ? CB_ADDSTRING : LB_ADDSTRING;
  const UINT select = combo ? CB_SETCURSEL : LB_SETCURSEL;
  // E.g. shown {a, b} and new {a, b, c} add only c; new {a, c} empties the list and adds both.
  if (shown.items != items) {
    const bool grew = shown.items.size() < items.size() &&
                      std::equal(shown.items.begin(), shown.items.end(), items.begin());
    // Redraw is off while items are added, then the whole list is repainted once.
    SendMessageW(shown.child, WM_SETREDRAW, FALSE, 0);
    std::size_t from = shown.items.size();
    if (!grew) {
      SendMessageW(shown.child, reset, 0, 0);
      from = 0;
    }
    for (std::size_t i = from; i < items.size(); ++i) {
      const std::wstring item = Wide(items[i]);
      SendMessageW(shown.child, add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    SendMessageW(shown.child, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(shown.child, nullptr, TRUE);
    shown.items = items;
  }
  const LRESULT current = SendMessageW(shown.child, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  // Selected only on a change; an index of -1 leaves nothing selected.
  if (current != index) SendMessageW(shown.child, select, static_cast<WPARAM>(index), 0);
}

// The directory list shows the path's directories from its root down, each further in, with
// the subdirectories of the path under it; a double click opens the one clicked.
void FormWindow::UpdateDirList(Shown& shown) {
  const auto& dir = *std::get<platform::DirList*>(form_->Controls()[shown.slot].control);
  // Rebuilt only for a new path or an empty list.
  if (dir.Path() == shown.shown_path && !shown.items.empty()) return;
  shown.shown_path = dir.Path();
  std::vector<std::string> items;
  std::vector<std::string> paths;
  std::string indent;
  std::size_t start = 0;
  const std::string& path = dir.Path();
  // E.g. "C:\Users\me" gives "C:\", "  Users" and "    me", with paths "C:\", "C:\Users" and
  // "C:\Users\me"; a root like "C:\" keeps its backslash.
  while (start < path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    const bool root = start == 0;
    const std::string through = path.substr(0, root ? end + 1 : end);
    items.push_back(indent + (root ? through : path.substr(start, end - start)));
    paths.push_back(through);
    indent += "  ";
    start = end + 1;
  }
  // The path's own line, last of the chain, is selected; its subdirectories follow, one indent
  // further.
  const int current = static_cast<int>(items.size()) - 1;
  for (const std::string& name : Subdirectories(path)) {
    items.push_back(indent + name);
    paths.push_back(path + (path.ends_with('\\') ? "" : "\\") + name);
  }
  // Another path is another list, even where it begins as the last one did.
  shown.items.clear();
  SendMessageW(shown.child, LB_RESETCONTENT, 0, 0);
  UpdateList(shown, items, current, false);
  // Kept in step with the items, so that a double click's index finds its path.
  shown.paths = std::move(paths);
}

// Carries the form's state to the window: its caption, place and size, whether it stays on
// top, and whether it is shown, minimised or hidden.
void FormWindow::Sync() {
  if (form_ == nullptr || window_ == nullptr) return;
  // Set while this call moves, sizes or shows the window, so Handle's WM_SIZE does not report it
  // back to the form.
  syncing_ = true;
  // An empty form caption falls back to the layout's.
  std::wstring caption = Wide(form_->Caption().empty() ? layout_.caption : form_->Caption());
  if (caption != shown_caption_) {
    SetWindowTextW(window_, caption.c_str());
    shown_caption_ = std::move(caption);
    for (const Shown& shown : shown_) {
      // Labels that show the form's caption draw shown_caption_, so they repaint when it changes.
      if (shown.row->style.shows_form_caption) InvalidateRect(window_, &shown.rect, FALSE);
    }
  }
  // Place and size are compared and set only while the window is not minimised.
  if (!IsIconic(window_)) {
    RECT now{};
    GetWindowRect(window_, &now);
    const SIZE size = WindowSize();
    const int left = dpi_.PixelsX(form_->Left());
    const int top = dpi_.PixelsY(form_->Top());
    // Set only on a difference, so an unchanged form causes no resize messages.
    if (now.left != left || now.top != top || now.right - now.left != size.cx ||
        now.bottom - now.top != size.cy) {
      SetWindowPos(window_, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  const bool topmost = (GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (form_->Topmost() != topmost) {
    SetWindowPos(window_, form_->Topmost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  const bool visible = IsWindowVisible(window_) != 0;
  if (!form_->Visible()) {
    if (visible) ShowWindow(window_, SW_HIDE);
  } else if (form_->Minimised()) {
    // A visible window is minimised in place; a hidden one is shown minimised.
    if (!IsIconic(window_)) ShowWindow(window_, visible ? SW_MINIMIZE : SW_SHOWMINIMIZED);
  } else if (!visible || IsIconic(window_)) {
    // Shown without taking the keyboard from the window the member types in (the client's).
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOWNA);
  }
  syncing_ = false;
}

void FormWindow::Drag() {
  if (window_ == nullptr) return;
  // The capture from a press on the window is dropped, and pressed_ cleared so the release ends no
  // Click. The message returns once the move loop ends, and the new place goes to the form in
  // twips.
  ReleaseCapture();
  pressed_ = nullptr;
  SendMessageW(window_, WM_SYSCOMMAND, kDragMove, 0);
  if (form_ == nullptr) return;
  RECT now{};
  GetWindowRect(window_, &now);
  form_->Move(dpi_.TwipsX(now.left), dpi_.TwipsY(now.top));
}

void FormWindow::Paint(HDC dc, const RECT& client) {
  // The picture or a plain fill comes first, so labels paint over it; later labels paint over
  // earlier ones, matching LabelAt's search from the end.
  if (picture_) {
    picture_(dc, client, dpi_, fonts_);
  } else {
    const GdiObject<HBRUSH> back(CreateSolidBrush(ToColorRef(layout_.back)));
    FillRect(dc, &client, back.get());
  }
  for (const Shown& shown : shown_) {
    if (form_->Controls()[shown.slot].Kind() == ControlKind::kLabel) PaintLabel(dc, shown);
  }
}

void FormWindow::PaintLabel(HDC dc, const Shown& shown) {
  const platform::ListedControl& listed = form_->Controls()[shown.slot];
  const auto& label = *std::get<platform::Label*>(listed.control);
  const platform::Style& style = shown.row->style;
  RECT rect = shown.rect;
  if (!style.transparent) {
    const GdiObject<HBRUSH> back(CreateSolidBrush(ToColorRef(style.back)));
    FillRect(dc, &rect, back.get());
  }
  if (style.border) {
    const GdiObject<HBRUSH> edge(CreateSolidBrush(ToColorRef(platform::palette::kEdge)));
    FrameRect(dc, &rect, edge.get());
  }
  // A disabled label takes a fixed colour instead of its style's.
  const COLORREF colour = label.Enabled() ? ToColorRef(style.fore) : RGB(0x5C, 0x66, 0x75);
  if (style.spot != platform::Spot::kNone) {
    // A close spot's cross or a minimise spot's bar, in a small square of its own.
    const int side = static_cast<int>(std::min(rect.right - rect.left, rect.bottom - rect.top)) - 2;
    const int left = (rect.left + rect.right - side) / 2;
    const int top = (rect.top + rect.bottom - side) / 2;
    const RECT square{left, top, left + side, top + side};
    const GdiObject<HBRUSH> edge(CreateSolidBrush(ToColorRef(platform::palette::kEdge)));
    FrameRect(dc, &square, edge.get());
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, std::max(1, dpi_.x / 72), colour));
    const Selected selected(dc, pen.get());
    const int inset = std::max(3, side / 4);
    if (style.spot == platform::Spot::kClose) {
      MoveToEx(dc, left + inset, top + inset, nullptr);
      LineTo(dc, left + side - inset, top + side - inset);
      MoveToEx(dc, left + side - inset - 1, top + inset, nullptr);
      LineTo(dc, left + inset - 1, top + side - inset);
    } else {
      MoveToEx(dc, left + inset, top + side - inset - 1, nullptr);
      LineTo(dc, left + side - inset, top + side - inset - 1);
    }
    // A spot label draws no caption.
    return;
  }
  const std::string& caption = label.Caption();
  // A one-character Webdings caption in the transport set is drawn by DrawTransportGlyph instead
  // of as text.
  if (style.font.face == "Webdings" && caption.size() == 1 && IsTransportGlyph(caption[0])) {
    DrawTransportGlyph(dc, rect, caption[0], colour);
    return;
  }
  const std::wstring text = style.shows_form_caption ? shown_caption_ : Wide(caption);
  // A strip's caption stands off its left end, as a caption bar's does.
  if (style.shows_form_caption) rect.left += dpi_.PixelsX(90);
  const Selected font(dc, fonts_.Get(style.font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  // DT_NOPREFIX shows an ampersand as it is; a caption too long for the rectangle ends in an
  // ellipsis.
  DrawTextW(dc, text.c_str(), -1, &rect,
            Align(style.align) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The topmost shown label under the point: the last one in the designer's order.
const FormWindow::Shown* FormWindow::LabelAt(POINT point) const {
  for (auto shown = shown_.rbegin(); shown != shown_.rend(); ++shown) {
    if (form_->Controls()[shown->slot].Kind() == ControlKind::kLabel &&
        PtInRect(&shown->rect, point)) {
      return &*shown;
    }
  }
  return nullptr;
}

void FormWindow::Fire(const Shown& shown, Event event, const platform::EventArgs& args) {
  if (form_ == nullptr) return;
  platform::Form& form = *form_;
  const std::string name = form.Controls()[shown.slot].name;
  // The lambda refers to this call's locals, so it is valid only while this call runs.
  Run([&form, &name, event, &args] { form.Fire(name, event, args); });
}

// A press on a label is its MouseDown; the second press of a double click is its DblClick when
// it takes one. A press where no label is belongs to the window itself.
void FormWindow::MouseDown(POINT point, platform::MouseButton button, bool second) {
  const Shown* label = LabelAt(point);
  // Only a left press on a label is kept for a Click; the capture lets MouseUp see the release
  // even outside the window.
  pressed_ = button == platform::MouseButton::kLeft ? label : nullptr;
  if (pressed_ != nullptr) SetCapture(window_);
  if (label == nullptr) {
    platform::Form& form = *form_;
    Run([&form, button] { form.FireOnWindow(Event::kMouseDown, {.button = button}); });
    return;
  }
  const platform::ListedControl& listed = form_->Controls()[label->slot];
  // With no DblClick bound, the second press of a double click is another MouseDown.
  if (second && listed.Binding(Event::kDblClick) != nullptr) {
    Fire(*label, Event::kDblClick);
  } else {
    Fire(*label, Event::kMouseDown, {.button = button});
  }
}

void FormWindow::MouseUp(POINT point) {
  const Shown* pressed = pressed_;
  // Cleared before firing, and Click fires only when the release falls inside the pressed label.
  pressed_ = nullptr;
  if (GetCapture() == window_) ReleaseCapture();
  if (pressed != nullptr && form_ != nullptr && PtInRect(&pressed->rect, point)) {
    Fire(*pressed, Event::kClick);
  }
}

FormWindow::Shown* FormWindow::ShownOf(HWND child) {
  // Finds a control by its single child or by any of its option buttons.
  for (Shown& shown : shown_) {
    if (shown.child == child) return &shown;
    for (HWND option : shown.options) {
      if (option == child) return &shown;
    }
  }
  return nullptr;
}

void FormWindow::Command(WORD id, WORD code, HWND child) {
  Shown* shown = ShownOf(child);
  // Notifications raised while the window sets values itself are ignored, as are those of unknown
  // children.
  if (shown == nullptr || form_ == nullptr || syncing_) return;
  const platform::ListedControl& listed = form_->Controls()[shown->slot];
  switch (listed.Kind()) {
    case ControlKind::kTextBox:
      if (code == EN_CHANGE) {
        platform::TextBox& box = *std::get<platform::TextBox*>(listed.control);
        const std::string typed = TextOf(child);
        Run([&box, &typed] { box.SetTypedText(typed); });
      }
      break;
    case ControlKind::kListBox:
    case ControlKind::kFileList: {
      const bool combo = listed.name.starts_with("Drive");
      if (code == (combo ? CBN_SELCHANGE : LBN_SELCHANGE)) {
        const int index =
            static_cast<int>(SendMessageW(child, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
        // Picks the control as a SelectableList from whichever alternative it holds; any other
        // kind gives null and sets no index.
        auto* list = std::visit(
            [](auto* control) -> platform::SelectableList* {
              if constexpr (std::is_base_of_v<platform::SelectableList,
                                              std::remove_pointer_t<decltype(control)>>) {
                return control;
              } else {
                return nullptr;
              }
            },
            listed.control);
        if (list != nullptr) Run([list, index] { list->SetListIndex(index); });
        // A drive that could not be opened leaves the drive list where the program keeps it.
        if (form_ != nullptr) Update(*shown);
      } else if (!combo && code == LBN_DBLCLK) {
        Fire(*shown, Event::kDblClick);
      }
      break;
    }
    case ControlKind::kDirList:
      if (code == LBN_DBLCLK) {
        // LB_ERR cast to size_t is far beyond paths, so a double click with nothing selected does
        // nothing.
        const auto index = static_cast<std::size_t>(SendMessageW(child, LB_GETCURSEL, 0, 0));
        if (index < shown->paths.size()) {
          platform::DirList& dir = *std::get<platform::DirList*>(listed.control);
          const std::string path = shown->paths[index];
          Run([&dir, &path] { dir.SetPath(path); });
        }
      }
      break;
    case ControlKind::kOptionGroup:
      if (code == BN_CLICKED) {
        platform::OptionGroup& group = *std::get<platform::OptionGroup*>(listed.control);
        // E.g. id 1035 gives 35 % 16 - 1 = 2, the third option.
        const int option = (id - kFirstId) % kIdsPerSlot - 1;
        Run([&group, option] { group.Select(option); });
        // Update sets the checks from the group, since the buttons do not check themselves.
        if (form_ != nullptr) Update(*shown);
      }
      break;
    case ControlKind::kButton:
      if (code == BN_CLICKED) Fire(*shown, Event::kClick);
      break;
    case ControlKind::kLabel:
    case ControlKind::kMenu:
      break;
  }
}

HBRUSH FormWindow::ColourControl(HDC dc, HWND child) {
  const Shown* shown = ShownOf(child);
  // A child that is not found takes a default Style.
  const platform::Style style = shown != nullptr ? shown->row->style : platform::Style{};
  SetTextColor(dc, ToColorRef(style.fore));
  SetBkColor(dc, ToColorRef(style.back));
  // One brush per background colour, searched linearly; the brush returned must outlive the
  // message, so all are kept until the destructor.
  for (const auto& [colour, brush] : brushes_) {
    if (colour == style.back) return brush;
  }
  const HBRUSH brush = CreateSolidBrush(ToColorRef(style.back));
  brushes_.emplace_back(style.back, brush);
  return brush;
}

// A list's items are as high as its font's lines.
void FormWindow::MeasureItem(MEASUREITEMSTRUCT& item) {
  const auto slot =
      static_cast<std::size_t>((static_cast<int>(item.CtlID) - kFirstId) / kIdsPerSlot);
  for (const Shown& shown : shown_) {
    if (shown.slot != slot) continue;
    const HDC screen = GetDC(nullptr);
    {
      // Measured on a screen DC with the list's font; the font is deselected before the DC is
      // released.
      const Selected font(screen, fonts_.Get(shown.row->style.font));
      TEXTMETRICW metrics{};
      GetTextMetricsW(screen, &metrics);
      item.itemHeight = static_cast<UINT>(metrics.tmHeight);
    }
    ReleaseDC(nullptr, screen);
  }
}

// A list's item in the list's own colours; the selected one the other way round, so that the
// selection is the skin's and not the system's.
void FormWindow::DrawListItem(const DRAWITEMSTRUCT& item) {
  const Shown* shown = ShownOf(item.hwndItem);
  // An item ID of -1 comes for a list with no items and draws nothing.
  if (shown == nullptr || item.itemID == static_cast<UINT>(-1)) return;
  const platform::Style& style = shown->row->style;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  // Back and fore swap for the selected item.
  const GdiObject<HBRUSH> back(CreateSolidBrush(ToColorRef(selected ? style.fore : style.back)));
  FillRect(item.hDC, &item.rcItem, back.get());
  const auto length = SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
  // Sized one past the length for the terminating NUL, then cut back to the length.
  std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
  SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
  RECT rect = item.rcItem;
  rect.left += 2;
  const Selected font(item.hDC, fonts_.Get(style.font));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, ToColorRef(selected ? style.back : style.fore));
  DrawTextW(item.hDC, text.c_str(), -1, &rect,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

void FormWindow::DrawButton(const DRAWITEMSTRUCT& item) {
  const Shown* shown = ShownOf(item.hwndItem);
  if (shown == nullptr || form_ == nullptr) return;
  const auto& button = *std::get<platform::Button*>(form_->Controls()[shown->slot].control);
  const platform::Style& style = shown->row->style;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  RECT rect = item.rcItem;
  const GdiObject<HBRUSH> back(
      CreateSolidBrush(ToColorRef(pressed ? platform::palette::kStrip : style.back)));
  FillRect(item.hDC, &rect, back.get());
  const GdiObject<HBRUSH> edge(CreateSolidBrush(ToColorRef(platform::palette::kEdge)));
  FrameRect(item.hDC, &rect, edge.get());
  if ((item.itemState & ODS_FOCUS) != 0) {
    // The focus rectangle sits 2 pixels inside the frame; the caption keeps the full rectangle.
    InflateRect(&rect, -2, -2);
    DrawFocusRect(item.hDC, &rect);
    InflateRect(&rect, 2, 2);
  }
  const Selected font(item.hDC, fonts_.Get(style.font));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, button.Enabled() ? ToColorRef(style.fore) : RGB(0x5C, 0x66, 0x75));
  if (pressed) OffsetRect(&rect, 1, 1);
  const std::wstring caption = Wide(button.Caption());
  DrawTextW(item.hDC, caption.c_str(), -1, &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // With no pointer, before construction sets it or after FormGone clears it, messages get default
  // handling.
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  // frames_ counts the window's procedure frames still on the stack.
  ++self->frames_;
  const LRESULT result = self->Handle(message, wparam, lparam);
  --self->frames_;
  return result;
}

// A child's own procedure, with two things added. Tab and Shift+Tab move the focus along the
// tab order, as in a dialog. On a list, its own procedure runs first for a left press, which
// selects; a press of any button is then the list's MouseDown. A right press does not move the
// selection.
LRESULT CALLBACK FormWindow::ChildProcedure(HWND child, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(child, GWLP_USERDATA));
  const HWND parent = GetParent(child);
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(parent, GWLP_USERDATA));
  // Both the key press and its character are taken, so the control never sees Tab;
  // GetNextDlgTabItem follows WS_TABSTOP in creation order.
  if (self != nullptr && (message == WM_KEYDOWN || message == WM_CHAR) && wparam == VK_TAB) {
    if (message == WM_KEYDOWN) {
      const bool back = GetKeyState(VK_SHIFT) < 0;
      if (const HWND next = GetNextDlgTabItem(parent, child, back)) SetFocus(next);
    }
    return 0;
  }
  Shown* shown = self != nullptr ? self->ShownOf(child) : nullptr;
  const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
  // Anything other than a press, or a press on a control with no MouseDown bound, goes straight to
  // the child's own procedure.
  if (shown == nullptr || !press || self->form_ == nullptr ||
      self->form_->Controls()[shown->slot].Binding(Event::kMouseDown) == nullptr) {
    return CallWindowProcW(original, child, message, wparam, lparam);
  }
  ++self->frames_;
  LRESULT result = 0;
  // Only a left press reaches the own procedure, so a right press does not move the selection; the
  // result is that of the own procedure or 0.
  if (message == WM_LBUTTONDOWN) result = CallWindowProcW(original, child, message, wparam, lparam);
  self->Fire(*shown, Event::kMouseDown,
             {.button = message == WM_LBUTTONDOWN ? platform::MouseButton::kLeft
                                                  : platform::MouseButton::kRight});
  --self->frames_;
  return result;
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // Coordinates are signed, so points left of or above the window stay negative while the mouse is
  // captured.
  const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      const HDC dc = BeginPaint(window_, &paint);
      RECT client{};
      GetClientRect(window_, &client);
      // Drawn off the screen first, so that the picture and the labels over it come at once.
      const HDC memory = CreateCompatibleDC(dc);
      const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
      {
        const Selected selected(memory, bitmap.get());
        if (form_ != nullptr) Paint(memory, client);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
      }
      DeleteDC(memory);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Reports the background as erased, since WM_PAINT covers the whole client area.
      return 1;
    case WM_LBUTTONDOWN:
      if (form_ != nullptr) MouseDown(point, platform::MouseButton::kLeft, false);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (form_ != nullptr) MouseDown(point, platform::MouseButton::kLeft, true);
      return 0;
    case WM_RBUTTONDOWN:
    // A right double click counts as a single right press.
    case WM_RBUTTONDBLCLK:
      if (form_ != nullptr) MouseDown(point, platform::MouseButton::kRight, false);
      return 0;
    case WM_LBUTTONUP:
      MouseUp(point);
      return 0;
    case WM_COMMAND:
      Command(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(
          ColourControl(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam)));
    case WM_MEASUREITEM:
      MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      // The owner-drawn children are lists and buttons; anything not a list item is drawn as a
      // button.
      if (item.CtlType == ODT_LISTBOX) {
        DrawListItem(item);
      } else {
        DrawButton(item);
      }
      return TRUE;
    }
    case WM_SIZE:
      // Only minimise and restore the window did not make itself go to the form, and only when
      // they differ from its state.
      if (form_ != nullptr && !syncing_) {
        platform::Form& form = *form_;
        const bool minimised = wparam == SIZE_MINIMIZED;
        if (minimised != form.Minimised())
          Run([&form, minimised] { form.SetMinimised(minimised); });
      }
      return 0;
    case WM_CLOSE:
      // Closing a window unloads its form; the view hides it then, and lets it go with the
      // form.
      if (form_ != nullptr) {
        platform::Form& form = *form_;
        Run([&form] { form.Unload(); });
      }
      return 0;
    default:
      return DefWindowProcW(window_, message, wparam, lparam);
  }
}

void FormWindow::FormChanged(const platform::Form&) {
  Sync();
}

void FormWindow::FormPlaced(const platform::Form&) {
  Sync();
}

void FormWindow::ControlChanged(const platform::Form&, std::size_t slot) {
  // Every Shown of that slot takes the control's new value.
  for (Shown& shown : shown_) {
    if (shown.slot == slot) Update(shown);
  }
}

// The window goes with its form. The object stays until its owner lets it go, since a frame
// of its own may still be on the stack.
void FormWindow::FormGone(const platform::Form&) {
  // With form_ cleared, Handle and the other handlers do nothing; window_ is cleared so the
  // destructor neither destroys it again nor detaches from the form.
  form_ = nullptr;
  pressed_ = nullptr;
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    window_ = nullptr;
  }
}

}  // namespace jelt::ui
