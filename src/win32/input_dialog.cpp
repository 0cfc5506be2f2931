#include "win32/input_dialog.h"

#include <cstdint>
#include <vector>

#include "win32/wide_text.h"

namespace jelt::win32 {

namespace {

// The dialog in dialog units, as a resource script would give it:
//   DIALOG 0, 0, 240, 82   STYLE DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_CAPTION ...
//   LTEXT      (prompt)  100,   6,  6, 168, 44
//   DEFPUSHBUTTON "OK"   IDOK, 182, 6,  52, 14
//   PUSHBUTTON "Cancel"  IDCANCEL, 182, 24, 52, 14
//   EDITTEXT             101,   6, 60, 228, 14, ES_AUTOHSCROLL
// Built in memory, so that no resource compiler is needed; its texts are set once it is up.
class DialogTemplate {
 public:
  DialogTemplate() {
    DLGTEMPLATE dialog{};
    dialog.style = DS_MODALFRAME | DS_CENTER | DS_SETFONT | DS_SETFOREGROUND | WS_POPUP |
                   WS_CAPTION | WS_SYSMENU;
    dialog.cdit = 4;
    dialog.cx = 240;
    dialog.cy = 82;
    Put(dialog);
    Put<WORD>(0);  // no menu
    Put<WORD>(0);  // the dialog class
    Put<WORD>(0);  // the caption, set later
    Put<WORD>(8);  // the font's points, and its name
    PutText(L"MS Shell Dlg");

    Item(kInputPromptId, 0x0082, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 6, 6, 168, 44);
    Item(IDOK, 0x0080, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 182, 6, 52, 14,
         L"OK");
    Item(IDCANCEL, 0x0080, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 182, 24, 52, 14,
         L"Cancel");
    Item(kInputTextId, 0x0081, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 6,
         60, 228, 14);
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  // One control: its template, then its predefined class's atom (0x0080 button, 0x0081 edit,
  // 0x0082 static) and its text, each item starting on a DWORD boundary.
  void Item(int id, WORD class_atom, DWORD style, short x, short y, short cx, short cy,
            const wchar_t* text = L"") {
    if (words_.size() % 2 != 0) words_.push_back(0);
    DLGITEMTEMPLATE item{};
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.id = static_cast<WORD>(id);
    Put(item);
    Put<WORD>(0xFFFF);
    Put(class_atom);
    PutText(text);
    Put<WORD>(0);  // no creation data
  }

  template <typename T>
  void Put(const T& value) {
    static_assert(sizeof(T) % sizeof(WORD) == 0);
    const auto* words = reinterpret_cast<const WORD*>(&value);
    words_.insert(words_.end(), words, words + sizeof(T) / sizeof(WORD));
  }

  void PutText(const wchar_t* text) {
    for (; *text != 0; ++text)
      words_.push_back(static_cast<WORD>(*text));
    words_.push_back(0);
  }

  std::vector<WORD> words_;
};

struct DialogTexts {
  std::wstring prompt;
  std::wstring title;
  std::wstring default_text;
  std::string answer;
};

std::wstring Wide(std::string_view utf8) {
  return Widen(utf8).value_or(std::wstring());
}

// Nothing here may throw: it runs inside Windows' own modal loop.
INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      const auto* texts = reinterpret_cast<const DialogTexts*>(lparam);
      SetWindowTextW(dialog, texts->title.c_str());
      SetDlgItemTextW(dialog, kInputPromptId, texts->prompt.c_str());
      SetDlgItemTextW(dialog, kInputTextId, texts->default_text.c_str());
      const HWND text = GetDlgItem(dialog, kInputTextId);
      SendMessageW(text, EM_SETSEL, 0, -1);
      SetFocus(text);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        auto* texts = reinterpret_cast<DialogTexts*>(GetWindowLongPtrW(dialog, DWLP_USER));
        const HWND text = GetDlgItem(dialog, kInputTextId);
        std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
        typed.resize(static_cast<std::size_t>(
            GetWindowTextW(text, typed.data(), static_cast<int>(typed.size()))));
        texts->answer = Narrow(typed);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<std::string> RunInputDialog(HWND owner, std::string_view prompt,
                                          std::string_view title, std::string_view default_text) {
  static const DialogTemplate dialog;
  DialogTexts texts{Wide(prompt), Wide(title), Wide(default_text), {}};
  const INT_PTR result =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), owner, &DialogProcedure,
                              reinterpret_cast<LPARAM>(&texts));
  if (result != IDOK) return std::nullopt;
  return texts.answer;
}

}  // namespace jelt::win32
