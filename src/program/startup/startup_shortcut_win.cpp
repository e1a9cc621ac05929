/*
 * Creates or removes the Startup-folder shortcut that --startup asks for, using the shell's link
 * object. ApplyStartupShortcut opens a COM apartment, finds the Startup folder (creating it if
 * needed) and builds the shortcut's file name from the title. It then either writes a link to this
 * program with its arguments and working folder, or deletes the file. WriteShortcut can first read
 * an existing shortcut through ShortcutSays and skip the write when it already matches. Any
 * failure ends in a single error box that names the folder and gives the system's reason text.
 */
#include "startup/startup_shortcut_win.h"

#include <windows.h>
// Need the types of windows.h.
#include <shlobj.h>
#include <shobjidl.h>

#include <memory>

#include "com_ptr_win.h"
#include "file_paths_win.h"
#include "gbk_win.h"
#include "options/options_texts.h"
#include "startup/startup_shortcut.h"

namespace pellomi {
namespace {

// Reinterprets the UTF-16 units as wchar_t, which is also 16 bits on Windows, so nothing is
// converted.
std::wstring Wide(std::u16string_view text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

struct CoTaskMemDeleter {
  void operator()(wchar_t* block) const { CoTaskMemFree(block); }
};

// Gives the system's message with its trailing line ends stripped and the hex code appended. If
// the system has no message, it gives the hex code alone, such as "0x80070005".
std::wstring ReasonText(HRESULT result) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason;
  if (length != 0 && text != nullptr) reason.assign(text, length);
  if (text != nullptr) LocalFree(text);
  while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r')) reason.pop_back();
  // Sixteen characters hold "0x", eight hex digits and the terminator.
  wchar_t code[16];
  wsprintfW(code, L"0x%08X", static_cast<unsigned>(result));
  return reason.empty() ? code : reason + L" (" + code + L")";
}

HRESULT LastErrorResult() {
  return HRESULT_FROM_WIN32(GetLastError());
}

// Whether the shortcut in `file` already starts `program` with `arguments` in `folder`.
bool ShortcutSays(const std::wstring& file, const std::wstring& program,
                  const std::wstring& arguments, const std::wstring& folder) {
  platform::ComPtr<IShellLinkW> link;
  platform::ComPtr<IPersistFile> persist;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.PutVoid())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, persist.PutVoid())) ||
      FAILED(persist->Load(file.c_str(), STGM_READ))) {
    // A shortcut that cannot be loaded or read counts as different, so the caller writes it again.
    return false;
  }
  // INFOTIPSIZE is the documented longest argument text of a shortcut.
  std::wstring path(MAX_PATH, L'\0'), args(INFOTIPSIZE, L'\0'), work(MAX_PATH, L'\0');
  if (FAILED(link->GetPath(path.data(), MAX_PATH, nullptr, SLGP_RAWPATH)) ||
      FAILED(link->GetArguments(args.data(), INFOTIPSIZE)) ||
      FAILED(link->GetWorkingDirectory(work.data(), MAX_PATH))) {
    return false;
  }
  // The c_str() comparisons stop at the terminator each getter wrote, so the buffers' padding does
  // not count. Path and folder are compared without regard to case, but the arguments must match
  // exactly.
  return lstrcmpiW(path.c_str(), program.c_str()) == 0 && args.c_str() == arguments &&
         lstrcmpiW(work.c_str(), folder.c_str()) == 0;
}

HRESULT WriteShortcut(const std::wstring& file, std::span<const std::u16string> args,
                      bool onlyWhenDifferent) {
  const std::wstring program = platform::ModulePath();
  if (program.empty()) return LastErrorResult();
  // The working folder is the program's own folder, with its trailing backslash. If the path has
  // no backslash, npos plus one wraps to zero and the folder is empty.
  const std::wstring folder = program.substr(0, program.find_last_of(L'\\') + 1);
  const std::wstring arguments = Wide(ShortcutArguments(args));
  // When the existing shortcut already says the same, nothing is written.
  if (onlyWhenDifferent && ShortcutSays(file, program, arguments, folder)) return S_OK;
  platform::ComPtr<IShellLinkW> link;
  HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    link.PutVoid());
  if (FAILED(result)) return result;
  // Each setter's failure is returned unchanged and is shown by the caller.
  if (FAILED(result = link->SetPath(program.c_str()))) return result;
  if (FAILED(result = link->SetArguments(arguments.c_str()))) return result;
  if (FAILED(result = link->SetWorkingDirectory(folder.c_str()))) return result;
  platform::ComPtr<IPersistFile> persist;
  if (FAILED(result = link->QueryInterface(IID_IPersistFile, persist.PutVoid()))) return result;
  // Save replaces an earlier shortcut of the same name.
  return persist->Save(file.c_str(), TRUE);
}

HRESULT RemoveShortcut(const std::wstring& file) {
  if (DeleteFileW(file.c_str())) return S_OK;
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND) return S_OK;  // none there is what was asked
  return HRESULT_FROM_WIN32(error);
}

void ShowFailure(const std::wstring& folder, HRESULT result) {
  const std::wstring text = platform::WideFromGbk(texts::kStartupFailed) + L"\r\n" + folder +
                            L"\r\n\r\n" + ReasonText(result);
  const std::wstring caption = platform::WideFromGbk(texts::kOptionsBoxCaption);
  // The box has no owner window, so MB_SETFOREGROUND is what brings it in front.
  MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

bool ApplyStartupShortcut(const CountdownOptions& options, std::span<const std::u16string> args,
                          bool onlyWhenDifferent) {
  // With no --startup choice, nothing is done, and that counts as success.
  if (!options.startup) return true;
  // The apartment lasts until the function returns, covering every COM call below. If it fails,
  // its result goes straight to the error box.
  const platform::ComApartment apartment;
  HRESULT result = apartment.Result();
  std::wstring folder;
  if (SUCCEEDED(result)) {
    wchar_t* found = nullptr;
    // KF_FLAG_CREATE makes the Startup folder if it does not exist yet.
    result = SHGetKnownFolderPath(FOLDERID_Startup, KF_FLAG_CREATE, nullptr, &found);
    const std::unique_ptr<wchar_t, CoTaskMemDeleter> owned(found);  // freed even on failure
    if (SUCCEEDED(result)) folder = found;
  }
  if (SUCCEEDED(result)) {
    std::optional<std::u16string> title;
    // The title is held as GBK and is converted to UTF-16 for the file name.
    if (options.title) {
      const std::wstring wide = platform::WideFromGbk(*options.title);
      title.emplace(reinterpret_cast<const char16_t*>(wide.data()), wide.size());
    }
    const std::wstring file = folder + L"\\" + Wide(ShortcutFileName(title));
    // kWrite writes the shortcut; any other choice removes it.
    result = *options.startup == StartupShortcut::kWrite
                 ? WriteShortcut(file, args, onlyWhenDifferent)
                 : RemoveShortcut(file);
  }
  if (FAILED(result)) {
    // When the folder was never found, the message names FOLDERID_Startup instead of a path.
    ShowFailure(folder.empty() ? L"FOLDERID_Startup" : folder, result);
    return false;
  }
  return true;
}

}  // namespace pellomi
